/*
 * The marker's active state is the only record of a lit cell: OnScore and Reset write it and IsLit
 * reads it back. A cell without a marker ignores both and counts as unlit.
 */
#include "game/UI/ScoreUIGrid.h"

#include "engine/scene/GameObject.h"

namespace game {

void ScoreUIGrid::OnScore() {
    if (engine::GameObject* marker = _activeObject.Get()) marker->SetActive(true);
}

void ScoreUIGrid::Reset() {
    if (engine::GameObject* marker = _activeObject.Get()) marker->SetActive(false);
}

bool ScoreUIGrid::IsLit() const {
    const engine::GameObject* marker = _activeObject.Get();
    return marker && marker->ActiveSelf();
}

}  // namespace game
