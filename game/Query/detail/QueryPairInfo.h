#pragma once

#include "game/Query/QueryTypeName.h"

#include "engine/core/HandlerList.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

namespace game::detail {

// Process-wide dense numbers for query pairs, 0, 1, 2, ... in order of first use.
size_t NextQueryPairIndex();

// What the type-erased part of the query bus needs to know about one pair of one table.
struct QueryPairInfo {
    size_t Index;  // dense number of the pair, the key of the service's tables
    std::string_view RequestName;
    std::string_view ResponseName;
    // A new, empty handler list of the pair's type (engine::HandlerList<TAnswer(const TRequest&)>).
    std::shared_ptr<void> (*CreateHandlerList)();

    // TAnswer is TResponse for the value table and TResponse* for the shared-object table.
    template <class TRequest, class TResponse, class TAnswer>
    static const QueryPairInfo& Of() {
        static const QueryPairInfo info{
            NextQueryPairIndex(),
            QueryTypeName<TRequest>::VALUE,
            QueryTypeName<TResponse>::VALUE,
            []() -> std::shared_ptr<void> { return std::make_shared<engine::HandlerList<TAnswer(const TRequest&)>>(); },
        };
        return info;
    }
};

// The request and response types of a handler member function such as
//   GetCurrentOrderResponse RankSystem::HandleGetCurrentOrder(const GetCurrentOrderRequest&);
template <class Method>
struct QueryMethodTraits;

template <class C, class TAnswer, class TRequestParameter>
struct QueryMethodTraits<TAnswer (C::*)(TRequestParameter)> {
    using Answer = TAnswer;
    using Request = std::remove_cvref_t<TRequestParameter>;
};

template <class C, class TAnswer, class TRequestParameter>
struct QueryMethodTraits<TAnswer (C::*)(TRequestParameter) const>
    : QueryMethodTraits<TAnswer (C::*)(TRequestParameter)> {};

template <class C, class TAnswer, class TRequestParameter>
struct QueryMethodTraits<TAnswer (C::*)(TRequestParameter) noexcept>
    : QueryMethodTraits<TAnswer (C::*)(TRequestParameter)> {};

template <class C, class TAnswer, class TRequestParameter>
struct QueryMethodTraits<TAnswer (C::*)(TRequestParameter) const noexcept>
    : QueryMethodTraits<TAnswer (C::*)(TRequestParameter)> {};

}  // namespace game::detail
