#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class PlayerRankUIObject;
class RankItem;

// Moves the ranking panel's player widget to the slot of the player's place (the last slot for
// every place below it) and, for an animated redraw, pulses it while the top group fades out and
// back in.
class PlayerRankUIAnimator final : public engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float LEG_SECONDS = 1.0f;  // each leg of the pulse, the fade and the move

    struct Parts {
        engine::Handle<engine::CanvasGroup> topRanking;                        // faded while animating
        std::vector<engine::Handle<engine::RectTransform>> rankingTransforms;  // slot i: row widget i
        engine::Handle<engine::GameObject> rankingBlurAnimation;               // shown while animating
        engine::Handle<PlayerRankUIObject> playerRankUIObject;
    };

    explicit PlayerRankUIAnimator(Parts parts) : _parts(std::move(parts)) {}

    void OnCreate() override;

    // animate: pulse, fade and a 1 s move to the slot; otherwise the widget jumps to the slot.
    void PlayAnimation(const RankItem& item, bool animate);
    // Moves the player widget to the slot of `order` in LEG_SECONDS.
    void PlayerOrderTransform(int32_t order);

    // The slot a place shows in.
    size_t SlotOf(int32_t order) const;
    bool IsAnimating() const;

private:
    engine::RectTransform* PlayerRect() const;
    void PlaceAt(size_t slot);

    Parts _parts;
    engine::TweenHandle _pulse;
    engine::TweenHandle _fade;
    engine::TweenHandle _move;
};

}  // namespace game
