/*
 * Rolls simulated balls up a lane and board built as plain physics and reports how each one ended.
 * The constructor puts a callback on every trigger, and these callbacks share one Probes record,
 * which a throw resets, fills and copies out. The throw loop advances the world frame by frame and
 * adds the endings no trigger can detect: standing still, running out of time, and coming back
 * down when asked. Whichever ending is recorded first stands, so only one ball can be in play at a
 * time.
 */
#include "ThrowRig.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace game::test {

// Calls back when anything enters its object's trigger.
class TriggerProbe final : public engine::Component {
public:
    explicit TriggerProbe(std::function<void(engine::GameObject&)> onEnter) : _onEnter(std::move(onEnter)) {}
    void OnTriggerEnter(engine::GameObject& other) override { _onEnter(other); }

private:
    std::function<void(engine::GameObject&)> _onEnter;
};

// The state of the current throw, shared by the trigger callbacks and the loop in ThrowFrom. While
// ball is null no trigger counts, because the callbacks compare the entering object with it.
struct ThrowRig::Probes {
    engine::GameObject* ball = nullptr;
    bool ended = false;
    int backPasses = 0;
    ThrowOutcome outcome;

    // Later calls change nothing. One frame can touch two triggers, or hit a trigger just as the
    // time runs out, and the result must stay the earlier one.
    void End(ThrowOutcome::Kind kind, int index) {
        if (ended) return;
        ended = true;
        outcome.kind = kind;
        outcome.index = index;
    }
};

std::string ThrowOutcome::Describe() const {
    // Indexed by the value of Kind, so the order must match the enum. Endings without a hole or
    // coin print their index too, as in "fall -1 after 1.50s".
    static const char* NAMES[] = {"hole", "coin", "fall", "roll-back", "stall", "timeout"};
    return fmt::format("{} {} after {:.2f}s, apex ({:.2f}, {:.2f}, {:.2f})", NAMES[static_cast<int>(kind)], index,
                       seconds, apex.x, apex.y, apex.z);
}

ThrowRig::ThrowRig(const IngameTuning& tuning, const BoardData& layout) : _tuning(tuning) {
    _scene = &_world.CreateScene("Rig");
    _world.ActivateScene(*_scene, nullptr);
    _physics = &_world.AddSystem(std::make_unique<engine::PhysicsWorld>(_world));
    _tweens = &_world.AddSystem(std::make_unique<engine::TweenRunner>());
    auto probes = std::make_unique<Probes>();
    _probes = probes.get();

    engine::GameObject& lane = _scene->CreateObject("Lane");
    _lane = LaneGeometry::Build(lane, _tuning);
    engine::GameObject& board = _scene->CreateObject("Board");
    board.GetTransform().SetPosition(BoardOrigin());
    _board = BoardGeometry::Build(board, _tuning, layout);

    // A plain pointer is captured because the unique_ptr is moved into the Holder further down.
    // That move leaves the Probes object at the same address, so the callbacks stay valid.
    Probes* shared = _probes;
    auto watch = [shared](engine::GameObject& object, std::function<void(Probes&)> reaction) {
        object.AddComponent<TriggerProbe>([shared, reaction](engine::GameObject& other) {
            // Obstacles and other bodies may enter the triggers as well; only the ball in play may
            // end the throw.
            if (&other == shared->ball) reaction(*shared);
        });
    };
    for (size_t i = 0; i < _board.holes.size(); ++i)
        watch(*_board.holes[i].trigger, [i](Probes& p) { p.End(ThrowOutcome::Kind::Hole, static_cast<int>(i)); });
    for (size_t i = 0; i < _board.coins.size(); ++i)
        watch(*_board.coins[i].trigger, [i](Probes& p) { p.End(ThrowOutcome::Kind::Coin, static_cast<int>(i)); });
    for (engine::GameObject* fall : _board.fallTriggers)
        watch(*fall, [](Probes& p) { p.End(ThrowOutcome::Kind::Fall, -1); });
    for (engine::GameObject* fall : _lane.fallTriggers)
        watch(*fall, [](Probes& p) { p.End(ThrowOutcome::Kind::Fall, -1); });
    watch(*_lane.backTrigger, [](Probes& p) {
        // The first pass is let through and only the second ends the throw. The count restarts
        // with each throw.
        if (++p.backPasses == 2) p.End(ThrowOutcome::Kind::RollBack, -1);
    });
    // The probes' state lives as long as the lane object.
    struct Holder final : engine::Component {
        explicit Holder(std::unique_ptr<Probes> probes) : owned(std::move(probes)) {}
        std::unique_ptr<Probes> owned;
    };
    lane.AddComponent<Holder>(std::move(probes));
    Frame();
}

