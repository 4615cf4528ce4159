// One query through the query bus, and the same request and answer through a boost::signals2
// signal (last value wins) in the same run.
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/QueryService.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>

namespace {

// The answer comes from a field, not a constant, so each call has a value to read.
struct RankAnswerer {
    int32_t order = 3;
    game::GetCurrentOrderResponse HandleGetCurrentOrder(const game::GetCurrentOrderRequest&) {
        return {.CurrentOrder = order};
    }
};

void QueryBusQuery(benchmark::State& state) {
    game::QueryService service;
    // The calls go through the interface, so the measured path includes whatever dispatch
    // IQueryService adds.
    game::IQueryService& queries = service;
    RankAnswerer answerer;
    queries.RegisterHandler<&RankAnswerer::HandleGetCurrentOrder>(answerer);
    for (auto _ : state) {
        game::GetCurrentOrderResponse response = queries.Query<game::GetCurrentOrderResponse>(
            game::GetCurrentOrderRequest{});
        // Without this the unused answer could be optimised away together with the work of getting
        // it.
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(QueryBusQuery);

void Signals2Query(benchmark::State& state) {
    boost::signals2::signal<game::GetCurrentOrderResponse(const game::GetCurrentOrderRequest&)> signal;
    RankAnswerer answerer;
    signal.connect(
        [&answerer](const game::GetCurrentOrderRequest& request) { return answerer.HandleGetCurrentOrder(request); });
    for (auto _ : state) {
        // The default combiner returns the last slot's value in an optional, which is empty when
        // no slot is connected. With the one slot here it holds an order of 3.
        boost::optional<game::GetCurrentOrderResponse> response = signal(game::GetCurrentOrderRequest{});
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(Signals2Query);

}  // namespace
