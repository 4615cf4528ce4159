#pragma once

namespace engine {
class Scene;
}

namespace game {

struct CurrencyDataSO;
struct RankingPanel;
struct UiScenePanels;

// The objects' names of the level end's buttons, for the autoplayer and for tests.
namespace level_end {
inline constexpr const char* LOST_BUTTON = "LostButton";
inline constexpr const char* REMATCH_BUTTON = "RematchButton";
inline constexpr const char* CLAIM_BUTTON = "ClaimButton";
inline constexpr const char* NO_THANKS_BUTTON = "NoThanksButton";
inline constexpr const char* COLLECT_BUTTON = "CollectButton";
inline constexpr const char* MULTIPLIER_PANEL = "MultiplierPanel";
inline constexpr const char* WORLD_BAR = "WorldBar";
// The two sequences' objects; each step stands on a child named after its type.
inline constexpr const char* LEVEL_END_SEQUENCE = "LevelEndSequence";
inline constexpr const char* BONUS_PANEL_SEQUENCE = "BonusPanelSequence";
}  // namespace level_end

// Builds the level end's steps into the user-interface scene before it is live, over the panels
// of BuildUiScene and the league's ranking panel: the lost and rematch buttons of the place panel,
// the ticket multiplier with its claim and no-thanks buttons, the world bar, the bonus panel's
// collect button, the wallet label, and the two sequences with the component that starts them.
//
// After a normal board: the place panel after a loss (until the lost button), the league's points
// with their animation, the multiplier's swinging arrow with claim and no thanks, the transfer of
// the tickets into the wallet, the world bar, then the continue button in place of claim and no
// thanks. After a bonus board: the collected amount (until collect), the transfer, continue. The
// ranking panel shows during a normal level end once the place panel is answered; each sequence
// clears what the other left.
//
// The scene's scope must also resolve RankSystem and IMonetizationService; the world bar asks the
// query Get for the live progression record.
void BuildLevelEndScreens(engine::Scene& scene, const UiScenePanels& panels, const RankingPanel& ranking,
                          const CurrencyDataSO& tickets);

}  // namespace game
