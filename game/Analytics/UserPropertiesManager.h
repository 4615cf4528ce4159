#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class CloudServicesGate;
class IPrimaryAnalyticsClient;
class ISecondaryAnalyticsClient;

// The 28 user properties both analytics back-ends describe the player by, each set by the part
// of the game that knows it; SendUserProperties, called before every analytics event, pushes
// them all in the catalogue's order. Numbers start at 0, IsEndGame at false, texts and lists
// without a value. One instance per run, in the first scene and registered in the root scope;
// another instance destroys its own object when created. Main thread only.
class UserPropertiesManager final : public engine::Component {
public:
    static constexpr int32_t BOARDS_PER_WORLD = 5;

    // registered: the root scope's instance, which every writer resolves.
    void Construct(UserPropertiesManager& registered, CloudServicesGate& gate, IPrimaryAnalyticsClient& primary,
                   ISecondaryAnalyticsClient& secondary);
    void OnCreate() override;

    // Each property in order: to the first back-end as text once the cloud services are ready
    // (the value of this moment; an int in decimal digits, a float as the shortest C-locale text
    // that reads back, a bool as "True" or "False", a list as a JSON array, no value as ""), and
    // to the second back-end at once with its type. A property without a value is not sent to
    // the second back-end: "UserProperty: Unsupported parameter type for key <key>" instead.
    void SendUserProperties();

    // current_level_number and games_won = index + 1, current_world_level = index mod 5 + 1,
    // from the progression record's raw board index.
    void SetLevelProgress(int32_t rawBoardIndex);

    // A developer aid: "UserProperties " and "(key:value), " for each pair.
    static void LogToConsole(const std::vector<std::pair<std::string, std::string>>& properties);

    std::optional<std::string> AccountId;
    int32_t CurrentLevelNumber = 0;
    int32_t CurrentLeagueNumber = 0;
    std::optional<std::string> CurrentLeagueName;
    int32_t CurrentWorldLevel = 0;
    std::optional<std::string> AppVersion;
    int32_t TotalLevelAttempt = 0;
    std::optional<std::string> InstallDate;    // "yyyy-MM-dd", UTC
    std::optional<std::string> NetworkStatus;  // "Wifi" or "Data"
    int32_t TotalSessions = 0;
    std::optional<std::string> FirstAppVersion;
    bool IsEndGame = false;
    int32_t NbActiveDays = 0;
    int32_t ActivePlaytime = 0;  // whole minutes
    int32_t CurrentMoneyBalance = 0;
    float AverageFps = 0.0f;
    std::optional<std::vector<std::string>> SkinsOwned;
    std::optional<std::vector<std::string>> BallsOwned;
    std::optional<std::vector<std::string>> BoardsOwned;
    std::optional<std::string> EquippedSkin;
    std::optional<std::string> EquippedBall;
    std::optional<std::string> EquippedBoard;
    int32_t NumberSkinsOwned = 0;
    int32_t NumberBallsOwned = 0;
    int32_t NumberBoardsOwned = 0;
    int32_t GamesWon = 0;
    int32_t StrikeThrown = 0;
    int32_t PerfectScore = 0;

    // Every property with its key, in the catalogue's order.
    template <class Visit>
    void ForEachProperty(Visit&& visit) const;

private:
    UserPropertiesManager* _registered = nullptr;
    CloudServicesGate* _gate = nullptr;
    IPrimaryAnalyticsClient* _primary = nullptr;
    ISecondaryAnalyticsClient* _secondary = nullptr;
};

template <class Visit>
void UserPropertiesManager::ForEachProperty(Visit&& visit) const {
    visit("account_id", AccountId);
    visit("current_level_number", CurrentLevelNumber);
    visit("current_league_number", CurrentLeagueNumber);
    visit("current_league_name", CurrentLeagueName);
    visit("current_world_level", CurrentWorldLevel);
    visit("app_version", AppVersion);
    visit("total_level_attempt", TotalLevelAttempt);
    visit("install_date", InstallDate);
    visit("network_status", NetworkStatus);
    visit("total_sessions", TotalSessions);
    visit("first_app_version", FirstAppVersion);
    visit("is_end_game", IsEndGame);
    visit("nb_active_days", NbActiveDays);
    visit("active_playtime", ActivePlaytime);
    visit("current_money_balance", CurrentMoneyBalance);
    visit("average_fps", AverageFps);
    visit("skins_owned", SkinsOwned);
    visit("balls_owned", BallsOwned);
    visit("boards_owned", BoardsOwned);
    visit("equipped_skin", EquippedSkin);
    visit("equipped_ball", EquippedBall);
    visit("equipped_board", EquippedBoard);
    visit("nb_skins_owned", NumberSkinsOwned);
    visit("nb_balls_owned", NumberBallsOwned);
    visit("nb_boards_owned", NumberBoardsOwned);
    visit("games_won", GamesWon);
    visit("strike_thrown", StrikeThrown);
    visit("perfect_score", PerfectScore);
}

}  // namespace game
