#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::di {
namespace {

std::vector<std::string>* g_events = nullptr;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
public:
    Greeter() { ++instances; }
    std::string Greet() const override { return "hello"; }
    static inline int instances = 0;
};

class Speaker {
public:
    void Construct(IGreeter& greeter) { _greeter = &greeter; }
    std::string Speak() const { return _greeter->Greet() + "!"; }

private:
    IGreeter* _greeter = nullptr;
};

class FirstInit : public IInitializable {
public:
    void Initialize() override { g_events->push_back("first"); }
};

class SecondInit : public IInitializable {
public:
    void Construct(Speaker& speaker) { _speaker = &speaker; }
    void Initialize() override { g_events->push_back("second:" + _speaker->Speak()); }

private:
    Speaker* _speaker = nullptr;
};

class NeedsResolver {
public:
    explicit NeedsResolver(Resolver& resolver) : resolver(&resolver) {}
    Resolver* resolver;
};

// Greets when a greeter is registered; the speaker it needs is required.
class OptionalGreeting {
public:
    void Construct(IGreeter* greeter, Speaker& speaker) {
        this->greeter = greeter;
        this->speaker = &speaker;
    }
    IGreeter* greeter = nullptr;
    Speaker* speaker = nullptr;
};

class CycleA;
class CycleB {
public:
    void Construct(CycleA&) {}
};
class CycleA {
public:
    void Construct(CycleB&) {}
};

// Records its destruction; the dependent one uses its dependency while being destroyed.
class Dependency {
public:
    ~Dependency() { g_events->push_back("~Dependency"); }
    bool alive = true;
};

class Dependent {
public:
    void Construct(Dependency& dependency) { _dependency = &dependency; }
    ~Dependent() { g_events->push_back(_dependency->alive ? "~Dependent" : "~Dependent after its dependency"); }

private:
    Dependency* _dependency = nullptr;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        Greeter::instances = 0;
    }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
};

TEST_F(ContainerTest, SingletonsAreReleasedInReverseCreationOrder) {
    ScopeBuilder builder("Root");
    builder.Register<Dependency>();  // registered first, created first by the dependent
    builder.Register<Dependent>();
    {
        std::unique_ptr<Scope> scope = builder.Build();
        scope->Resolve<Dependent>();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"~Dependent", "~Dependency"}));
}

TEST_F(ContainerTest, SingletonIsCreatedLazilyOnceAndResolvesOnlyAsExposedTypes) {
    ScopeBuilder builder("root");
    builder.Register<Greeter>().As<IGreeter>();
    auto scope = builder.Build();
    EXPECT_EQ(Greeter::instances, 0);

    IGreeter& first = scope->Resolve<IGreeter>();
    IGreeter& second = scope->Resolve<IGreeter>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Greeter::instances, 1);
    EXPECT_EQ(scope->TryResolve<Greeter>(), nullptr);
}

TEST_F(ContainerTest, ChildScopeFallsBackToParentAndInjectsConstruct) {
    ScopeBuilder rootBuilder("root");
    rootBuilder.Register<Greeter>().As<IGreeter>();
    auto root = rootBuilder.Build();

    ScopeBuilder childBuilder("child");
    childBuilder.Register<Speaker>();
    auto child = childBuilder.Build(root.get());

    EXPECT_EQ(child->Resolve<Speaker>().Speak(), "hello!");
    EXPECT_EQ(&child->Resolve<IGreeter>(), &root->Resolve<IGreeter>());
    EXPECT_EQ(root->TryResolve<Speaker>(), nullptr);
}

TEST_F(ContainerTest, InitializeRunsInRegistrationOrderAfterBuild) {
    ScopeBuilder builder("root");
    builder.Register<Greeter>().As<IGreeter>();
    builder.Register<SecondInit>().AsSelf().As<IInitializable>();
    builder.Register<Speaker>();
    builder.Register<FirstInit>().AsSelf();
    auto scope = builder.Build();
    EXPECT_EQ(events, (std::vector<std::string>{"second:hello!", "first"}));
}

TEST_F(ContainerTest, MissingTypeErrorNamesTheType) {
    auto scope = ScopeBuilder("root").Build();
    try {
        scope->Resolve<Speaker>();
        FAIL() << "expected a resolution error";
    } catch (const ResolutionError& error) {
        EXPECT_NE(std::string(error.what()).find("engine::di::{anonymous}::Speaker in scope root"), std::string::npos)
            << error.what();
    }
}

TEST_F(ContainerTest, BuildFailsNamingARequiredTypeThatNoScopeRegisters) {
    ScopeBuilder builder("root");
    builder.Register<Speaker>();
    try {
        builder.Build();
        FAIL() << "expected a resolution error";
    } catch (const ResolutionError& error) {
        EXPECT_NE(std::string(error.what()).find("no registration for type engine::di::{anonymous}::IGreeter"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ContainerTest, PointerParameterIsOptionalAndReferenceParameterRequired) {
    Greeter given;
    Speaker speaker;
    ScopeBuilder builder("root");
    builder.RegisterInstance(speaker);
    auto scope = builder.Build();
    OptionalGreeting withoutGreeter;
    scope->GetResolver().InjectInto(withoutGreeter);
    EXPECT_EQ(withoutGreeter.greeter, nullptr);
    EXPECT_EQ(withoutGreeter.speaker, &speaker);

    ScopeBuilder childBuilder("child");
    childBuilder.RegisterInstance<Greeter>(given).As<IGreeter>();
    auto child = childBuilder.Build(scope.get());
    OptionalGreeting withGreeter;
    child->GetResolver().InjectInto(withGreeter);
    EXPECT_EQ(withGreeter.greeter, &given);

    auto empty = ScopeBuilder("empty").Build();
    OptionalGreeting missing;
    try {
        empty->GetResolver().InjectInto(missing);
        FAIL() << "expected a resolution error";
    } catch (const ResolutionError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("Cannot inject engine::di::{anonymous}::OptionalGreeting: "), std::string::npos) << what;
        EXPECT_NE(what.find("engine::di::{anonymous}::Speaker in scope empty"), std::string::npos) << what;
    }
}

TEST_F(ContainerTest, GivenInstanceAndFactoryWithResolver) {
    Greeter given;
    ScopeBuilder builder("root");
    builder.RegisterInstance<Greeter>(given).As<IGreeter>();
    builder.RegisterFactory<NeedsResolver>(
        [](Resolver& resolver) { return std::make_unique<NeedsResolver>(resolver); });
    auto scope = builder.Build();
    EXPECT_EQ(&scope->Resolve<IGreeter>(), &given);
    EXPECT_EQ(&scope->Resolve<NeedsResolver>().resolver->GetScope(), scope.get());
}

TEST_F(ContainerTest, CircularDependencyIsAnErrorNotARecursion) {
    ScopeBuilder builder("root");
    builder.Register<CycleA>();
    builder.Register<CycleB>();
    auto scope = builder.Build();
    EXPECT_THROW(scope->Resolve<CycleA>(), ResolutionError);
}

}  // namespace
}  // namespace engine::di
