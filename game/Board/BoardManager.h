#pragma once

// Contract for the opponents' initialiser; the board owner completes this header.

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class BoardScorePointsContainer;
class ForceReferenceManager;

// Builds the board of the current level at every MainMenu entry, advances and saves the board
// index after a won level, and switches the alternate board in.
class BoardManager final : public engine::Component {
public:
    // The container of the board that opponents aim at (null before the first build).
    BoardScorePointsContainer* GetBoardScorePointsContainer() const;
    ForceReferenceManager* GetForceReferenceManager() const;
    int32_t CurrentBoardIndex() const;
    engine::GameObject* CurrentLevel() const;
};

}  // namespace game
