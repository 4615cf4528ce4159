/*
 * Puts the world bar on screen and leaves the completion to the timer of its base class.
 */
#include "game/UI/LevelEndCommands/NextWorldUIEnabler.h"

#include "game/UI/NextWorldUIManager.h"

#include "engine/scene/GameObject.h"

namespace game {

void NextWorldUIEnabler::Execute() {
    if (engine::GameObject* bar = _nextWorldUI.Get()) bar->SetActive(true);
    if (NextWorldUIManager* manager = _nextWorldUIManager.Get()) manager->UpdateNextWorldUI();
    // Runs even without a bar or a manager, so the step still completes.
    StartWaiting();
}

void NextWorldUIEnabler::ResetCommand() {
    // Keeps a step that is reset in mid-wait from completing later.
    StopWaiting();
    ResetTimer();
    if (NextWorldUIManager* manager = _nextWorldUIManager.Get()) manager->ResetUI();
    if (engine::GameObject* bar = _nextWorldUI.Get()) bar->SetActive(false);
    CommandStep::ResetCommand();
}

}  // namespace game
