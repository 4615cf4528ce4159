/*
 * Passes the step's start and reset on to the bonus panel's manager.
 */
#include "game/UI/LevelEndCommands/BonusPanelEnabler.h"

#include "game/UI/BonusEndUIManager.h"

namespace game {

// There is no CompleteCommand here, which leaves the step open.
void BonusPanelEnabler::Execute() {
    if (BonusEndUIManager* bonusEnd = _bonusEndUIManager.Get()) bonusEnd->ShowBonusEndUI();
}

void BonusPanelEnabler::ResetCommand() {
    if (BonusEndUIManager* bonusEnd = _bonusEndUIManager.Get()) bonusEnd->HideBonusEndUI();
    CommandStep::ResetCommand();
}

}  // namespace game
