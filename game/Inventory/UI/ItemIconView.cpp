/*
 * Builds an item's picture from flat image shapes. SetIcon discards the earlier picture, makes a
 * fresh panel filling its object and hands it to the ball or the character drawing, chosen by the
 * icon's kind. Both place their parts through Shape in fractions of that panel. Order matters: a
 * part made later covers the ones made before it, so bodies come first and patterns or headwear
 * last.
 */
#include "game/Inventory/UI/ItemIconView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace game {
namespace {

constexpr glm::vec4 HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.35f};

// One shape, placed in fractions of the icon: centre from -0.5 to 0.5 on each axis, size as a
// fraction of the icon's side.
void Shape(engine::RectTransform& icon, const char* name, glm::vec2 centre, glm::vec2 size, const glm::vec4& colour,
           const char* sprite) {
    // The anchors alone carry the size; with a zero sizeDelta the shape follows the icon's
    // rectangle. Centre 0 with size 0.9 gives anchors 0.05 and 0.95.
    engine::ui::Layout layout;
    layout.anchorMin = glm::vec2(0.5f) + centre - 0.5f * size;
    layout.anchorMax = glm::vec2(0.5f) + centre + 0.5f * size;
    layout.sizeDelta = glm::vec2(0.0f);
    engine::ui::MakeImage(icon, name, layout, colour, sprite).SetRaycastTarget(false);
}

void DrawBall(engine::RectTransform& icon, const BallSkinLook& look) {
    Shape(icon, "Ball", {0.0f, 0.0f}, {0.9f, 0.9f}, look.base, "circle");
    // Under the pattern, which may cover it.
    Shape(icon, "Highlight", {-0.17f, 0.17f}, {0.14f, 0.14f}, HIGHLIGHT, "circle");
    // Patterns must stay inside the ball's radius of 0.45, since nothing here clips them. The
    // stripe's corners lie about 0.42 from the centre, the outer dots reach about 0.37.
    switch (look.pattern) {
        case BallPattern::Solid:
            break;
        case BallPattern::Stripe:
            Shape(icon, "Stripe", {0.0f, 0.0f}, {0.81f, 0.24f}, look.accent, "pill");
            break;
        case BallPattern::Rings:
            Shape(icon, "Ring", {0.0f, 0.0f}, {0.84f, 0.12f}, look.accent, "pill");
            Shape(icon, "Ring", {0.0f, 0.0f}, {0.12f, 0.84f}, look.accent, "pill");
            break;
        case BallPattern::Dots:
            for (const glm::vec2 at : {glm::vec2(0.0f), glm::vec2(-0.2f, 0.2f), glm::vec2(0.2f, 0.2f),
                                       glm::vec2(-0.2f, -0.2f), glm::vec2(0.2f, -0.2f)})
                Shape(icon, "Dot", at, {0.18f, 0.18f}, look.accent, "circle");
            break;
        case BallPattern::Spot:
            Shape(icon, "Spot", {0.0f, 0.0f}, {0.42f, 0.42f}, look.accent, "circle");
            break;
    }
}

// headTop is the head's upper edge in icon fractions; pieces are placed relative to it, so they
// follow the figure's height.
void DrawHeadwear(engine::RectTransform& icon, const CharacterLook& look, float headTop) {
    const glm::vec4& colour = look.limbs;
    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::Cone:
            // Three slabs, each 0.05 high and stacked without gaps, narrow from 0.22 through 0.14
            // to 0.06.
            for (int step = 0; step < 3; ++step)
                Shape(icon, "Hat", {0.0f, headTop + 0.025f + 0.05f * static_cast<float>(step)},
                      {0.22f - 0.08f * static_cast<float>(step), 0.05f}, colour, "");
            break;
        case Headwear::TopHat:
            Shape(icon, "HatBrim", {0.0f, headTop}, {0.32f, 0.04f}, colour, "");
            Shape(icon, "Hat", {0.0f, headTop + 0.09f}, {0.18f, 0.16f}, colour, "");
            break;
        case Headwear::Crown:
            Shape(icon, "Crown", {0.0f, headTop + 0.01f}, {0.24f, 0.06f}, colour, "");
            for (const float x : {-0.09f, 0.0f, 0.09f})
                Shape(icon, "CrownPoint", {x, headTop + 0.06f}, {0.06f, 0.06f}, colour, "circle");
            break;
        case Headwear::Antenna:
            Shape(icon, "Antenna", {0.0f, headTop + 0.05f}, {0.02f, 0.1f}, colour, "");
            Shape(icon, "AntennaTip", {0.0f, headTop + 0.11f}, {0.06f, 0.06f}, colour, "circle");
            break;
        case Headwear::Band:
            // Slightly wider than the head (0.27 against 0.26), so it shows at both sides.
            Shape(icon, "Band", {0.0f, headTop - 0.1f}, {0.27f, 0.05f}, colour, "");
            break;
    }
}

void DrawCharacter(engine::RectTransform& icon, const CharacterLook& look) {
    // Taller figures stand taller in the cell, within its bounds.
    const float height = std::clamp(look.heightScale, 0.8f, 1.15f);
    const float build = std::clamp(look.build, 0.7f, 1.3f);
    const bool robot = look.shape == BodyShape::Robot;
    const float bodyY = -0.2f;
    // The head rises with the body's height and always overlaps its top: at height 1 the body ends
    // at 0.03 and the head begins at 0.0.
    const float headY = bodyY + 0.33f * height;
    Shape(icon, "Body", {0.0f, bodyY}, {0.36f * build, 0.46f * height}, look.body, robot ? "rounded" : "pill");
    // Keeps a gap between body and arm over the whole build range: at build 1 the body ends at
    // 0.18 and the arm begins at 0.205.
    const float shoulder = 0.18f * build + 0.07f;
    for (const float side : {-1.0f, 1.0f})
        Shape(icon, "Arm", {side * shoulder, bodyY + 0.03f}, {0.09f * build, 0.3f * height}, look.limbs, "pill");
    Shape(icon, "Head", {0.0f, headY}, {0.26f, 0.26f}, look.head, robot ? "rounded" : "circle");
    // 0.13 is half the head's size. At the greatest height headTop is about 0.31, and the top hat,
    // the tallest piece, ends near 0.48, still inside the cell's 0.5.
    DrawHeadwear(icon, look, headY + 0.13f);
}

}  // namespace

void ItemIconView::SetIcon(const ItemIcon& icon) {
    // The handle yields null before the first call, so there is nothing to destroy then.
    if (engine::GameObject* previous = _drawing.Get()) GetWorld().Destroy(*previous);
    engine::RectTransform& drawing = engine::ui::MakePanel(GetGameObject(), "Icon", engine::ui::Layout::Fill());
    _drawing = drawing.GetGameObject().GetHandle();
    if (icon.kind == ItemType::BallSkin)
        DrawBall(drawing, icon.ball);
    else
        DrawCharacter(drawing, icon.character);
}

}  // namespace game