ThrowRig::~ThrowRig() = default;

glm::vec3 ThrowRig::HolePosition(int hole) const {
    // The index must be that of an existing hole; the -1 that means "no hole" elsewhere is not
    // accepted here.
    return _board.holes[static_cast<size_t>(hole)].root->GetTransform().Position();
}

void ThrowRig::Frame() {
    constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // Time moves first because the physics and the tweens both read its delta. Destroyed objects
    // are flushed last, so they remain in the world for the rest of the frame in which they were
    // destroyed.
    _time.Advance(FRAME_SECONDS);
    _physics->Step(_time.DeltaTime());
    _world.UpdateComponents();
    _scheduler.Tick();
    _tweens->Tick(_time.DeltaTime());
    _world.FlushDestroyed();
}

engine::GameObject& ThrowRig::Place(const engine::Prefab& prefab, const glm::vec3& position,
                                    const glm::quat& rotation) {
    engine::GameObject& object = _scene->Instantiate(prefab, position, rotation);
    // Placing or removing an object costs one frame, so the rig's clock and any running tweens
    // move on by 1/60 s.
    Frame();
    return object;
}

void ThrowRig::Remove(engine::GameObject& object) {
    _world.Destroy(object);
    Frame();
}

ThrowOutcome ThrowRig::Throw(int laneSide, const glm::vec3& target, float speed, bool stopAtApex) {
    const glm::vec3 start = LaneGeometry::BallWaitPosition(_tuning, laneSide);
    return ThrowFrom(start, target - start, speed, stopAtApex);
}

ThrowOutcome ThrowRig::ThrowFrom(const glm::vec3& start, const glm::vec3& direction, float speed, bool stopAtApex) {
    constexpr float STALL_SPEED = 0.15f;
    constexpr float STALL_SECONDS = 2.0f;
    constexpr float LIFETIME_SECONDS = 8.0f;
    constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    constexpr float APEX_DROP = 0.2f;  // metres below the highest point

    engine::GameObject& ball = _scene->CreateObject("Ball");
    ball.GetTransform().SetPosition(start);
    ball.AddComponent<engine::SphereCollider>(_tuning.ball.radius).SetMaterial(_tuning.ball.material);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(_tuning.ball.mass);
    body.SetLinearDamping(_tuning.ball.linearDamping);
    body.SetAngularDamping(_tuning.ball.angularDamping);
    body.SetDrag(_tuning.ball.drag);
    body.SetContinuousCollision(true);
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    // Height is dropped before normalising, so the ball starts level and at full speed whatever
    // the target's height: direction (3, 5, 4) at speed 10 gives velocity (6, 0, 8). A direction
    // with no horizontal part falls back to +z, toward the board.
    flat = glm::length(flat) > 1e-5f ? glm::normalize(flat) : glm::vec3(0.0f, 0.0f, 1.0f);
    body.SetLinearVelocity(flat * speed);

    *_probes = Probes{};
    // Set after the reset, which would clear it, and before the first frame, so that no trigger
    // entry is missed.
    _probes->ball = &ball;
    _probes->outcome.apex = start;
    float slow = 0.0f;
    float elapsed = 0.0f;
    while (!_probes->ended) {
        Frame();
        elapsed += FRAME_SECONDS;
        const glm::vec3 position = ball.GetTransform().Position();
        if (onFrame) onFrame(position, body.LinearVelocity());
        if (position.y > _probes->outcome.apex.y) _probes->outcome.apex = position;
        // Only an unbroken slow spell counts, about 120 frames in a row; a single faster frame
        // starts it again from zero.
        slow = body.Speed() < STALL_SPEED ? slow + FRAME_SECONDS : 0.0f;
        if (slow >= STALL_SECONDS) _probes->End(ThrowOutcome::Kind::Stall, -1);
        const bool onBoard = position.z > BoardOrigin().z;
        // Coming back down, not a hop: a ball bumped at the foot of the board drops a few centimetres.
        const bool descending = position.y < _probes->outcome.apex.y - APEX_DROP;
        // With an apex of 1.50 m the run stops once the ball is below 1.30 m, and only beyond the
        // lane's end.
        if (stopAtApex && onBoard && descending) _probes->End(ThrowOutcome::Kind::Timeout, -1);
        if (elapsed >= LIFETIME_SECONDS) _probes->End(ThrowOutcome::Kind::Timeout, -1);
    }
    _probes->outcome.seconds = elapsed;
    ThrowOutcome outcome = _probes->outcome;
    // Cleared before the closing frame, whose physics step still runs ahead of the flush that
    // removes the ball.
    _probes->ball = nullptr;
    _world.Destroy(ball);
    Frame();
    return outcome;
}

}  // namespace game::test
