#pragma once

#include "game/Snap/Snap.h"

#include "engine/ui/PointerEvents.h"

namespace game {

// The snapping list the player drags: placed beside the scroll view that moves the panel, it
// learns when a drag begins and ends. The end of a drag picks the item closest to the centre
// marker; a move to an index (the next and previous buttons) picks that one; either way the
// panel then eases to it each frame until a frame's step is small. A drag stops the easing.
// The previous button is hidden on the first item and the next button on the last.
class ScrollSnap final : public Snap, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float DEFAULT_LERP_SPEED = 8.0f;
    // A frame's step shorter than this (its squared length below 0.01) ends the easing.
    static constexpr float STOP_STEP_SQUARED = 0.01f;

    // The scene's optional buttons.
    struct Buttons {
        engine::Handle<engine::GameObject> previous;
        engine::Handle<engine::GameObject> next;
    };

    ScrollSnap(Settings settings, Buttons buttons = {}, float lerpSpeed = DEFAULT_LERP_SPEED);

    // Measures again and updates the buttons, as at start.
    void Setup();

    void MoveToIndex(int32_t index) override;
    void MoveToNextIndex() override;
    void MoveToPreviousIndex() override;
    void MoveDirectlyToIndex(int32_t index) override;

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    bool IsDragging() const { return _isDragging; }
    bool IsEasing() const { return _active; }

    void Start() override { Setup(); }
    void Update() override;

private:
    void StartEasing();
    void SetNextPreviousButtonStatus();

    engine::Handle<engine::GameObject> _previousButtonGO;
    engine::Handle<engine::GameObject> _nextButtonGO;
    float _lerpSpeed;
    bool _isDragging = false;
    bool _active = false;
};

}  // namespace game
