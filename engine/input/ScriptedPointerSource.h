#pragma once

#include "engine/input/IInputSource.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class PointerAction { Press, Move, Release };

struct PointerScriptEntry {
    uint64_t frame = 0;  // Time::FrameCount of the frame that sees it (1 is the first frame)
    PointerAction action = PointerAction::Move;
    glm::vec2 position{0.0f};  // logical screen pixels
};

// A pointer played from a script, for headless runs and tests. Entries of one frame are
// delivered in the order they were added; an entry whose frame has already passed is delivered
// at the next poll, so nothing is lost.
class ScriptedPointerSource final : public IInputSource {
public:
    void Add(PointerScriptEntry entry);
    void Press(uint64_t frame, glm::vec2 position) { Add({frame, PointerAction::Press, position}); }
    void Move(uint64_t frame, glm::vec2 position) { Add({frame, PointerAction::Move, position}); }
    void Release(uint64_t frame, glm::vec2 position) { Add({frame, PointerAction::Release, position}); }

    // Press at `frame`, release at frame + 1, both at position.
    void Tap(uint64_t frame, glm::vec2 position);
    // Press at startFrame on `from`; one move per following frame along the straight line; the
    // release on `to` at startFrame + frames (frames below 1 count as 1).
    void Swipe(uint64_t startFrame, glm::vec2 from, glm::vec2 to, int frames);

    // Entries not yet delivered, in delivery order.
    const std::vector<PointerScriptEntry>& Pending() const { return _entries; }
    bool IsFinished() const { return _entries.empty(); }

    void CollectEvents(uint64_t frame, std::vector<InputEvent>& events) override;

private:
    std::vector<PointerScriptEntry> _entries;  // sorted by frame, stable
};

}  // namespace engine
