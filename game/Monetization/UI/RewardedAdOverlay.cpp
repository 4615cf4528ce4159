/*
 * Builds a hidden full-screen panel and keeps it in step with the simulated network, which holds
 * all the state: the overlay stores only handles, click subscriptions and the network pointer. The
 * builder creates the widgets and hands them over as Parts, OnCreate connects the buttons, and
 * Refresh then copies the network's state to the panel, buttons and countdown text on every
 * Update. A press goes the other way, to the network first; for skip and close, Refresh then shows
 * the outcome.
 */
#include "game/Monetization/UI/RewardedAdOverlay.h"

#include "game/Monetization/SimulatedAdNetwork.h"
#include "game/Theme/Theme.h"

#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Above the loading screen's canvas and every scene's.
constexpr int OVERLAY_SORT_ORDER = 1000;
constexpr glm::vec2 CORNER_BUTTON_SIZE{300.0f, 140.0f};
constexpr glm::vec2 CORNER_BUTTON_POSITION{-40.0f, -60.0f};

// An empty handle, or an object without a Button, yields an empty Subscription, so a missing part
// leaves that button without a handler instead of failing.
engine::Subscription OnClickOf(const engine::Handle<engine::GameObject>& object, engine::Delegate<void()> handler) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button ? button->OnClick().Subscribe(handler) : engine::Subscription();
}

engine::ui::ButtonWidget MakeOverlayButton(engine::ui::Parent parent, const char* name, const Layout& layout,
                                           std::string label, glm::vec4 colour, glm::vec4 labelColour) {
    return engine::ui::MakeButton(parent, name, layout, std::move(label),
                                  engine::ui::ButtonStyle().WithColour(colour).WithLabel(
                                      TextStyle().WithSize(theme::TEXT_BODY).WithColour(labelColour)));
}

}  // namespace

void RewardedAdOverlay::OnCreate() {
    using Handler = engine::Delegate<void()>;
    // The handlers are bound to this component, so the subscriptions are kept in its members and
    // share its lifetime.
    _skip = OnClickOf(_parts.skipButton, Handler::Bind<&RewardedAdOverlay::OnSkip>(*this));
    _close = OnClickOf(_parts.closeButton, Handler::Bind<&RewardedAdOverlay::OnClose>(*this));
    _learnMore = OnClickOf(_parts.learnMoreButton, Handler::Bind<&RewardedAdOverlay::OnLearnMore>(*this));
    Refresh();
}

void RewardedAdOverlay::Update() { Refresh(); }

void RewardedAdOverlay::OnSkip() {
    _network->Skip();
    // Redraws within the press itself, so the panel need not wait for the next Update to follow
    // the network.
    Refresh();
}

void RewardedAdOverlay::OnClose() {
    _network->Close();
    Refresh();
}

void RewardedAdOverlay::OnLearnMore() { _network->Click(); }

void RewardedAdOverlay::Refresh() {
    // A null network counts as nothing showing. The button handlers use _network unchecked: their
    // buttons sit under the panel, which is activated only when a network exists and shows an
    // advertisement.
    const bool showing = _network && _network->IsShowing();
    // This runs every frame, so SetActive is called only when the state really changes.
    if (_parts.panel && _parts.panel->ActiveSelf() != showing) _parts.panel->SetActive(showing);
    // Buttons and text keep their last state while hidden; the next showing sets them again in the
    // same Refresh that activates the panel.
    if (!showing) return;
    const bool over = _network->CanClose();
    if (_parts.skipButton) _parts.skipButton->SetActive(!over);
    if (_parts.closeButton) _parts.closeButton->SetActive(over);
    if (engine::Text* countdown = _parts.countdown.Get()) {
        // Rounding up makes the 5 second countdown start at 5 and keeps a fraction visible as a
        // whole second: 4.2 left reads 5 and 0.3 left reads 1.
        countdown->SetText(!over ? fmt::format("REWARD IN {}", static_cast<int>(std::ceil(_network->SecondsLeft())))
                           : _network->HasRewarded() ? std::string("REWARD EARNED")
                                                     : std::string("NO REWARD"));
    }
}

RewardedAdOverlay& BuildRewardedAdOverlay(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "AdOverlayCanvas", OVERLAY_SORT_ORDER);
    // Opaque and a raycast target: nothing under the advertisement can be pressed.
    engine::Image& panel = engine::ui::MakeImage(canvas, RewardedAdOverlay::PANEL, Layout::Fill(), theme::BACKGROUND);
    engine::ui::MakeText(panel, "AdLabel", Layout::At(engine::ui::TOP_LEFT, {60, -60}, {300, 140}), "AD",
                         TextStyle()
                             .WithSize(theme::TEXT_BODY)
                             .WithColour(theme::TEXT_SOFT)
                             .WithAlignment(engine::TextHorizontalAlign::Left));
    engine::Image& card = engine::ui::MakeImage(panel, "AdCard", Layout::Centered({900, 900}, {0, 120}),
                                                theme::PANEL_RAISED);
    engine::ui::MakeText(card, "AdTitle", Layout::Row(1, -120, 200), "ADVERTISEMENT",
                         TextStyle().WithSize(theme::TEXT_HEADING).WithColour(theme::ACCENT));
    engine::ui::MakeText(card, "AdBody", Layout::Centered({800, 300}, {0, 20}), "SIMULATED NETWORK",
                         TextStyle().WithSize(theme::TEXT_BODY));
    engine::ui::ButtonWidget learnMore = MakeOverlayButton(card, RewardedAdOverlay::LEARN_MORE_BUTTON,
                                                           Layout::At(engine::ui::BOTTOM_CENTRE, {0, 80}, {560, 160}),
                                                           "LEARN MORE", theme::ACCENT, theme::TEXT_ON_ACCENT);
    engine::Text& countdown = engine::ui::MakeText(panel, RewardedAdOverlay::COUNTDOWN, Layout::Row(0, 360, 160), "",
                                                   TextStyle().WithSize(theme::TEXT_LARGE));
    // Skip and close share one place, so the close button appears exactly where skip was; Refresh
    // keeps only one of them active.
    const Layout corner = Layout::At(engine::ui::TOP_RIGHT, CORNER_BUTTON_POSITION, CORNER_BUTTON_SIZE);
    engine::ui::ButtonWidget skip = MakeOverlayButton(panel, RewardedAdOverlay::SKIP_BUTTON, corner, "SKIP",
                                                      theme::PANEL, theme::TEXT);
    engine::ui::ButtonWidget close = MakeOverlayButton(panel, RewardedAdOverlay::CLOSE_BUTTON, corner, "CLOSE",
                                                       theme::POSITIVE, theme::TEXT_ON_ACCENT);
    close.object.SetActive(false);
    panel.GetGameObject().SetActive(false);
    // The component goes on the canvas's object, not on the panel: Refresh switches the panel off,
    // and must itself keep running to switch it on again.
    return canvas.GetGameObject().AddComponent<RewardedAdOverlay>(RewardedAdOverlay::Parts{
        .panel = engine::Handle<engine::GameObject>(&panel.GetGameObject()),
        .countdown = engine::Handle<engine::Text>(&countdown),
        .skipButton = engine::Handle<engine::GameObject>(&skip.object),
        .closeButton = engine::Handle<engine::GameObject>(&close.object),
        .learnMoreButton = engine::Handle<engine::GameObject>(&learnMore.object),
    });
}

}  // namespace game
