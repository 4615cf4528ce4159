#pragma once

#include "engine/input/IInputSource.h"

#include <string_view>

namespace engine {

// Events pushed by hand (tests) or by the desktop window from its event loop: everything pushed
// since the previous frame is delivered at the next Input::BeginFrame, in push order.
class ManualInputSource final : public IInputSource {
public:
    // Positions in logical screen pixels.
    void PushPointerDown(glm::vec2 position);
    void PushPointerMove(glm::vec2 position);
    void PushPointerUp(glm::vec2 position);
    // Key::Unknown is ignored.
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);
    // UTF-8 text typed; empty text is ignored.
    void PushText(std::string_view utf8);
    void Push(InputEvent event);

    size_t PendingCount() const { return _pending.size(); }

    void CollectEvents(uint64_t frame, std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> _pending;
};

}  // namespace engine
