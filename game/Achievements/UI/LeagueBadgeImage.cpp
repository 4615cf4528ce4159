/*
 * Builds a badge from two stacked circles and a text, then keeps a handle to the text, so that a
 * later picture change rewrites the mark alone.
 */
#include "game/Achievements/UI/LeagueBadgeImage.h"

#include "game/Theme/Theme.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

LeagueBadgeImage& LeagueBadgeImage::Make(engine::ui::Parent parent, std::string name,
                                         const engine::ui::Layout& layout) {
    engine::Image& ring = engine::ui::MakeImage(parent, std::move(name), layout, theme::ACCENT, "circle");
    // Neither circle is a raycast target, so the badge does not catch pointer hits.
    ring.SetRaycastTarget(false);
    engine::Image& disc = engine::ui::MakeImage(ring, "Disc", engine::ui::Layout::Fill(4), theme::BACKGROUND, "circle");
    disc.SetRaycastTarget(false);
    engine::Text& mark = engine::ui::MakeText(disc, "Mark", engine::ui::Layout::Fill(), "",
                                              engine::ui::TextStyle().WithSize(theme::TEXT_CAPTION));
    return ring.GetGameObject().AddComponent<LeagueBadgeImage>(engine::Handle<engine::Text>(&mark));
}

void LeagueBadgeImage::SetPicture(const std::string& mark) {
    _picture = mark;
    // The name is stored first, so Picture() answers even when the text is gone.
    if (engine::Text* text = _mark.Get()) text->SetText(mark);
}

}  // namespace game
