#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// A league badge drawn in the widget's rectangle: a ringed disc with its picture's mark (the
// league's rank within its tier: "I", "II", "III") in the middle.
class LeagueBadgeImage final : public engine::Component {
public:
    static LeagueBadgeImage& Make(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout);

    explicit LeagueBadgeImage(engine::Handle<engine::Text> mark) : _mark(mark) {}

    void SetPicture(const std::string& mark);
    const std::string& Picture() const { return _picture; }

private:
    engine::Handle<engine::Text> _mark;
    std::string _picture;
};

}  // namespace game
