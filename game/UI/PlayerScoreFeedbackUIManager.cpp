/*
 * Reacts to a scored ball of the player with text, particles, points and a strike indicator.
 * OnCreate notes where the text rests and hides the widgets; OnEnable subscribes, so Construct has
 * to come first. ShowScoreFeedback filters the event, finds the ball's position and passes it to
 * the helpers, each of which skips a part that is not there. The text and the points share
 * RiseAndFade, while the strike indicator is hidden by a delayed routine.
 */
#include "game/UI/PlayerScoreFeedbackUIManager.h"

#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/MatchContracts/IBall.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace game {
namespace {

// Shows the widget at `from` and lets it rise and fade out, then hides it; an earlier rise of
// the same widget stops. Without tweens in the world it just stays shown.
void RiseAndFade(engine::GameObject& widget, glm::vec2 from) {
    widget.SetActive(true);
    auto* rect = widget.GetComponent<engine::RectTransform>();
    auto* group = widget.GetComponent<engine::CanvasGroup>();
    // A widget without a canvas group gets one at its first rise and reuses it afterwards.
    if (!group) group = &widget.AddComponent<engine::CanvasGroup>();
    // The last fade left the alpha at 0. Without this the widget would stay invisible in a world
    // without tweens.
    group->SetAlpha(1.0f);
    if (rect) rect->SetAnchoredPosition(from);
    engine::TweenRunner* tweens = widget.GetWorld().GetSystem<engine::TweenRunner>();
    if (!tweens || !rect) return;
    // The earlier fade ends by hiding the widget; left running, it would hide the new feedback
    // partway through.
    tweens->KillTweensOf(*rect);
    tweens->KillTweensOf(*group);
    const float seconds = PlayerScoreFeedbackUIManager::FEEDBACK_SECONDS;
    // From a height of 100 the widget rises to 220, fast at first and slower towards the end.
    tweens
        ->FromTo<glm::vec2>([rect](const glm::vec2& value) { rect->SetAnchoredPosition(value); }, from,
                            from + glm::vec2(0.0f, PlayerScoreFeedbackUIManager::RISE_PIXELS), seconds)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(*rect);
    // The completion runs a second later, when the widget may be gone, so it keeps a handle and
    // looks the object up again.
    engine::Handle<engine::GameObject> handle = widget.GetHandle();
    // The fade lasts as long as the rise, so hiding the widget at its end cuts neither short.
    tweens->FromTo<float>([group](const float& value) { group->SetAlpha(value); }, 1.0f, 0.0f, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(*group)
        .OnComplete([handle] {
            if (engine::GameObject* object = handle.Get()) object->SetActive(false);
        });
}

}  // namespace

// The seed is fixed, so each instance draws its texts in the same order.
PlayerScoreFeedbackUIManager::PlayerScoreFeedbackUIManager(Parts parts)
    : _parts(std::move(parts)), _random(std::make_unique<engine::Random>(TEXT_SEED)) {
    // GetRandomFeedbackText indexes the list without a check, so an empty one is refused here.
    if (_parts.scoreFeedbackTexts.empty()) throw std::invalid_argument("the score feedback needs at least one text");
}

// Defined in this file because the unique_ptr needs the complete engine::Random to delete it, and
// the header only declares that type.
PlayerScoreFeedbackUIManager::~PlayerScoreFeedbackUIManager() = default;

void PlayerScoreFeedbackUIManager::OnCreate() {
    if (engine::GameObject* feedback = _parts.scoreFeedbackObject.Get()) {
        // Read once, before the first rise moves the text. Read at each score instead, it could
        // catch the text halfway up, and the start would creep higher with each quick hit.
        if (auto* rect = feedback->GetComponent<engine::RectTransform>())
            _feedbackRestingPosition = rect->AnchoredPosition();
        feedback->SetActive(false);
    }
    if (engine::GameObject* score = _parts.scoreObject.Get()) score->SetActive(false);
    if (engine::GameObject* strike = _parts.strikeEffectIndicator.Get()) strike->SetActive(false);
}

void PlayerScoreFeedbackUIManager::OnEnable() {
    _onScore = _eventAggregator->Subscribe<AnySourceScoredEvent, &PlayerScoreFeedbackUIManager::ShowScoreFeedback>(
        *this);
}

void PlayerScoreFeedbackUIManager::OnDisable() { _onScore.Reset(); }

void PlayerScoreFeedbackUIManager::ShowScoreFeedback(const ScoreArgs& args) {
    // The cast gives null for a null source and for a source that is not a competitor; both end
    // here.
    const auto* competitor = dynamic_cast<const Competitor*>(args.Source);
    if (!competitor || !competitor->IsPlayer() || args.Score <= 0) return;
    if (engine::GameObject* feedback = _parts.scoreFeedbackObject.Get()) {
        if (engine::Text* text = _parts.scoreFeedbackText.Get()) text->SetText(GetRandomFeedbackText());
        RiseAndFade(*feedback, _feedbackRestingPosition);
    }
    // An event without a ball places the particles and the points at the world origin.
    const glm::vec3 position = args.Ball ? args.Ball->SceneObject().GetTransform().Position() : glm::vec3(0.0f);
    PlayScoreParticles(position);
    ShowScoreText(args.Score, position);
    HandleStrikeEffect(args.HasStrikeEffect);
}

std::string PlayerScoreFeedbackUIManager::GetRandomFeedbackText() {
    const auto count = static_cast<int>(_parts.scoreFeedbackTexts.size());
    // The index stays in the list only if Range leaves out its upper bound: three texts need 0 to
    // 2.
    return _parts.scoreFeedbackTexts[static_cast<size_t>(_random->Range(0, count))];
}

void PlayerScoreFeedbackUIManager::PlayScoreParticles(const glm::vec3& position) {
    engine::ParticleBurst* particle = _parts.scoreParticle.Get();
    if (!particle) return;
    particle->GetTransform().SetPosition(position);
    particle->Play();
}

void PlayerScoreFeedbackUIManager::ShowScoreText(int32_t score, const glm::vec3& position) {
    engine::GameObject* object = _parts.scoreObject.Get();
    if (!object) return;
    if (engine::Text* text = _parts.scoreText.Get()) text->SetText(std::to_string(score));
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Starting point if there is no main camera: the points then rise from wherever the widget
    // stands.
    glm::vec2 from = rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
    auto* cameras = GetWorld().GetSystem<engine::CameraRegistry>();
    if (engine::Camera* camera = cameras ? cameras->GetMainCamera() : nullptr; camera && rect) {
        // The ball's place is known in screen coordinates, but RiseAndFade animates the anchored
        // position. Setting the one and reading back the other converts between them; the vec2
        // drops the depth.
        rect->SetPosition(glm::vec2(camera->WorldToScreenPoint(position)));
        from = rect->AnchoredPosition();
    }
    RiseAndFade(*object, from);
}

void PlayerScoreFeedbackUIManager::HandleStrikeEffect(bool hasStrikeEffect) {
    engine::GameObject* indicator = _parts.strikeEffectIndicator.Get();
    if (!indicator) return;
    indicator->SetActive(hasStrikeEffect);
    if (hasStrikeEffect) StartRoutine(HideStrikeIndicatorLater(), "PlayerScoreFeedbackUIManager.HideStrike");
}

engine::Task<void> PlayerScoreFeedbackUIManager::HideStrikeIndicatorLater() {
    co_await GetWorld().GetScheduler().Delay(STRIKE_SECONDS);
    // Looked up again after the wait, since the indicator may have been destroyed in the meantime.
    if (engine::GameObject* indicator = _parts.strikeEffectIndicator.Get()) indicator->SetActive(false);
}

}  // namespace game
