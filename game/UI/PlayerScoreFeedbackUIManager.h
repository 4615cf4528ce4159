#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleBurst;
class Random;
class Text;
}  // namespace engine

namespace game {

class IEventAggregator;
struct ScoreArgs;

// Feedback on each of the player's scoring balls (an opponent's result or a ball worth 0 shows
// nothing): an encouraging text drawn from the list, a particle burst at the ball, the points
// over the ball on the main camera's screen, and the strike indicator for STRIKE_SECONDS when the
// result was doubled (hidden at once when not). The text and the points rise and fade out within
// FEEDBACK_SECONDS. Listens while enabled.
class PlayerScoreFeedbackUIManager final : public engine::Component {
public:
    static constexpr float STRIKE_SECONDS = 2.0f;    // game time
    static constexpr float FEEDBACK_SECONDS = 1.0f;  // game time
    static constexpr float RISE_PIXELS = 120.0f;
    static constexpr uint64_t TEXT_SEED = 0x5c04ef33dULL;

    struct Parts {
        std::vector<std::string> scoreFeedbackTexts;  // not empty
        engine::Handle<engine::GameObject> scoreFeedbackObject;
        engine::Handle<engine::GameObject> scoreObject;
        engine::Handle<engine::Text> scoreFeedbackText;
        engine::Handle<engine::Text> scoreText;
        engine::Handle<engine::ParticleBurst> scoreParticle;
        engine::Handle<engine::GameObject> strikeEffectIndicator;
    };

    // Throws std::invalid_argument for an empty text list.
    explicit PlayerScoreFeedbackUIManager(Parts parts);
    ~PlayerScoreFeedbackUIManager() override;

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowScoreFeedback(const ScoreArgs& args);

private:
    std::string GetRandomFeedbackText();
    void PlayScoreParticles(const glm::vec3& position);
    void ShowScoreText(int32_t score, const glm::vec3& position);
    void HandleStrikeEffect(bool hasStrikeEffect);
    engine::Task<void> HideStrikeIndicatorLater();

    Parts _parts;
    IEventAggregator* _eventAggregator = nullptr;
    // Its own source: the texts drawn never change what the match draws.
    std::unique_ptr<engine::Random> _random;
    glm::vec2 _feedbackRestingPosition{0.0f};  // where the text starts each rise
    engine::Subscription _onScore;             // while enabled
};

}  // namespace game
