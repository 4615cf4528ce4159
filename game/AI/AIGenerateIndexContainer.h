#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace game {

// The opponents' indices 0 ... aiCount - 1 (the match flow does not use them).
class AIGenerateIndexContainer final : public engine::Component {
public:
    // A negative count counts as 0.
    explicit AIGenerateIndexContainer(int32_t aiCount) : _aiCount(aiCount) {}

    // Fills the indices anew and answers them; the reference stays valid as long as the component.
    const std::vector<int32_t>& GenerateIndex();
    // The indices of the last GenerateIndex (empty before it).
    const std::vector<int32_t>& Index() const { return _index; }

private:
    int32_t _aiCount;
    std::vector<int32_t> _index;
};

}  // namespace game
