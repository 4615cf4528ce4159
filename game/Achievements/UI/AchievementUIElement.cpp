/*
 * Writes a counter's description and its progress into the row's two text widgets, skipping either
 * one whose handle gives null.
 */
#include "game/Achievements/UI/AchievementUIElement.h"

#include "game/SharedTypes/AchievementData.h"

#include "engine/ui/Text.h"

#include <string>

namespace game {

void AchievementUIElement::UpdateData(const AchievementData& data) {
    if (engine::Text* text = description.Get()) text->SetText(data.AchievementDescription);
    if (engine::Text* text = progress.Get()) text->SetText(std::to_string(data.AchievementProgress));
}

}  // namespace game
