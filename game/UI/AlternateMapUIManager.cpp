/*
 * Turns button clicks into board events and keeps the panel's two flags, isEnabled and isBought,
 * in step with the widgets and the save record. A purchase makes a round trip: the buy click only
 * publishes a request, and the flags change when the success event comes back. A toggle click
 * changes the flag at once, then announces and saves it. Construct must come before OnCreate,
 * which subscribes to the bus and starts the load.
 */
#include "game/UI/AlternateMapUIManager.h"

#include "game/Data/AlternateBoardToggleState.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/IEventAggregator.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

using namespace Board::Events;

namespace {

using Click = engine::Delegate<void()>;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

// Switches the object that carries the button, so the whole widget disappears with its captions.
// An empty handle is skipped.
void SetActive(const engine::Handle<engine::Button>& button, bool active) {
    if (engine::Button* found = button.Get()) found->GetGameObject().SetActive(active);
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

AlternateMapUIManager::~AlternateMapUIManager() = default;

void AlternateMapUIManager::Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem) {
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
}

void AlternateMapUIManager::OnCreate() {
    // Stores each click subscription in _subscriptions, which keeps it alive as long as the
    // component. A button missing from the settings is simply left unbound.
    auto bind = [this](const engine::Handle<engine::Button>& button, Click click) {
        if (engine::Button* found = button.Get()) _subscriptions.push_back(found->OnClick().Subscribe(click));
    };
    bind(_settings.menuButton, Click::Bind<&AlternateMapUIManager::OpenAlternateBoardShowroomUI>(*this));
    bind(_settings.closeButton, Click::Bind<&AlternateMapUIManager::CloseAlternateBoardShowroomUI>(*this));
    bind(_settings.buyButton, Click::Bind<&AlternateMapUIManager::TryBuyAlternateBoard>(*this));
    bind(_settings.toggleButton, Click::Bind<&AlternateMapUIManager::ChangeAlternateBoardStatus>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<AlternateBoardBuySuccessEvent, &AlternateMapUIManager::OnAlternateBoardBuySuccess>(
            *this));
    StartRoutine(LoadToggleState(), "AlternateMapUIManager.LoadToggleState");
    // Gives the label a defined text from the current flags without waiting for the load, which
    // sets it again when it finishes.
    UpdateToggleText();
}

engine::Task<void> AlternateMapUIManager::LoadToggleState() {
    engine::Task<std::shared_ptr<AlternateBoardToggleState>> load = _saveSystem->Load<AlternateBoardToggleState>();
    const std::shared_ptr<AlternateBoardToggleState> state = co_await std::move(load);
    isEnabled = state->IsEnabled;
    isBought = state->IsBought;
    engine::Log::Info(
        fmt::format("LoadToggleState: {0}, LoadPurchaseState: {1}", TrueOrFalse(isEnabled), TrueOrFalse(isBought)));
    // Only the bought case needs work, because the panel is built with the menu button showing and
    // the toggle hidden.
    if (isBought) UpdateButtonsStatusOnPurchase();
    UpdateToggleText();
    // Reuses the showroom event to put an enabled board on show at start-up; the showroom panel
    // itself isn't opened.
    _eventAggregator->Publish<AlternateBoardShowroomStatusChangeEvent>({.Status = state->IsEnabled});
}

void AlternateMapUIManager::UpdateToggleText() {
    if (engine::Text* text = _settings.onOffText.Get()) text->SetText(isEnabled ? ON_TEXT : OFF_TEXT);
}

void AlternateMapUIManager::UpdateButtonsStatusOnPurchase() {
    SetActive(_settings.toggleButton, true);
    SetActive(_settings.menuButton, false);
}

void AlternateMapUIManager::OpenAlternateBoardShowroomUI() { SetAlternateBoardShowroomUI(true); }

void AlternateMapUIManager::CloseAlternateBoardShowroomUI() { SetAlternateBoardShowroomUI(false); }

// One flag drives both sides in opposite directions: open = true shows the showroom and hides each
// close panel, and false does the reverse.
void AlternateMapUIManager::SetAlternateBoardShowroomUI(bool open) {
    _eventAggregator->Publish<AlternateBoardShowroomStatusChangeEvent>({.Status = open});
    SetActive(_settings.alternateBoardUIPanel, open);
    for (const engine::Handle<engine::GameObject>& panel : _settings.closePanels) SetActive(panel, !open);
}

void AlternateMapUIManager::TryBuyAlternateBoard() {
    // The board would announce a purchase again without taking anything.
    if (isBought) return;
    // Nothing changes here yet. If no success event follows, the showroom stays open and the flags
    // keep their values.
    _eventAggregator->Publish<AlternateBoardTryBuyEvent>({});
}

void AlternateMapUIManager::OnAlternateBoardBuySuccess(const AlternateBoardBuySuccessArgs&) {
    UpdateButtonsStatusOnPurchase();
    SetAlternateBoardShowroomUI(false);
    // Both flags must be set before the two calls below, since the label and the saved record are
    // taken from them. A newly bought board thus starts as ON.
    isEnabled = true;
    isBought = true;
    UpdateToggleText();
    SaveWithoutWaiting();
}

void AlternateMapUIManager::ChangeAlternateBoardStatus() {
    // Only a bought board can be switched.
    if (!isBought) return;
    isEnabled = !isEnabled;
    engine::Log::Info(fmt::format("ChangeAlternateBoardStatus: {0}", TrueOrFalse(isEnabled)));
    // IsBought can be the constant true because the guard above has already returned for a board
    // that isn't bought.
    _eventAggregator->Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = isEnabled, .IsBought = true});
    UpdateToggleText();
    SaveWithoutWaiting();
}

// Hands the save to a routine so that the click and event handlers can return without waiting for
// it.
void AlternateMapUIManager::SaveWithoutWaiting() { StartRoutine(SaveToggleState(), "AlternateMapUIManager.Save"); }

engine::Task<void> AlternateMapUIManager::SaveToggleState() {
    // Each save fills a new record from the flags, so a toggle pressed while one save is being
    // written doesn't alter the record already handed over.
    auto state = std::make_shared<AlternateBoardToggleState>();
    state->IsEnabled = isEnabled;
    state->IsBought = isBought;
    engine::Task<bool> save = _saveSystem->Save(std::move(state));
    co_await std::move(save);
}

}  // namespace game
