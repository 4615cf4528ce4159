/*
 * Builds the throw hint as one full-size panel with a translucent track, a finger disc and a line
 * of text, then returns it switched off so that the caller decides when it shows. Track and finger
 * are placed from the bottom centre with the constants below, so changing one constant moves both
 * together.
 */
#include "game/Tutorial/ThrowHint.h"

#include "game/Theme/Theme.h"

namespace game {
namespace {

using engine::ui::Layout;

// Where a swipe starts, in logical pixels from the bottom centre, and how far up it goes.
constexpr float SWIPE_START_Y = 260.0f;
constexpr float TRACK_LENGTH = 440.0f;
constexpr float FINGER_SIZE = 120.0f;

// Raycasts are off on these images so that they don't take the press that should start the throw.
void MakeShape(engine::ui::Parent parent, std::string name, const Layout& layout, glm::vec4 colour,
               std::string sprite) {
    engine::ui::MakeImage(parent, std::move(name), layout, colour, std::move(sprite)).SetRaycastTarget(false);
}

}  // namespace

engine::GameObject& MakeThrowHint(engine::ui::Parent parent) {
    engine::RectTransform& hint = engine::ui::MakePanel(parent, THROW_HINT, Layout::Fill());
    const glm::vec4 track{theme::TEXT.r, theme::TEXT.g, theme::TEXT.b, 0.35f};
    MakeShape(hint, "Track",
              Layout::At(engine::ui::BOTTOM_CENTRE, {0, SWIPE_START_Y - FINGER_SIZE / 2}, {60, TRACK_LENGTH}), track,
              "pill");
    // Uses the track's own offset, 260 - 120 / 2 = 200, so the disc sits at the track's foot.
    MakeShape(hint, "Finger",
              Layout::At(engine::ui::BOTTOM_CENTRE, {0, SWIPE_START_Y - FINGER_SIZE / 2}, {FINGER_SIZE, FINGER_SIZE}),
              theme::ACCENT, "circle");
    engine::ui::MakeText(hint, "Text", Layout::Row(0, 60, 100), "SWIPE UP TO THROW",
                         engine::ui::TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT));
    hint.GetGameObject().SetActive(false);
    return hint.GetGameObject();
}

}  // namespace game
