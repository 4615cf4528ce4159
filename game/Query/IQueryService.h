#pragma once

#include "game/Query/detail/QueryPairInfo.h"

#include "engine/core/HandlerList.h"

#include <type_traits>

namespace game {

// The query bus: one component answers a question, any number ask it, neither knows the other.
// A question is a request record, the answer a response record; the pair of the two types is
// the key. Value answers (Query) and shared objects (QueryRef) live in two separate tables: a
// pair registered in one is not found in the other.
//
//   queries.RegisterHandler<&RankSystem::HandleGetCurrentOrder>(*this);    // deduced pair
//   GetCurrentOrderResponse order = queries.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{});
//   queries.UnregisterHandler<&RankSystem::HandleGetCurrentOrder>(*this);
//
// Every handler of a pair runs on each query, in registration order, inside the asker's call; the
// last answer is returned. A pair without a handler logs the warning "No handler registered for
// request type {0} and response type {1}" and answers a value-initialised response (Query) or
// null (QueryRef). A handler that throws ends the query and the exception reaches the asker.
// Handlers may register, unregister and ask while a query runs; a running query keeps the handler
// list it began with. Main thread only.
class IQueryService {
public:
    template <class TRequest, class TResponse>
    using Handler = engine::Delegate<TResponse(const TRequest&)>;
    // Answers a shared object that the answering component owns and keeps, or null.
    template <class TRequest, class TResponse>
    using RefHandler = engine::Delegate<TResponse*(const TRequest&)>;

    virtual ~IQueryService() = default;

    template <NamedQueryRecord TRequest, NamedQueryRecord TResponse>
    void RegisterHandler(Handler<TRequest, TResponse> handler) {
        List<TRequest, TResponse, TResponse>(QueryTable::Value, true)->Add(handler);
    }

    // Method: TResponse (T::*)(const TRequest&), the pair deduced from it.
    template <auto Method, class T>
    void RegisterHandler(T& target) {
        using Traits = detail::QueryMethodTraits<decltype(Method)>;
        RegisterHandler<typename Traits::Request, typename Traits::Answer>(
            Handler<typename Traits::Request, typename Traits::Answer>::template Bind<Method>(target));
    }

    // Removes the last registered handler equal to handler; nothing when none is.
    template <NamedQueryRecord TRequest, NamedQueryRecord TResponse>
    void UnregisterHandler(Handler<TRequest, TResponse> handler) {
        if (auto* list = List<TRequest, TResponse, TResponse>(QueryTable::Value, false)) list->Remove(handler);
    }

    template <auto Method, class T>
    void UnregisterHandler(T& target) {
        using Traits = detail::QueryMethodTraits<decltype(Method)>;
        UnregisterHandler<typename Traits::Request, typename Traits::Answer>(
            Handler<typename Traits::Request, typename Traits::Answer>::template Bind<Method>(target));
    }

    template <NamedQueryRecord TRequest, NamedQueryRecord TResponse>
    void RegisterHandlerRef(RefHandler<TRequest, TResponse> handler) {
        List<TRequest, TResponse, TResponse*>(QueryTable::Ref, true)->Add(handler);
    }

    // Method: TResponse* (T::*)(const TRequest&).
    template <auto Method, class T>
    void RegisterHandlerRef(T& target) {
        using Traits = detail::QueryMethodTraits<decltype(Method)>;
        using Response = std::remove_pointer_t<typename Traits::Answer>;
        RegisterHandlerRef<typename Traits::Request, Response>(
            RefHandler<typename Traits::Request, Response>::template Bind<Method>(target));
    }

    template <NamedQueryRecord TRequest, NamedQueryRecord TResponse>
    void UnregisterHandlerRef(RefHandler<TRequest, TResponse> handler) {
        if (auto* list = List<TRequest, TResponse, TResponse*>(QueryTable::Ref, false)) list->Remove(handler);
    }

    template <auto Method, class T>
    void UnregisterHandlerRef(T& target) {
        using Traits = detail::QueryMethodTraits<decltype(Method)>;
        using Response = std::remove_pointer_t<typename Traits::Answer>;
        UnregisterHandlerRef<typename Traits::Request, Response>(
            RefHandler<typename Traits::Request, Response>::template Bind<Method>(target));
    }

    // The answer of the pair (TRequest, TResponse); TRequest is deduced from the request.
    template <NamedQueryRecord TResponse, NamedQueryRecord TRequest>
    TResponse Query(const TRequest& request) {
        const auto* list = List<TRequest, TResponse, TResponse>(QueryTable::Value, false);
        if (!list || list->IsEmpty()) {
            WarnNoHandler(detail::QueryPairInfo::Of<TRequest, TResponse, TResponse>());
            return TResponse{};
        }
        return list->Invoke(request);
    }

    // The shared object answered for the pair, or null; it stays owned by the answerer.
    template <NamedQueryRecord TResponse, NamedQueryRecord TRequest>
    TResponse* QueryRef(const TRequest& request) {
        const auto* list = List<TRequest, TResponse, TResponse*>(QueryTable::Ref, false);
        if (!list || list->IsEmpty()) {
            WarnNoHandler(detail::QueryPairInfo::Of<TRequest, TResponse, TResponse*>());
            return nullptr;
        }
        return list->Invoke(request);
    }

protected:
    enum class QueryTable { Value, Ref };

    // The handler list of a pair in a table, a engine::HandlerList<TAnswer(const TRequest&)>. With create,
    // a missing list is made; without, a missing list answers null. An empty list counts as no
    // handler for the pair.
    virtual void* FindHandlerList(QueryTable table, const detail::QueryPairInfo& pair, bool create) = 0;

private:
    template <class TRequest, class TResponse, class TAnswer>
    engine::HandlerList<TAnswer(const TRequest&)>* List(QueryTable table, bool create) {
        return static_cast<engine::HandlerList<TAnswer(const TRequest&)>*>(
            FindHandlerList(table, detail::QueryPairInfo::Of<TRequest, TResponse, TAnswer>(), create));
    }

    static void WarnNoHandler(const detail::QueryPairInfo& pair);
};

}  // namespace game
