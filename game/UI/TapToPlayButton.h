#pragma once

#include "game/UI/BaseButton.h"

namespace game {

class GameFlow;
class IQueryService;

// The main menu's play button: a bonus board is played at once, any other board after the
// opponent search.
class TapToPlayButton final : public BaseButton {
public:
    void Construct(GameFlow& gameFlow, IQueryService& queryService);

    void OnClick() override;

private:
    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
};

}  // namespace game
