/*
 * Builds the player's scene by hand and gives the tests raw pointers to its components. The
 * constructor creates the objects, wires them through handles, builds a scope over the fixture's
 * own services and only then activates the scene with that scope's resolver. A test then calls
 * SetUpPlayer, EnterMainMenu and StartMatch in that order, and plays by swiping and stepping
 * frames. Throws go in as pointer input, results go in through Report on the current ball, and the
 * outcome is read from the player, the referee or the scene. Time passes only through Frame, so a
 * test decides exactly how many steps run.
 */
#pragma once

#include "tests/game/Ball/TestThrowSetup.h"
#include "tests/game/Competitor/TestCompetitor.h"
#include "tests/game/Player/FakeScoreManager.h"

#include "game/Area/BallBackCollider.h"
#include "game/Ball/Ball.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/InputUtils/InputProvider.h"
#include "game/InputUtils/PlayerInputHandler.h"
#include "game/Player/BallSkinHandler.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerSkinHandler.h"
#include "game/Query/QueryService.h"

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFactory.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace game::test {

// The player as the in-game scene sets it up, in a real engine with a flat floor: camera behind
// the player looking up +z, the input provider, the back trigger, the ball factory and the
// player's initialiser, injected from a scope with a fake referee. Frames are 1/60 s.
class PlayerFixture {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    // Local offset of the BallPosition object; the player is placed at the origin.
    static constexpr glm::vec3 BALL_POSITION{0.0f, 0.2f, 0.5f};

    // Makes the referee the scene registers as IScoreManager; the fake one when not given.
    using RefereeFactory = std::function<IScoreManager&(engine::Scene&)>;

    // The default member initialisers have already created the engine and the scene when this body
    // runs, so makeReferee can work on the scene at once. An empty function converts to false,
    // which selects the fake referee.
    explicit PlayerFixture(float screenHeight = engine::LogicalScreen::HEIGHT, RefereeFactory makeReferee = {})
        : _fakeReferee(!makeReferee) {
        // The factory runs before activation, so components it adds to the scene are activated
        // together with the rest.
        IScoreManager& matchReferee = makeReferee ? makeReferee(scene) : referee;

        AddTestCameraAndFloor(scene);

        InputProvider& provider = scene.CreateObject("Input").AddComponent<InputProvider>();
        backCollider = &scene.CreateObject("BackCollider").AddComponent<BallBackCollider>();

        engine::GameObject& playerObject = scene.CreateObject("Player");
        // The player stays inactive through the whole constructor, scene activation included; the
        // fixture does not switch it on itself.
        playerObject.SetActive(false);
        playerObject.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        engine::GameObject& character = playerObject.CreateChild("Character");
        animator = &character.AddComponent<engine::Animator>();
        engine::GameObject& ballInHand = character.CreateChild("BallInHand");
        engine::GameObject& strikeEffect = character.CreateChild("StrikeEffect");
        strikeEffect.SetActive(false);
        CharacterDataContainer& characterData = character.AddComponent<CharacterDataContainer>(
            engine::Handle<engine::Animator>(animator), ballInHand.GetHandle(), strikeEffect.GetHandle());
        engine::GameObject& ballPosition = playerObject.CreateChild("BallPosition");
        ballPosition.GetTransform().SetLocalPosition(BALL_POSITION);

        hand = &playerObject.AddComponent<PlayerBallInHandProvider>();
        skinHandler = &playerObject.AddComponent<PlayerSkinHandler>(
            playerObject.GetHandle(), engine::Handle<CharacterDataContainer>(&characterData));
        ballSkinHandler = &playerObject.AddComponent<BallSkinHandler>();
        // The animator handle is left empty on purpose of the wiring: the controller starts
        // without one, while the character's animator is reachable through CharacterDataContainer.
        controller = &playerObject.AddComponent<PlayerController>(
            engine::Handle<InputProvider>(&provider), engine::Handle<BallBackCollider>(backCollider),
            ballPosition.GetHandle(), engine::Handle<engine::Animator>(),
            engine::Handle<PlayerBallInHandProvider>(hand));
        controller->SetScreenHeight(screenHeight);
        player = &playerObject.AddComponent<Player>(engine::Handle<PlayerController>(controller),
                                                    engine::Handle<PlayerBallInHandProvider>(hand),
                                                    engine::Handle<PlayerSkinHandler>(skinHandler));

        // The initialisers sit on an active object of their own, because the player's object is
        // still inactive when the scene is activated.
        engine::GameObject& initializers = scene.CreateObject("Initializers");
        ballInitializer = &initializers.AddComponent<BallInitializer>(TestBallTemplate());
        initializer = &initializers.AddComponent<PlayerInitializer>(engine::Handle<Player>(player),
                                                                    engine::Handle<BallInitializer>(ballInitializer),
                                                                    engine::Handle<BallSkinHandler>(ballSkinHandler));

        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(engine.GetScheduler()).AsSelf();
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(flow).AsSelf();
        // The variable's type is IScoreManager&, so AsSelf registers the fake referee and a
        // supplied one alike under the interface.
        builder.RegisterInstance(matchReferee).AsSelf();
        // A factory rather than an instance, because the template factory needs the resolver,
        // which does not exist until the scope is built.
        builder
            .RegisterFactory<engine::TemplateFactory>([this](engine::di::Resolver& resolver) {
                return std::make_unique<engine::TemplateFactory>(resolver, scene);
            })
            .AsSelf();
        scope = builder.Build();
        // This comes last: by now the objects exist and the scope can resolve what they ask for.
        engine.GetWorld().ActivateScene(scene, &scope->GetResolver());
    }

    // Static because it is called while the fixture's members are still being initialised.
    // Settings other than the background thread keep their defaults.
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.backgroundThread = false;
        return settings;
    }

    void Frame() { engine.Step(FRAME); }
    void RunFor(double seconds) {
        // The small margin absorbs rounding in the summed frames. For 0.2 s, twelve frames may add
        // up to a hair under 0.2, and without the margin a thirteenth would run. A part of a frame
        // counts as a whole one, and zero seconds runs none.
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME) Frame();
    }

    // The player's set-up, the first main menu, then a match.
    void SetUpPlayer() { initializer->Initialize(); }
    void EnterMainMenu() { flow.Fsm().ChangeState(GameStateType::MainMenu); }
    // The real referee announces the level start itself at Gameplay entry.
    void StartMatch() {
        flow.Fsm().ChangeState(GameStateType::Gameplay);
        if (_fakeReferee) events.Publish<LevelStartEvent>({});
    }

    // Each pointer phase gets its own frame, so press, move and release are not merged into one
    // update. A swipe therefore takes three frames, 0.05 s.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        pointer.PushPointerDown(from);
        Frame();
        pointer.PushPointerMove(to);
        Frame();
        pointer.PushPointerUp(to);
        Frame();
    }
    // With the default length the pointer goes from y 400 to y 800 at a constant x of 540, so the
    // swipe has no sideways part.
    void SwipeUp(float length = 400.0f) { Swipe({540.0f, 400.0f}, {540.0f, 400.0f + length}); }
    // An accepted swipe, then the launch after the throw delay.
    void ThrowAndWait(float length = 400.0f) {
        SwipeUp(length);
        // Twelve more frames after the three of the swipe.
        RunFor(0.2);
    }

    // Balls that exist (and are not being destroyed), thrown or waiting.
    std::vector<Ball*> Balls() const {
        std::vector<Ball*> alive;
        // A ball marked for destruction can still be found in the scene, so it is filtered out
        // here.
        for (Ball* ball : scene.FindComponents<Ball>())
            if (!ball->GetGameObject().IsDestroyPending()) alive.push_back(ball);
        return alive;
    }
    Ball* CurrentBall() const { return player->CurrentBall(); }
    // Ends the current ball with a result, as a hole would, and lets the frame finish.
    void Report(int32_t points) {
        // Needs a current ball, so call it only once the main menu or a throw has left the player
        // with one.
        CurrentBall()->OnScore(points);
        Frame();
    }

    // The services outlive the engine, whose teardown still reaches the components.
    EventAggregator events;
    QueryService queries;
    GameFlow flow;
    FakeScoreManager referee;
    // The pointer source and the scene below are references taken from the engine, so the engine
    // has to be declared before them.
    engine::Engine engine{Settings()};
    engine::ManualInputSource& pointer = engine.GetInput().AddSource(std::make_unique<engine::ManualInputSource>());
    engine::Scene& scene = engine.GetWorld().CreateScene("Test");
    // Kept as a member because activation receives only a pointer to its resolver.
    std::unique_ptr<engine::di::Scope> scope;

    // These pointers do not own anything; the scene's objects hold the components. The animator is
    // that of the character built in the constructor and does not follow a later change of skin.
    engine::Animator* animator = nullptr;
    BallBackCollider* backCollider = nullptr;
    PlayerBallInHandProvider* hand = nullptr;
    PlayerSkinHandler* skinHandler = nullptr;
    BallSkinHandler* ballSkinHandler = nullptr;
    PlayerController* controller = nullptr;
    Player* player = nullptr;
    BallInitializer* ballInitializer = nullptr;
    PlayerInitializer* initializer = nullptr;

private:
    bool _fakeReferee;
};

}  // namespace game::test
