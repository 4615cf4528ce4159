#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/UiBuilder.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class InputField;
class Scene;
class Text;
}  // namespace engine

namespace game {

class FlagChangeHandler;
class FlagImage;
class PlayerIngameNameFlagShower;
class PlayerNameChanger;
struct FlagSO;

// The player's flag and name on the main menu, owned by the scene.
struct PlayerProfile {
    engine::GameObject& profileButton;  // "ProfileButton", top left of the main menu: opens the panel
    engine::Text& currentName;          // on the profile button
    FlagImage& currentFlag;             // on the profile button
    engine::Canvas& canvas;             // above the user-interface canvas
    engine::GameObject& panel;          // "PlayerProfilePanel": name entry and flag picker, hidden until opened
    engine::InputField& nameField;
    engine::GameObject& okButton;              // closes the panel; the press ends the name's editing first
    engine::GameObject& closeButton;           // closes the panel
    std::vector<engine::Button*> flagButtons;  // by flag picture index
    FlagChangeHandler& flagChangeHandler;      // on an object that stays active
    PlayerNameChanger& nameChanger;            // on an object that stays active
};

// Builds the profile into a scene that is not live yet (its scope must resolve IEventAggregator,
// IQueryService, ISaveSystem, engine::Scheduler and FlagSO): the profile button in `mainMenu`
// (the main menu's panel) and a centred card over a dimmed screen with the name field and one
// button per flag of `flags`. The buttons report their clicks to analytics ("profile",
// "profile_ok", "profile_close", "flag"). flags must outlive the scene.
PlayerProfile BuildPlayerProfile(engine::Scene& scene, engine::ui::Parent mainMenu, const FlagSO& flags);

// The player's label in the match, owned by the scene.
struct PlayerMatchLabel {
    engine::GameObject& label;  // hidden outside Gameplay
    engine::Text& name;
    FlagImage& flag;
    PlayerIngameNameFlagShower& shower;
};

// Builds the player's label over `player` into a scene that is not live yet (its scope must
// resolve GameFlow, IEventAggregator, IQueryService and FlagSO).
PlayerMatchLabel BuildPlayerMatchLabel(engine::Scene& scene, engine::Handle<engine::GameObject> player);

}  // namespace game
