/*
 * Numbers query pairs on first use and finds a pair's type-erased handler list in one of two
 * vectors indexed by that number, building the list only when asked to.
 */
#include "game/Query/QueryService.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <atomic>

namespace game {

namespace detail {
size_t NextQueryPairIndex() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

void IQueryService::WarnNoHandler(const detail::QueryPairInfo& pair) {
    engine::Log::Warning(fmt::format("No handler registered for request type {0} and response type {1}",
                                     pair.RequestName, pair.ResponseName));
}

void* QueryService::FindHandlerList(QueryTable table, const detail::QueryPairInfo& pair, bool create) {
    Table& entries = table == QueryTable::Value ? _handlers : _handlersRef;
    if (pair.Index < entries.size() && entries[pair.Index]) return entries[pair.Index].get();
    if (!create) return nullptr;
    // Both tables share one numbering, so null gaps are normal: creating pair 5 in an empty table
    // resizes it to 6.
    if (pair.Index >= entries.size()) entries.resize(pair.Index + 1);
    entries[pair.Index] = pair.CreateHandlerList();
    return entries[pair.Index].get();
}

}  // namespace game
