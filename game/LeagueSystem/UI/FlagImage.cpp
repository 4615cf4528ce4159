/*
 * Draws a flag from coloured bands and an optional round emblem. Make builds the full set of
 * images once, and SetFlag then recolours, places and shows or hides them, so changing the flag
 * creates no new objects. The component holds handles to its images and skips the ones that no
 * longer resolve.
 */
#include "game/LeagueSystem/UI/FlagImage.h"

#include "game/LeagueSystem/FlagPicture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

FlagImage& FlagImage::Make(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout) {
    engine::RectTransform& frame = engine::ui::MakePanel(parent, std::move(name), layout);
    std::vector<engine::Handle<engine::Image>> bands;
    for (size_t i = 0; i < MAX_BANDS; ++i) {
        engine::Image& band = engine::ui::MakeImage(frame, "Band" + std::to_string(i), engine::ui::Layout::Fill(),
                                                    glm::vec4(1.0f));
        // The images are decoration and should not catch pointer input meant for controls around
        // them.
        band.SetRaycastTarget(false);
        bands.emplace_back(&band);
    }
    engine::Image& emblem = engine::ui::MakeImage(frame, "Emblem", engine::ui::Layout::Centered({10, 10}),
                                                  glm::vec4(1.0f), "circle");
    emblem.SetRaycastTarget(false);
    return frame.GetGameObject().AddComponent<FlagImage>(std::move(bands), engine::Handle<engine::Image>(&emblem));
}

void FlagImage::SetFlag(const FlagPicture& picture) {
    _shown = picture.name;
    // Bands beyond the images available are dropped; images beyond the picture's bands are
    // switched off below, which clears leftovers of an earlier flag.
    const size_t count = std::min(picture.bands.size(), _bands.size());
    for (size_t i = 0; i < _bands.size(); ++i) {
        engine::Image* band = _bands[i].Get();
        if (!band) continue;
        band->GetGameObject().SetActive(i < count);
        if (i >= count) continue;
        band->SetColour(picture.bands[i]);
        auto* rect = band->GetGameObject().GetComponent<engine::RectTransform>();
        // The division is reached only for i < count, so count is at least 1. Of 3 bands, the
        // first runs from 0 to 1/3: the left third when vertical, or heights 2/3 to 1 when
        // horizontal.
        const float from = static_cast<float>(i) / static_cast<float>(count);
        const float to = static_cast<float>(i + 1) / static_cast<float>(count);
        // Horizontal bands run from the top down, vertical ones from the left.
        if (picture.verticalBands) {
            rect->SetAnchors({from, 0.0f}, {to, 1.0f});
        } else {
            rect->SetAnchors({0.0f, 1.0f - to}, {1.0f, 1.0f - from});
        }
        // With no extra size and no offset, the band fills exactly the area between its anchors.
        rect->SetSizeDelta(glm::vec2(0.0f));
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    engine::Image* emblem = _emblem.Get();
    if (!emblem) return;
    emblem->GetGameObject().SetActive(picture.emblem.has_value());
    if (!picture.emblem) return;
    emblem->SetColour(*picture.emblem);
    const auto* frame = GetGameObject().GetComponent<engine::RectTransform>();
    // Measured from the frame's height at this moment, so a later resize reaches the emblem only
    // with the next SetFlag.
    const float diameter = (frame ? frame->Size().y : 0.0f) * EMBLEM_HEIGHT_SHARE;
    emblem->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(glm::vec2(diameter));
}

}  // namespace game
