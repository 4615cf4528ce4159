#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <string>

namespace engine {
class Text;
}

namespace game {

class IEventAggregator;
class PlayerRankUIObject;
class RankSystem;
class RankUIObject;
class RankingData;
struct FlagSO;
struct RankUpdateArgs;

// The league showroom of the main menu: the league title, the top three rows, a window of seven
// rows around the player (three above it, or the last seven rows when the player is in the top
// three or the last four) and the player's own row widget over the player's slot (its window
// widget when it stands in both). Redraws from the live record at its start and on every
// RankUpdateEvent until its destruction; draws nothing while the record is not loaded.
class LeagueShowroomManager final : public engine::Component {
public:
    static constexpr size_t TOP_COUNT = 3;
    static constexpr size_t WINDOW_COUNT = 7;

    struct Parts {
        engine::Handle<engine::Text> leagueTitle;
        engine::Handle<PlayerRankUIObject> playerRankObject;
        std::array<engine::Handle<RankUIObject>, TOP_COUNT> topThreeRankObjects;
        std::array<engine::Handle<RankUIObject>, WINDOW_COUNT> bottomSevenRankObjects;
    };

    explicit LeagueShowroomManager(Parts parts) : _parts(parts) {}

    void Construct(RankSystem& rankSystem, const FlagSO& flagSO, IEventAggregator& eventAggregator);

    void Start() override;
    void OnDestroy() override;

    void OnRankUpdate(const RankUpdateArgs& args);
    void UpdateShowroom();
    void UpdateLeagueTitle(const std::string& name);

    // The first row of the seven-row window for a board of `rows` rows with the player at `playerOrder`.
    static int32_t WindowStart(int32_t rows, int32_t playerOrder);

private:
    void FillAndMark(RankUIObject* widget, const RankingData& data, size_t row);

    Parts _parts;
    RankSystem* _rankSystem = nullptr;
    const FlagSO* _flagSO = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Subscription _rankUpdate;  // from the start to the destruction
};

}  // namespace game
