#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;
class ISaveSystem;
namespace Board::Events {
struct AlternateBoardBuySuccessArgs;
}

// The main menu's panel of the alternate board: the menu button opens its showroom (the
// showroom panel shows, the close panels hide, AlternateBoardShowroomStatusChangeEvent {true}
// puts the board on show) and the close button closes it again; the buy button asks the board
// to sell itself (AlternateBoardTryBuyEvent), and a purchase (AlternateBoardBuySuccessEvent)
// closes the showroom, swaps the menu button for the toggle button and switches the board on.
// The toggle button switches the bought board on and off (AlternateBoardStatusChangeEvent);
// onOffText reads "ON" or "OFF". Every change is saved in AlternateBoardToggleState.
//
// At creation it binds the buttons and loads the record; once loaded it shows the toggle button
// when the board is bought and publishes AlternateBoardShowroomStatusChangeEvent with the
// loaded IsEnabled. A buy press while the board is bought, and a toggle press while it is not,
// do nothing.
class AlternateMapUIManager final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::GameObject> alternateBoardUIPanel;     // the showroom panel
        std::vector<engine::Handle<engine::GameObject>> closePanels;  // hidden while the showroom shows
        engine::Handle<engine::Text> onOffText;
        engine::Handle<engine::Button> buyButton;
        engine::Handle<engine::Button> toggleButton;
        engine::Handle<engine::Button> menuButton;  // opens the showroom
        engine::Handle<engine::Button> closeButton;
    };

    static constexpr const char* ON_TEXT = "ON";
    static constexpr const char* OFF_TEXT = "OFF";

    explicit AlternateMapUIManager(Settings settings) : _settings(std::move(settings)) {}
    ~AlternateMapUIManager() override;

    // Both must outlive the component.
    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem);

    void OnCreate() override;

    void OpenAlternateBoardShowroomUI();
    void CloseAlternateBoardShowroomUI();
    void SetAlternateBoardShowroomUI(bool open);
    void TryBuyAlternateBoard();
    void ChangeAlternateBoardStatus();

    bool IsEnabled() const { return isEnabled; }
    bool IsBought() const { return isBought; }

private:
    engine::Task<void> LoadToggleState();
    engine::Task<void> SaveToggleState();
    void SaveWithoutWaiting();
    void UpdateToggleText();
    void UpdateButtonsStatusOnPurchase();
    void OnAlternateBoardBuySuccess(const Board::Events::AlternateBoardBuySuccessArgs& args);

    Settings _settings;
    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    bool isEnabled = false;  // the panel's copy of the record
    bool isBought = false;
    std::vector<engine::Subscription> _subscriptions;  // the four buttons and the purchase, to destruction
};

}  // namespace game
