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

// Creates the board of the current level from the board lists: a normal board is the entry at
// the record's raw index, clamped into the list; a bonus board is chosen by the world the raw
// index has reached (raw index / NewWorldBroadcaster::WORLD_SIZE, modulo the bonus boards), so
// each new world opens on the next bonus board. A plain object owned by BoardManager.
class BoardCreator {
public:
    // boards and levelProgressionData are never null. boardParent is the node under which normal
    // boards are created, bonusBoardParent the one for bonus boards (boardParent when null); their
    // scene's scope injects them.
    BoardCreator(std::shared_ptr<const BoardsSO> boards, engine::Handle<engine::GameObject> boardParent,
                 std::shared_ptr<LevelProgressionData> levelProgressionData,
                 engine::Handle<engine::GameObject> bonusBoardParent = {});

    // A copy of the chosen template under its parent, named "Board_{i}" or "BonusBoard_{i}" with
    // the chosen index i, placed by the entry's transform data. Null, with an error logged, when
    // the list is empty or the parent is gone.
    engine::GameObject* Create(bool isBonusBoard);
    // Destroys board (at the end of the frame) when it exists.
    void DestroyBoard(engine::GameObject* board);
    // The raw index into the chosen list, before clamping.
    int32_t GetCurrentBoardIndex(bool isBonusBoard) const;
    // The bonus board entry of the world reached, for a list of count entries (count > 0).
    int32_t BonusBoardIndex(int32_t count) const;

private:
    std::shared_ptr<const BoardsSO> _boards;
    engine::Handle<engine::GameObject> _boardParent;
    std::shared_ptr<LevelProgressionData> _levelProgressionData;
    engine::Handle<engine::GameObject> _bonusBoardParent;
};

}  // namespace game
