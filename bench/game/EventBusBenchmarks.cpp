// Publishing to 1, 4 and 16 handlers through the event bus, and the same delivery through a
// boost::signals2 signal in the same run. "per_handler" is the time per handler called.
#include "engine/di/Container.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/Generated/BaseEventRegisterer.h"
#include "game/Event/InGame/MatchEvents.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>

#include <memory>
#include <vector>

namespace {

// Both benchmarks deliver to this same small addition, so their difference comes from the
// delivery.
struct Listener {
    int64_t total = 0;
    void OnLevelStart(const game::LevelStartArgs& args) { total += args.LevelNumber; }
};

// The rate flag divides the number of calls by the elapsed time and the invert flag turns that
// over into seconds per call. With 4 handlers, 1000 publishes are 4000 calls; if they take 80
// microseconds, the counter shows 20 nanoseconds.
void CountHandlers(benchmark::State& state, int64_t handlers) {
    state.SetItemsProcessed(state.iterations() * handlers);
    state.counters["per_handler"] = benchmark::Counter(static_cast<double>(state.iterations() * handlers),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EventBusPublish(benchmark::State& state) {
    engine::di::ScopeBuilder builder("Root");
    game::BaseEventRegisterer::RegisterAllEvents(builder);
    builder.Register<game::EventAggregator>().As<game::IEventAggregator>();
    std::unique_ptr<engine::di::Scope> scope = builder.Build();
    game::IEventAggregator& events = scope->Resolve<game::IEventAggregator>();

    // Sized once and never grown, because the subscriptions refer to the elements and a
    // reallocation would move them.
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    // Held until the function ends. Declared after the scope and the listeners, the subscriptions
    // are released before either of them.
    std::vector<engine::Subscription> subscriptions;
    for (Listener& listener : listeners) {
        subscriptions.push_back(events.Subscribe<game::LevelStartEvent, &Listener::OnLevelStart>(listener));
    }
    game::LevelStartArgs args{.LevelNumber = 1};
    for (auto _ : state) {
        events.Publish<game::LevelStartEvent>(args);
        // Makes the compiler treat the totals as observed on each pass, so it cannot merge the
        // additions of several publishes.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.front().total);
    CountHandlers(state, state.range(0));
}
BENCHMARK(EventBusPublish)->Arg(1)->Arg(4)->Arg(16);

void Signals2Publish(benchmark::State& state) {
    boost::signals2::signal<void(const game::LevelStartArgs&)> signal;
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& listener : listeners) {
        // The lambda captures its listener by reference, so this vector must not grow either.
        signal.connect([&listener](const game::LevelStartArgs& args) { listener.OnLevelStart(args); });
    }
    game::LevelStartArgs args{.LevelNumber = 1};
    for (auto _ : state) {
        signal(args);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.front().total);
    CountHandlers(state, state.range(0));
}
BENCHMARK(Signals2Publish)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
