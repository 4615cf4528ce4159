#pragma once

#include "game/UI/BaseButton.h"

#include "engine/scene/Handle.h"

namespace game {

class ScrollSnap;

// The next or the previous button of the shop's page list.
class ShopPageStepButton final : public BaseButton {
public:
    enum class Direction { Previous, Next };

    ShopPageStepButton(engine::Handle<ScrollSnap> scrollSnap, Direction direction)
        : _scrollSnap(scrollSnap), _direction(direction) {}
    void OnClick() override;

private:
    engine::Handle<ScrollSnap> _scrollSnap;
    Direction _direction;
};

}  // namespace game
