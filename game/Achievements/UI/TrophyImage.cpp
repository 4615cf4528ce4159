/*
 * Draws a cup from seven plain images laid out by anchors inside one frame. Make creates the
 * images, hands their handles to the component and paints once. From then on SetPicture and
 * SetColour each store one of two inputs, the metal and the tint, and Paint multiplies them onto
 * every part.
 */
#include "game/Achievements/UI/TrophyImage.h"

#include "game/Theme/Theme.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace game {
namespace {

struct CupPart {
    const char* name;
    glm::vec2 anchorMin;  // shares of the trophy's rectangle, y up
    glm::vec2 anchorMax;
    const char* sprite;
    bool lowerHalf;  // only the lower half is drawn: the bowl
};

// Back to front; the parts barely touch, so that a half-transparent tint shows no overlaps.
constexpr std::array<CupPart, 7> CUP_PARTS{{
    {"LeftHandle", {0.02f, 0.56f}, {0.20f, 0.80f}, "circle", false},
    {"RightHandle", {0.80f, 0.56f}, {0.98f, 0.80f}, "circle", false},
    {"Bowl", {0.18f, 0.38f}, {0.82f, 1.22f}, "circle", true},
    {"Rim", {0.14f, 0.80f}, {0.86f, 0.88f}, "pill", false},
    {"Knot", {0.36f, 0.30f}, {0.64f, 0.38f}, "pill", false},
    {"Stem", {0.44f, 0.12f}, {0.56f, 0.30f}, "", false},
    {"Base", {0.22f, 0.0f}, {0.78f, 0.12f}, "rounded", false},
}};

}  // namespace

TrophyImage& TrophyImage::Make(engine::ui::Parent parent, std::string name, const engine::ui::Layout& layout) {
    engine::RectTransform& frame = engine::ui::MakePanel(parent, std::move(name), layout);
    std::vector<engine::Handle<engine::Image>> parts;
    for (const CupPart& part : CUP_PARTS) {
        engine::Image& image = engine::ui::MakeImage(frame, part.name, engine::ui::Layout::Fill(), glm::vec4(1.0f),
                                                     part.sprite);
        image.SetRaycastTarget(false);
        image.GetRectTransform()->SetAnchors(part.anchorMin, part.anchorMax);
        // The bowl's circle spans 0.38 to 1.22 of the height, past the frame's top. Half of that
        // 0.84 is 0.42, so the filled part ends at 0.80, just where the rim starts.
        if (part.lowerHalf) {
            image.SetType(engine::ImageType::Filled);
            image.SetFillMethod(engine::FillMethod::Vertical);
            image.SetFillAmount(0.5f);
        }
        parts.emplace_back(&image);
    }
    auto& trophy = frame.GetGameObject().AddComponent<TrophyImage>(std::move(parts));
    // Without this the parts would stay plain white; the picture is still empty here, so the cup
    // starts gold.
    trophy.Paint();
    return trophy;
}

glm::vec4 TrophyImage::MetalColour(const std::string& metal) {
    if (metal == "bronze") return theme::TROPHY_BRONZE;
    if (metal == "silver") return theme::TROPHY_SILVER;
    if (metal == "ruby") return theme::TROPHY_RUBY;
    if (metal == "crystal") return theme::TROPHY_CRYSTAL;
    return theme::TROPHY_GOLD;
}

void TrophyImage::SetPicture(const std::string& metal) {
    _picture = metal;
    Paint();
}

void TrophyImage::SetColour(glm::vec4 colour) {
    _colour = colour;
    Paint();
}

void TrophyImage::Paint() {
    // A product per channel: white leaves the metal as it is, while a tint of (0, 0, 0, 0.5) turns
    // any metal black at half its opacity.
    const glm::vec4 colour = MetalColour(_picture) * _colour;
    for (const engine::Handle<engine::Image>& part : _parts)
        if (engine::Image* image = part.Get()) image->SetColour(colour);
}

}  // namespace game
