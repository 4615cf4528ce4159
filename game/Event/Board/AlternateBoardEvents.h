#pragma once

#include "game/Event/BaseEvent.h"

// The alternate board: its showroom, its switch and its purchase.
namespace game::Board::Events {

struct AlternateBoardShowroomStatusArgs {
    bool Status = false;  // the showroom is shown in place of the in-game area
};
class AlternateBoardShowroomStatusChangeEvent final : public BaseEvent<AlternateBoardShowroomStatusArgs> {};

struct AlternateBoardStatusChangeArgs {
    bool IsEnabled = false;  // the alternate board is switched on
    bool IsBought = false;
};
class AlternateBoardStatusChangeEvent final : public BaseEvent<AlternateBoardStatusChangeArgs> {};

struct AlternateBoardTryBuyArgs {};
class AlternateBoardTryBuyEvent final : public BaseEvent<AlternateBoardTryBuyArgs> {};

struct AlternateBoardBuySuccessArgs {};
class AlternateBoardBuySuccessEvent final : public BaseEvent<AlternateBoardBuySuccessArgs> {};

}  // namespace game::Board::Events
