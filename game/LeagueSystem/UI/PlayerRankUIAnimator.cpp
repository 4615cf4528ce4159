/*
 * Places the player's widget on a row slot, either at once or with three tweens running side by
 * side: a scale pulse, a fade of the rows and a move. PlayAnimation chooses between the two and
 * hands the move to PlayerOrderTransform, which can also be called alone. Each tween has its own
 * handle, so a new redraw can stop the previous one before it starts another.
 */
#include "game/LeagueSystem/UI/PlayerRankUIAnimator.h"

#include "game/LeagueSystem/RankItem.h"
#include "game/LeagueSystem/UI/PlayerRankUIObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void PlayerRankUIAnimator::OnCreate() {
    if (engine::GameObject* blur = _parts.rankingBlurAnimation.Get()) blur->SetActive(false);
}

engine::RectTransform* PlayerRankUIAnimator::PlayerRect() const {
    PlayerRankUIObject* player = _parts.playerRankUIObject.Get();
    return player ? player->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// With six slots, order 9 shows in slot 5 and order -1 in slot 0. An empty slot list also gives 0,
// so callers still compare the result with the list size before indexing.
size_t PlayerRankUIAnimator::SlotOf(int32_t order) const {
    if (_parts.rankingTransforms.empty()) return 0;
    return std::min(static_cast<size_t>(std::max(order, 0)), _parts.rankingTransforms.size() - 1);
}

// Covers the pulse and the fade only; a move started directly through PlayerOrderTransform does
// not count.
bool PlayerRankUIAnimator::IsAnimating() const { return _pulse.IsActive() || _fade.IsActive(); }

void PlayerRankUIAnimator::PlaceAt(size_t slot) {
    engine::RectTransform* player = PlayerRect();
    engine::RectTransform* target = slot < _parts.rankingTransforms.size() ? _parts.rankingTransforms[slot].Get()
                                                                           : nullptr;
    if (player && target) player->SetPosition(target->Position());
}

void PlayerRankUIAnimator::PlayAnimation(const RankItem& item, bool animate) {
    engine::TweenRunner* tweens = GetWorld().GetSystem<engine::TweenRunner>();
    engine::RectTransform* player = PlayerRect();
    if (!animate || !tweens || !player) {
        // A move still running would overwrite the jump's position on its next step, so it is
        // killed first.
        _move.Kill();
        PlaceAt(SlotOf(item.order));
        return;
    }
    _pulse.Kill();
    _fade.Kill();
    // A pulse killed midway leaves the widget enlarged, so the scale returns to 1 before the next
    // pulse.
    player->SetLocalScale(glm::vec2(1.0f));
    // Two yoyo loops run 1 to 1.15 and back to 1, so the pulse takes 2 s while the move takes 1 s.
    _pulse = tweens
                 ->FromTo<glm::vec2>([player](const glm::vec2& scale) { player->SetLocalScale(scale); },
                                     glm::vec2(1.0f), glm::vec2(PULSE_SCALE), LEG_SECONDS)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetTarget(*player);
    if (engine::GameObject* blur = _parts.rankingBlurAnimation.Get()) blur->SetActive(true);
    if (engine::CanvasGroup* group = _parts.topRanking.Get()) {
        group->SetAlpha(1.0f);
        // The callback holds a handle and resolves it when the fade ends, 2 s later, rather than
        // keeping a raw pointer.
        engine::Handle<engine::GameObject> blur = _parts.rankingBlurAnimation;
        _fade = tweens->FromTo<float>([group](const float& alpha) { group->SetAlpha(alpha); }, 1.0f, 0.0f, LEG_SECONDS)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetTarget(*group)
                    .OnComplete([blur] {
                        if (engine::GameObject* object = blur.Get()) object->SetActive(false);
                    });
    }
    PlayerOrderTransform(item.order);
}

void PlayerRankUIAnimator::PlayerOrderTransform(int32_t order) {
    engine::TweenRunner* tweens = GetWorld().GetSystem<engine::TweenRunner>();
    engine::RectTransform* player = PlayerRect();
    const size_t slot = SlotOf(order);
    engine::RectTransform* target = slot < _parts.rankingTransforms.size() ? _parts.rankingTransforms[slot].Get()
                                                                           : nullptr;
    _move.Kill();
    if (!player || !target) return;
    if (!tweens) return PlaceAt(slot);
    // The move starts from the widget's present position, so an order change in mid-move continues
    // from there without a jump.
    _move = tweens
                ->FromTo<glm::vec2>([player](const glm::vec2& at) { player->SetPosition(at); }, player->Position(),
                                    target->Position(), LEG_SECONDS)
                .SetEase(engine::Ease::InOutSine)
                .SetTarget(*player);
}

}  // namespace game
