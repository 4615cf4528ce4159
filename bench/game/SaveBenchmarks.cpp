/*
 * Times the conversion of a nested save record to JSON text and back, in memory and without
 * touching a file. Both benchmarks start from the same generated table, so the written and the
 * parsed text have the same content. The save macros name the fields that SaveSerializer works
 * with.
 */
#include "game/Save/SaveRecord.h"
#include "game/Save/SaveSerializer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

// A league table of the size the game keeps: 96 named rows with scores and flags.
struct BenchRankRow {
    std::string Name;
    int32_t Score = 0;
    int32_t FlagIndex = 0;
    bool IsPlayer = false;
};
BALLGAME_SAVE_RECORD(BenchRankRow, "BenchRankRow", BALLGAME_SAVE_FIELD(Name), BALLGAME_SAVE_FIELD(Score),
                     BALLGAME_SAVE_FIELD(FlagIndex), BALLGAME_SAVE_FIELD(IsPlayer))

struct BenchRankTable {
    int32_t CurrentLeague = 0;
    int32_t TargetScore = 100;
    std::vector<BenchRankRow> Rows;
};
BALLGAME_SAVE_RECORD(BenchRankTable, "BenchRankTable", BALLGAME_SAVE_FIELD(CurrentLeague),
                     BALLGAME_SAVE_FIELD(TargetScore), BALLGAME_SAVE_FIELD(Rows))

BenchRankTable MakeTable() {
    BenchRankTable table;
    // Row 0 scores 1000 and row 95 scores 335, so the rows are already in falling order. The flag
    // index wraps at 40, giving row 95 flag 15, and row 13 alone is the player.
    for (int i = 0; i < 96; ++i) {
        table.Rows.push_back({"Opponent " + std::to_string(i), 1000 - i * 7, i % 40, i == 13});
    }
    return table;
}

void BM_SerialiseLeagueTable96Rows(benchmark::State& state) {
    const BenchRankTable table = MakeTable();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveSerializer::ToJsonText(table);
        // The table is constant, so the size left by the last pass holds for all of them.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseLeagueTable96Rows)->Unit(benchmark::kMicrosecond);

void BM_ParseLeagueTable96Rows(benchmark::State& state) {
    // Made once outside the loop, so only parsing is timed.
    const std::string text = SaveSerializer::ToJsonText(MakeTable());
    for (auto _ : state) {
        auto table = SaveSerializer::FromJsonText<BenchRankTable>(text);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ParseLeagueTable96Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
