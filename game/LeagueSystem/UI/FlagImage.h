#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

struct FlagPicture;

// A flag picture drawn in the widget's rectangle: one child image per band (up to MAX_BANDS) and
// a disc in the middle when the picture has one.
class FlagImage final : public engine::Component {
public:
    static constexpr size_t MAX_BANDS = 6;
    // The disc's diameter as a share of the flag's height.
    static constexpr float EMBLEM_HEIGHT_SHARE = 0.55f;

    // A flag widget with its band and disc images under `parent`.
    static FlagImage& Make(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout);

    FlagImage(std::vector<engine::Handle<engine::Image>> bands, engine::Handle<engine::Image> emblem)
        : _bands(std::move(bands)), _emblem(emblem) {}

    void SetFlag(const FlagPicture& picture);
    // The name of the picture shown; empty before the first.
    const std::string& ShownFlag() const { return _shown; }

private:
    std::vector<engine::Handle<engine::Image>> _bands;
    engine::Handle<engine::Image> _emblem;
    std::string _shown;
};

}  // namespace game
