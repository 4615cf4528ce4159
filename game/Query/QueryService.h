#pragma once

#include "game/Query/IQueryService.h"

#include <memory>
#include <vector>

namespace game {

// The one query bus of the run, registered in the root scope as IQueryService; created empty.
// Each table maps a pair's dense number to its handler list, so a query is one indexed look-up
// followed by the handler calls.
class QueryService final : public IQueryService {
protected:
    void* FindHandlerList(QueryTable table, const detail::QueryPairInfo& pair, bool create) override;

private:
    using Table = std::vector<std::shared_ptr<void>>;  // by pair number; null where never registered

    Table _handlers;     // value answers
    Table _handlersRef;  // shared-object answers
};

}  // namespace game
