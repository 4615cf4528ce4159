#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;
class LevelEndTicketDataManager;
class PlayerRankUIAnimator;
class PlayerRankUIObject;
class RankUIObject;
class RankingData;
struct FlagSO;
struct RankUpdateArgs;

// The ranking panel of the level end, registered in the user-interface scope: a window of rows
// ending at the player's (the first rows while the player is among them), the player's row widget
// on its slot, the league title in the league's colour (the nirvana colour past the table), the
// upgrade panel on an animated redraw with a promotion flagged, and the tickets of the level.
// Redraws on every RankUpdateEvent from its start to its destruction; never changes the record.
class RankUIManager final : public engine::Component {
public:
    struct Parts {
        engine::Handle<PlayerRankUIAnimator> playerRankUIAnimator;
        engine::Handle<engine::Text> leagueTitle;
        engine::Handle<engine::Text> ticketText;
        engine::Handle<engine::GameObject> leagueUpgradePanel;
        engine::Handle<LevelEndTicketDataManager> levelEndTicketDataManager;
        std::vector<engine::Handle<RankUIObject>> rankUIObjects;
        engine::Handle<PlayerRankUIObject> playerRankUIObject;
        std::vector<glm::vec4> leagueColors;  // by league index
        glm::vec4 nirvanaLeagueColor{1.0f};
    };

    explicit RankUIManager(Parts parts) : _parts(std::move(parts)) {}

    void Construct(IEventAggregator& eventAggregator, const FlagSO& flagSO);

    void Start() override;
    void OnDestroy() override;

    void OnRankUpdate(const RankUpdateArgs& args);
    void UpdateRankingDisplay(const RankingData& data, bool animate);
    glm::vec4 GetLeagueColor(int32_t league) const;

private:
    void UpdateRankUI(const RankingData& data);
    void UpdatePlayerRankUI(const RankingData& data, bool animate);
    void UpdateLeagueTitle(const RankingData& data);

    Parts _parts;
    IEventAggregator* _eventAggregator = nullptr;
    const FlagSO* _flagSO = nullptr;
    engine::Subscription _rankUpdate;  // from the start to the destruction
};

}  // namespace game
