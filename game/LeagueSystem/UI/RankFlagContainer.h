#pragma once

#include "game/LeagueSystem/FlagPicture.h"

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class IEventAggregator;

// Hands out flag pictures and announces each one (FlagUpdateEvent with the picture's name and
// index). Nothing in the game asks it yet.
class RankFlagContainer final : public engine::Component {
public:
    // At least one picture.
    explicit RankFlagContainer(std::vector<FlagPicture> flagSprites) : _flagSprites(std::move(flagSprites)) {}

    void Construct(IEventAggregator& eventAggregator, engine::Random& random) {
        _eventAggregator = &eventAggregator;
        _random = &random;
    }

    // A picture drawn uniformly; valid as long as the component.
    const FlagPicture& GetRandomFlag();
    // The picture at index (wrapped into the list).
    const FlagPicture& GetFlag(int32_t index);

private:
    std::vector<FlagPicture> _flagSprites;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Random* _random = nullptr;
};

}  // namespace game
