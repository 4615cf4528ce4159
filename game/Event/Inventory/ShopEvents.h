#pragma once

#include "game/Event/BaseEvent.h"

#include <cstdint>
#include <string>

// The shop: opening and closing, and items unlocked by rewarded advertisements.
namespace game {

struct CreateItemRewardProgressEventArgs {
    std::string ItemId;
    int32_t RequiredCount = 0;  // rewarded advertisements that unlock the item
};
class CreateItemRewardProgressEvent final : public BaseEvent<CreateItemRewardProgressEventArgs> {};

// One more rewarded advertisement was watched for the item.
struct RewardProgressCompletedEventArgs {
    std::string ItemId;
    int32_t CompletedCount = 0;  // always 1; nobody reads it
};
class RewardProgressCompletedEvent final : public BaseEvent<RewardProgressCompletedEventArgs> {};

struct BallSkinBuyArgs {};
class BallSkinBuySuccessEvent final : public BaseEvent<BallSkinBuyArgs> {};

struct CharacterSkinArgs {};
class CharacterSkinBuySuccessEvent final : public BaseEvent<CharacterSkinArgs> {};

struct ShopOpenEventArgs {
    bool IsOpen = false;  // true when the shop opens, false when it closes
};
class ShopOpenEvent final : public BaseEvent<ShopOpenEventArgs> {};

}  // namespace game
