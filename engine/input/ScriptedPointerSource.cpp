/*
 * Plays back pointer actions scheduled by frame number. Tap and Swipe expand into single entries,
 * Add keeps the list sorted by frame, and CollectEvents relies on that order to deliver and remove
 * the due entries from the front.
 */
#include "engine/input/ScriptedPointerSource.h"

#include <algorithm>

namespace engine {

void ScriptedPointerSource::Add(PointerScriptEntry entry) {
    // upper_bound lands after entries of the same frame: adding frame 3 to 1, 3, 3, 5 inserts just
    // before the 5.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.frame,
                               [](uint64_t frame, const PointerScriptEntry& e) { return frame < e.frame; });
    _entries.insert(at, entry);
}

void ScriptedPointerSource::Tap(uint64_t frame, glm::vec2 position) {
    Press(frame, position);
    Release(frame + 1, position);
}

void ScriptedPointerSource::Swipe(uint64_t startFrame, glm::vec2 from, glm::vec2 to, int frames) {
    frames = std::max(frames, 1);
    Press(startFrame, from);
    // Starts at 1 and stops before frames, since press and release cover the ends. Start frame 10
    // with 4 frames gives a press at 10, moves at 11, 12 and 13 at a quarter, half and three
    // quarters of the way, and the release at 14.
    for (int i = 1; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(startFrame + static_cast<uint64_t>(i), from + (to - from) * t);
    }
    Release(startFrame + static_cast<uint64_t>(frames), to);
}

void ScriptedPointerSource::CollectEvents(uint64_t frame, std::vector<InputEvent>& events) {
    size_t due = 0;
    while (due < _entries.size() && _entries[due].frame <= frame) {
        const PointerScriptEntry& entry = _entries[due++];
        switch (entry.action) {
            case PointerAction::Press:
                events.push_back(InputEvent::PointerDown(entry.position));
                break;
            case PointerAction::Move:
                events.push_back(InputEvent::PointerMove(entry.position));
                break;
            case PointerAction::Release:
                events.push_back(InputEvent::PointerUp(entry.position));
                break;
        }
    }
    _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace engine
