#include "game/LeagueSystem/RankSystem.h"

#include "engine/platform/Random.h"

#include <array>
#include <string_view>

namespace game {
namespace {

constexpr std::array<std::string_view, 40> BOT_NAMES = {
    "Alex",  "Bella", "Carlos", "Dana",  "Eli",   "Fiona", "Gus",   "Hana",  "Ivan",  "Jade",
    "Kenji", "Lena",  "Marco",  "Nora",  "Omar",  "Pia",   "Quinn", "Rosa",  "Sami",  "Tara",
    "Umar",  "Vera",  "Wes",    "Xenia", "Yusuf", "Zoe",   "Bruno", "Chloe", "Diego", "Emma",
    "Felix", "Greta", "Hugo",   "Iris",  "Jonas", "Kira",  "Liam",  "Maya",  "Nico",  "Olga",
};

}  // namespace

std::string RankSystem::GetRandomBotName() {
    const int index = _random->Range(0, static_cast<int>(BOT_NAMES.size()));
    return std::string(BOT_NAMES[static_cast<size_t>(index)]);
}

int32_t RankSystem::GetRandomFlag() { return _random->Range(0, FLAG_COUNT); }

}  // namespace game
