#pragma once

#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
}

namespace game {

struct BoardsSO;
class LevelProgressionData;

// Creates the board of the current level from the board lists: the entry at the record's raw
// index, clamped into the list. A plain object owned by BoardManager.
class BoardCreator {
public:
    // boards and levelProgressionData are never null. boardParent is the node under which boards
    // are created; its scene's scope injects them.
    BoardCreator(std::shared_ptr<const BoardsSO> boards, engine::Handle<engine::GameObject> boardParent,
                 std::shared_ptr<LevelProgressionData> levelProgressionData);

    // A copy of the chosen template under the parent, named "Board_{i}" or "BonusBoard_{i}" with
    // the clamped index i, placed by the entry's transform data. Null, with an error logged, when
    // the list is empty or the parent is gone.
    engine::GameObject* Create(bool isBonusBoard);
    // Destroys board (at the end of the frame) when it exists.
    void DestroyBoard(engine::GameObject* board);
    // The raw index into the chosen list, before clamping.
    int32_t GetCurrentBoardIndex(bool isBonusBoard) const;

private:
    std::shared_ptr<const BoardsSO> _boards;
    engine::Handle<engine::GameObject> _boardParent;
    std::shared_ptr<LevelProgressionData> _levelProgressionData;
};

}  // namespace game
