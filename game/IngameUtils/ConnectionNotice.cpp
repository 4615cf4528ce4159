/*
 * The banner is assembled from the canvas inward: an accent strip and two lines of text are
 * children of the banner image, so the one SetActive call on its object governs them together. The
 * finished banner is then handed to the checker, which activates it later; nothing here shows it.
 */
#include "game/IngameUtils/ConnectionNotice.h"

#include "game/IngameUtils/InternetConnectionChecker.h"
#include "game/Theme/Theme.h"

#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Above the loading screen (100) and the game's panels.
constexpr int NOTICE_SORT_ORDER = 200;

}  // namespace

engine::GameObject& BuildConnectionNotice(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "ConnectionNoticeCanvas", NOTICE_SORT_ORDER);
    engine::Image& banner = engine::ui::MakeImage(canvas, "NoInternetConnectionPanel", Layout::Row(1, 0, 260),
                                                  theme::PANEL);
    // The banner and its accent strip are separate images, so each has to be taken out of pointer
    // hits by itself.
    banner.SetRaycastTarget(false);
    engine::ui::MakeImage(banner, "Accent", Layout::Row(0, 0, 10), theme::ACCENT).SetRaycastTarget(false);
    engine::ui::MakeText(banner, "Title", Layout::Row(1, -40, 90), "NO INTERNET CONNECTION",
                         TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::ACCENT));
    engine::ui::MakeText(banner, "Detail", Layout::Row(1, -140, 70), "Check your connection. You can keep playing.",
                         TextStyle().WithSize(theme::TEXT_SMALL).WithColour(theme::TEXT_SOFT));
    engine::GameObject& panel = banner.GetGameObject();
    panel.SetActive(false);
    // The checker sits on the canvas object, not on the banner, so deactivating the banner leaves
    // the checker's own object active.
    canvas.GetGameObject().AddComponent<InternetConnectionChecker>(engine::Handle<engine::GameObject>(&panel));
    return panel;
}

}  // namespace game
