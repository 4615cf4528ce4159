#include "game/IngameUtils/ConnectionNotice.h"

#include "game/IngameUtils/InternetConnectionChecker.h"

#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Above the loading screen (100) and the game's panels.
constexpr int NOTICE_SORT_ORDER = 200;

const glm::vec4 NOTICE_BACKGROUND{0.08f, 0.10f, 0.18f, 0.94f};
const glm::vec4 NOTICE_ACCENT{1.0f, 0.76f, 0.2f, 1.0f};
const glm::vec4 NOTICE_DETAIL{1.0f, 1.0f, 1.0f, 0.8f};

}  // namespace

engine::GameObject& BuildConnectionNotice(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "ConnectionNoticeCanvas", NOTICE_SORT_ORDER);
    engine::Image& banner = engine::ui::MakeImage(canvas, "NoInternetConnectionPanel", Layout::Row(1, 0, 260),
                                                  NOTICE_BACKGROUND);
    banner.SetRaycastTarget(false);
    engine::ui::MakeImage(banner, "Accent", Layout::Row(0, 0, 10), NOTICE_ACCENT).SetRaycastTarget(false);
    engine::ui::MakeText(banner, "Title", Layout::Row(1, -40, 90), "NO INTERNET CONNECTION",
                         TextStyle().WithSize(64.0f).WithColour(NOTICE_ACCENT));
    engine::ui::MakeText(banner, "Detail", Layout::Row(1, -140, 70), "Check your connection. You can keep playing.",
                         TextStyle().WithSize(44.0f).WithColour(NOTICE_DETAIL));
    engine::GameObject& panel = banner.GetGameObject();
    panel.SetActive(false);
    canvas.GetGameObject().AddComponent<InternetConnectionChecker>(engine::Handle<engine::GameObject>(&panel));
    return panel;
}

}  // namespace game
