#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace game {

class AchievementData;

// One row of the achievements screen: a counter's description and its progress.
class AchievementUIElement final : public engine::Component {
public:
    AchievementUIElement(engine::Handle<engine::Text> description, engine::Handle<engine::Text> progress)
        : description(description), progress(progress) {}

    // The description text, and the progress in decimal.
    void UpdateData(const AchievementData& data);

private:
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> progress;
};

}  // namespace game
