/*
 * Queues pushed events until the next poll, which hands over the whole queue whatever the frame
 * number. The typed helpers all go through Push, so its filtering covers them too.
 */
#include "engine/input/ManualInputSource.h"

namespace engine {

void ManualInputSource::PushPointerDown(glm::vec2 position) { Push(InputEvent::PointerDown(position)); }
void ManualInputSource::PushPointerMove(glm::vec2 position) { Push(InputEvent::PointerMove(position)); }
void ManualInputSource::PushPointerUp(glm::vec2 position) { Push(InputEvent::PointerUp(position)); }
void ManualInputSource::PushKeyDown(Key key) { Push(InputEvent::KeyDown(key)); }
void ManualInputSource::PushKeyUp(Key key) { Push(InputEvent::KeyUp(key)); }
void ManualInputSource::PushText(std::string_view utf8) { Push(InputEvent::Text(std::string(utf8))); }

void ManualInputSource::Push(InputEvent event) {
    bool isKey = event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp;
    // Key::Count is only the enum's end marker, so it is dropped along with Unknown.
    if (isKey && (event.key == Key::Unknown || event.key == Key::Count)) return;
    if (event.type == InputEventType::Text && event.text.empty()) return;
    _pending.push_back(std::move(event));
}

void ManualInputSource::CollectEvents(uint64_t /*frame*/, std::vector<InputEvent>& events) {
    // Appends, because the list may already hold events from sources polled earlier; moving avoids
    // copying the text.
    for (InputEvent& event : _pending) events.push_back(std::move(event));
    _pending.clear();
}

}  // namespace engine
