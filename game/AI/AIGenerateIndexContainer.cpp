/*
 * Refills one member vector on each call, so a count of 3 gives 0, 1, 2.
 */
#include "game/AI/AIGenerateIndexContainer.h"

#include <numeric>

namespace game {

const std::vector<int32_t>& AIGenerateIndexContainer::GenerateIndex() {
    _index.assign(static_cast<size_t>(_aiCount > 0 ? _aiCount : 0), 0);
    std::iota(_index.begin(), _index.end(), 0);
    return _index;
}

}  // namespace game
