/*
 * Passes a league's trophy, badge and name on to three child widgets, and lights or darkens the
 * trophy by tint alone. Each handle is checked on its own, so a missing widget does not stop the
 * others from updating.
 */
#include "game/Achievements/UI/TrophyUIElement.h"

#include "game/Achievements/UI/LeagueBadgeImage.h"
#include "game/Achievements/UI/TrophyImage.h"

#include "engine/ui/Text.h"

namespace game {

void TrophyUIElement::SetTrophyData(const std::string& trophy, const std::string& badge,
                                    const std::string& description) {
    if (TrophyImage* image = trophyImage.Get()) image->SetPicture(trophy);
    if (LeagueBadgeImage* image = badgeImage.Get()) image->SetPicture(badge);
    if (engine::Text* text = trophyDescription.Get()) {
        std::string shown = description;
        // Replaces the first space only: "A B C" becomes "A", then "B C" below.
        if (const size_t space = shown.find(' '); space != std::string::npos) shown[space] = '\n';
        text->SetText(std::move(shown));
    }
}

void TrophyUIElement::Collect() {
    if (TrophyImage* image = trophyImage.Get()) image->SetColour(COLLECTED_COLOUR);
}

void TrophyUIElement::UnCollect() {
    if (TrophyImage* image = trophyImage.Get()) image->SetColour(UNCOLLECTED_COLOUR);
}

glm::vec4 TrophyUIElement::TrophyColour() const {
    const TrophyImage* image = trophyImage.Get();
    // This fallback equals COLLECTED_COLOUR, so a missing picture reads as lit.
    return image ? image->Colour() : glm::vec4(1.0f);
}

}  // namespace game
