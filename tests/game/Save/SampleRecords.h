/*
 * Defines the plain records that the save tests write and read, each registered through a macro
 * that gives its saved name and lists its fields. Nested types are registered ahead of the record
 * that contains them. The default values matter as much as the types, because tests recognise a
 * failed or partial load by finding them unchanged.
 */
#pragma once

#include "game/Core/DateTime.h"
#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Records shaped like the game's own: a map of balances, lists of nested objects built through
// a constructor, absent texts, dates of every kind and an object shared between two members.
namespace game::testing {

// Tests use version 2 and the single balance of 250 as the sign that nothing was read, so a change
// to these defaults has to be carried over to them.
struct SampleWalletData {
    std::map<std::string, int32_t> Currencies{{"1", 250}};
    int32_t Version = 2;
    int64_t LastChangeUnixSeconds = 0;
    float Multiplier = 1.5f;
};
// The quoted name is also the default save id, so this record lands in SampleWalletData.json.
BALLGAME_SAVE_RECORD(SampleWalletData, "SampleWalletData", BALLGAME_SAVE_FIELD(Currencies),
                     BALLGAME_SAVE_FIELD(Version), BALLGAME_SAVE_FIELD(LastChangeUnixSeconds),
                     BALLGAME_SAVE_FIELD(Multiplier))

enum class SampleItemType : int32_t { BallSkin = 0, CharacterSkin = 1 };

struct SampleInventoryData {
    struct OwnedItem {
        // There is no default constructor, so a reader has to collect the item id and the flag
        // before it can create the object.
        OwnedItem(std::string itemId, bool equipped) : ItemId(std::move(itemId)), IsEquipped(equipped) {}
        std::string ItemId;
        // The constructor does not take this member, so an item whose file lacks the date keeps
        // the first of January 2000.
        DateTime AcquisitionDate = DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Local);
        bool IsEquipped = false;
        SampleItemType Type = SampleItemType::BallSkin;
    };
    struct RewardProgress {
        RewardProgress(std::string itemId, int32_t requiredCount)
            : ItemId(std::move(itemId)), RequiredCount(requiredCount) {}
        std::string ItemId;
        // This count is not a constructor argument; it starts at 0 and is filled in after
        // construction.
        int32_t CurrentCount = 0;
        int32_t RequiredCount = 0;
    };

    std::vector<OwnedItem> OwnedItems;
    std::vector<RewardProgress> RewardProgresses;
    std::optional<std::string> EquippedBallSkinId;
    std::optional<std::string> EquippedCharacterSkinId;
};
// The constructor list must follow the order of the constructor's parameters. The saved name joins
// outer and nested type with a plus sign, while the default save id is only OwnedItem.
BALLGAME_SAVE_RECORD(SampleInventoryData::OwnedItem, "SampleInventoryData+OwnedItem",
                     BALLGAME_SAVE_CONSTRUCTOR(ItemId, IsEquipped), BALLGAME_SAVE_FIELD(ItemId),
                     BALLGAME_SAVE_FIELD(AcquisitionDate), BALLGAME_SAVE_FIELD(IsEquipped), BALLGAME_SAVE_FIELD(Type))
BALLGAME_SAVE_RECORD(SampleInventoryData::RewardProgress, "SampleInventoryData+RewardProgress",
                     BALLGAME_SAVE_CONSTRUCTOR(ItemId, RequiredCount), BALLGAME_SAVE_FIELD(ItemId),
                     BALLGAME_SAVE_FIELD(CurrentCount), BALLGAME_SAVE_FIELD(RequiredCount))
BALLGAME_SAVE_RECORD(SampleInventoryData, "SampleInventoryData", BALLGAME_SAVE_FIELD(OwnedItems),
                     BALLGAME_SAVE_FIELD(RewardProgresses), BALLGAME_SAVE_FIELD(EquippedBallSkinId),
                     BALLGAME_SAVE_FIELD(EquippedCharacterSkinId))

struct SampleReward {
    // Tests build this record with positional braces, as in {200, {"ball_gold"}}, so the member
    // order matters.
    int32_t Tickets = 0;
    std::vector<std::string> ItemIds;
};
BALLGAME_SAVE_RECORD(SampleReward, "SampleReward", BALLGAME_SAVE_FIELD(Tickets), BALLGAME_SAVE_FIELD(ItemIds))

struct SampleRewardState {
    DateTime LastClaimLocal;
    DateTime CooldownEndUtc;
    DateTime FirstSeen;
    DateTime NeverClaimed;
    bool HasClaimedToday = false;
    double StreakBonus = 0.0;
    // These two may point to one object, and a round trip must keep that: afterwards both pointers
    // are equal again.
    std::shared_ptr<SampleReward> TodayReward;
    std::shared_ptr<SampleReward> LastReward;
    // Sole ownership covers the pointer kind that cannot be shared, and it makes the whole record
    // movable but not copyable.
    std::unique_ptr<SampleReward> PendingReward;
    std::optional<std::string> PlayerName;
};
BALLGAME_SAVE_RECORD(SampleRewardState, "SampleRewardState", BALLGAME_SAVE_FIELD(LastClaimLocal),
                     BALLGAME_SAVE_FIELD(CooldownEndUtc), BALLGAME_SAVE_FIELD(FirstSeen),
                     BALLGAME_SAVE_FIELD(NeverClaimed), BALLGAME_SAVE_FIELD(HasClaimedToday),
                     BALLGAME_SAVE_FIELD(StreakBonus), BALLGAME_SAVE_FIELD(TodayReward),
                     BALLGAME_SAVE_FIELD(LastReward), BALLGAME_SAVE_FIELD(PendingReward),
                     BALLGAME_SAVE_FIELD(PlayerName))

}  // namespace game::testing
