/*
 * Fills one LeagueContent from two files: first the leagues with their shared tables and opponent
 * names, then the flags. Both readers write into the same object by reference and throw
 * std::invalid_argument for bad values, which ReadJsonFile turns into a ContentError. An error
 * leaves the loader by exception, so a half-filled result never reaches the caller. Colours are
 * written as hex text and end up as channels from 0 to 1.
 */
#include "game/Content/LeagueContentLoader.h"

#include "game/Content/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace game {
namespace {

// A name's position here is cast to LeagueType, so the order must match the order of the
// enumerators. A new type has to be added at the same position in both.
constexpr std::array<std::string_view, 15> LEAGUE_TYPE_NAMES = {
    "Amateur1",      "Amateur2", "Amateur3", "College1", "College2", "College3", "Professional1", "Professional2",
    "Professional3", "Expert1",  "Expert2",  "Expert3",  "Master1",  "Master2",  "Master3",
};

// The match is exact, including case. "College1" stands at index 3 and so gives the enumerator
// with the value 3; a name that is not in the list throws.
LeagueType ParseLeagueType(const std::string& name) {
    const auto found = std::find(LEAGUE_TYPE_NAMES.begin(), LEAGUE_TYPE_NAMES.end(), name);
    if (found == LEAGUE_TYPE_NAMES.end()) throw std::invalid_argument(fmt::format("unknown league type \"{}\"", name));
    return static_cast<LeagueType>(found - LEAGUE_TYPE_NAMES.begin());
}

// "#RRGGBB" or "#RRGGBBAA".
glm::vec4 ParseColor(const std::string& text) {
    // Length and digits are both checked here, which is why the conversion below can ignore the
    // result of from_chars. The lambda takes unsigned char because isxdigit is undefined for
    // negative values.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!shaped) throw std::invalid_argument(fmt::format("\"{}\" is not a colour #RRGGBB or #RRGGBBAA", text));
    // Starts with every channel at 1, so a colour without an alpha part comes out opaque.
    glm::vec4 color{1.0f};
    // Seven characters give channels 0 to 2 and nine give 0 to 3. In "#FF8000", channel 1 covers
    // the characters at 3 and 4, "80", which is 128 and becomes about 0.502.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        std::from_chars(text.data() + 1 + channel * 2, text.data() + 3 + channel * 2, value, 16);
        color[static_cast<glm::length_t>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Names, player counts, icons and colours are parallel lists: the same index means the same league
// in all of them, so each pass must add exactly one entry to each. The function dereferences
// content.tables and content.leagues, so both must exist before the call.
void ReadLeagues(const nlohmann::json& root, LeagueContent& content) {
    RankingTables& tables = *content.tables;
    const nlohmann::json& leagues = root.at("leagues");
    if (!leagues.is_array() || leagues.empty()) throw std::invalid_argument("leagues must list at least one league");
    for (size_t index = 0; index < leagues.size(); ++index) {
        const nlohmann::json& league = leagues[index];
        const auto name = league.at("name").get<std::string>();
        const auto players = league.at("players").get<int32_t>();
        if (IsBlank(name)) throw std::invalid_argument(fmt::format("leagues[{}] has no name", index));
        if (players < 1)
            throw std::invalid_argument(fmt::format("leagues[{}].players must be at least 1, not {}", index, players));
        tables.LeagueNames.push_back(name);
        tables.PlayersPerLeague.push_back(players);
        content.leagues->LeagueNames.push_back(name);
        // The trophy's picture on the achievements screen; optional.
        content.leagues->LeagueIcons.push_back(league.value("trophy", std::string()));
        content.leagueColors.push_back(ParseColor(league.at("color").get<std::string>()));

        const LeagueType type = ParseLeagueType(league.at("type").get<std::string>());
        // Groups the league indices by type, in the order in which the types first appear. Leagues
        // of type Amateur1, Amateur1 and College1 give two entries, holding the indices 0 and 1,
        // and 2.
        auto entry = std::find_if(content.leagueTypeMap.begin(), content.leagueTypeMap.end(),
                                  [type](const LeagueTypeMapData& data) { return data.leagueType == type; });
        // The insertion may move the vector's storage, so entry is replaced by the iterator that
        // insert returns; the old one must not be used afterwards.
        if (entry == content.leagueTypeMap.end())
            entry = content.leagueTypeMap.insert(content.leagueTypeMap.end(), LeagueTypeMapData{{}, type});
        entry->leagueIndex.push_back(static_cast<int32_t>(index));
    }
    // The score step, the rewards, the nirvana colour and the names are required and throw when
    // absent; the badges may be left out and are then an empty list.
    tables.TargetScoreIncreaseAmount = root.at("targetScoreIncreaseAmount").get<int32_t>();
    tables.TicketRewards = root.at("ticketRewards").get<std::vector<int32_t>>();
    content.nirvanaLeagueColor = ParseColor(root.at("nirvanaColor").get<std::string>());
    content.leagues->LeagueBadges = root.value("badges", std::vector<std::string>());

    tables.BotNames = root.at("botNames").get<std::vector<std::string>>();
    if (tables.BotNames.empty()) throw std::invalid_argument("botNames must not be empty");
    for (size_t index = 0; index < tables.BotNames.size(); ++index)
        if (IsBlank(tables.BotNames[index])) throw std::invalid_argument(fmt::format("botNames[{}] is blank", index));
}

void ReadFlags(const nlohmann::json& root, FlagSO& flags) {
    for (const nlohmann::json& entry : root.at("flags")) {
        FlagPicture picture;
        picture.name = entry.at("name").get<std::string>();
        for (const nlohmann::json& band : entry.at("bands"))
            picture.bands.push_back(ParseColor(band.get<std::string>()));
        if (picture.bands.empty()) throw std::invalid_argument(fmt::format("flag \"{}\" has no bands", picture.name));
        picture.verticalBands = entry.value("vertical", false);
        // Assigned only when the key is there; otherwise the picture keeps its default emblem.
        if (const auto emblem = entry.find("emblem"); emblem != entry.end())
            picture.emblem = ParseColor(emblem->get<std::string>());
        flags.flags.push_back(std::move(picture));
    }
    // Counted after the whole list is read, so an error within a single flag is reported before a
    // shortage of flags.
    if (flags.flags.size() < LeagueContent::MIN_FLAG_COUNT)
        throw std::invalid_argument(fmt::format("flags must hold at least {} pictures, not {}",
                                                LeagueContent::MIN_FLAG_COUNT, flags.flags.size()));
}

}  // namespace

LeagueContent LoadLeagueContent(const std::filesystem::path& assetsDirectory) {
    LeagueContent content;
    ReadJsonFile(assetsDirectory / LeagueContent::LEAGUES_FILE,
                 [&](const nlohmann::json& root) { ReadLeagues(root, content); });
    ReadJsonFile(assetsDirectory / LeagueContent::FLAGS_FILE,
                 [&](const nlohmann::json& root) { ReadFlags(root, *content.flags); });
    return content;
}

}  // namespace game
