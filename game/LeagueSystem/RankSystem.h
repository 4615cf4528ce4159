#pragma once

#include "game/SharedTypes/LeagueType.h"

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Random;
}

namespace game {

// The league ranking of the player against generated opponents.
class RankSystem final : public engine::Component {
public:
    // Flags are indices into the flag pictures: 0 .. FLAG_COUNT - 1.
    static constexpr int32_t FLAG_COUNT = 10;

    void Construct(engine::Random& random) { _random = &random; }

    LeagueType GetLeagueType() const { return LeagueType::Amateur1; }

    // A name from the built-in pool of opponent names.
    std::string GetRandomBotName();
    // Any flag index, 0 .. FLAG_COUNT - 1.
    int32_t GetRandomFlag();

private:
    engine::Random* _random = nullptr;  // set by injection
};

}  // namespace game
