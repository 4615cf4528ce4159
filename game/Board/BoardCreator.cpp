/*
 * Picks one entry from the normal or the bonus list, instantiates its template under the matching
 * parent, then names and scales the copy. Both choices start from the raw index in the shared
 * progression record, which is read at each call, so an index advanced after a win counts at the
 * next Create.
 */
#include "game/Board/BoardCreator.h"

#include "game/Board/NewWorldBroadcaster.h"
#include "game/Data/BoardsSO.h"
#include "game/Data/LevelProgressionData.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

BoardCreator::BoardCreator(std::shared_ptr<const BoardsSO> boards, engine::Handle<engine::GameObject> boardParent,
                           std::shared_ptr<LevelProgressionData> levelProgressionData,
                           engine::Handle<engine::GameObject> bonusBoardParent)
    : _boards(std::move(boards)),
      _boardParent(boardParent),
      _levelProgressionData(std::move(levelProgressionData)),
      _bonusBoardParent(bonusBoardParent) {}

engine::GameObject* BoardCreator::Create(bool isBonusBoard) {
    const std::vector<BoardData>& list = isBonusBoard ? _boards->bonusBoards : _boards->boards;
    const char* kind = isBonusBoard ? "BonusBoard" : "Board";
    // An empty list must stop here: below, the clamp would get an upper bound of -1 and the bonus
    // index would divide by zero.
    if (list.empty()) {
        engine::Log::Error(fmt::format("No {0} can be built: the list is empty", kind));
        return nullptr;
    }
    engine::GameObject* parent = isBonusBoard && _bonusBoardParent ? _bonusBoardParent.Get() : _boardParent.Get();
    if (!parent || !parent->GetScene()) {
        engine::Log::Error(fmt::format("No {0} can be built: the board parent is missing", kind));
        return nullptr;
    }

    const int32_t count = static_cast<int32_t>(list.size());
    // Past the end of the list the last normal board repeats: with 10 boards, raw index 25 gives
    // 9.
    const int32_t index = isBonusBoard ? BonusBoardIndex(count) : std::clamp(GetCurrentBoardIndex(false), 0, count - 1);
    const TemplateData& entry = list[static_cast<size_t>(index)].templateData;
    const TransformData& placement = entry.transformData;

    engine::GameObject& board = parent->GetScene()->Instantiate(
        entry.template_, placement.position, engine::Transform::FromEulerDegrees(placement.rotation), parent);
    board.SetName(fmt::format("{0}_{1}", kind, index));
    // Instantiate takes only position and rotation, so the entry's scale is applied to the
    // finished copy.
    board.GetTransform().SetLocalScale(placement.scale);
    return &board;
}

void BoardCreator::DestroyBoard(engine::GameObject* board) {
    if (board) board->GetWorld().Destroy(*board);
}

int32_t BoardCreator::BonusBoardIndex(int32_t count) const {
    // A negative index (older data) is still in the first world.
    const int32_t world = std::max(_levelProgressionData->currentRawBoardIndex, 0) / NewWorldBroadcaster::WORLD_SIZE;
    // Bonus boards come round again: with 3 of them, worlds 0 to 4 give 0, 1, 2, 0, 1.
    return world % count;
}

int32_t BoardCreator::GetCurrentBoardIndex(bool isBonusBoard) const {
    return isBonusBoard ? _levelProgressionData->currentRawBonusBoardIndex
                        : _levelProgressionData->currentRawBoardIndex;
}

}  // namespace game
