#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How an object shows a trigger: a short bump of its local scale and rotation that rises and
// falls back to rest over durationSeconds.
struct AnimatorReaction {
    float durationSeconds = 0.3f;  // 0: no visible reaction
    float scalePunch = 0.1f;       // peak extra scale, as a fraction of the scale (0.1: 110 %)
    glm::vec3 tiltDegrees{0.0f};   // peak extra local rotation, Euler degrees
};

// Takes named animation triggers and parameters, records them, and plays a simple visible
// reaction on its own object in game time. The reaction bumps the local scale and rotation
// and puts back exactly what it found; a scale or rotation that someone else sets meanwhile
// becomes the pose it returns to. Best on a model object that the game does not scale or turn
// every frame.
class Animator final : public Component {
public:
    // Records the trigger; while active and enabled, starts its reaction (replacing one that
    // is playing).
    void SetTrigger(std::string_view name);
    // The recent triggers, oldest first: at most TRIGGER_HISTORY_LIMIT, the older half dropped
    // when it fills, so a long session keeps a bounded record.
    const std::vector<std::string>& TriggerHistory() const { return _history; }
    static constexpr size_t TRIGGER_HISTORY_LIMIT = 32;
    // Empty when there was none.
    std::string_view LastTrigger() const;
    void ClearTriggerHistory() { _history.clear(); }

    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    // false when never set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    // 0 when never set.
    float GetFloat(std::string_view name) const;

    // The reaction for one trigger name; others use the default reaction.
    void SetReaction(std::string_view trigger, const AnimatorReaction& reaction);
    void SetDefaultReaction(const AnimatorReaction& reaction) { _defaultReaction = reaction; }
    bool IsReacting() const { return _playing; }

    void Update() override;
    void OnDisable() override;

private:
    void ApplyPose(float weight);
    void EndReaction();

    std::vector<std::string> _history;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, AnimatorReaction, std::less<>> _reactions;
    AnimatorReaction _defaultReaction;

    AnimatorReaction _current;
    bool _playing = false;
    float _elapsedSeconds = 0.0f;
    // Rest pose under the reaction, and what the reaction last wrote (to notice others' changes).
    glm::vec3 _restScale{1.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _writtenScale{1.0f};
    glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
