#pragma once

namespace engine {

template <class Signature>
class HandlerList;

namespace detail {
class SubscriptionRegistry;
}

// One handler on one handler list, taken off the list when the subscription is destroyed or
// reset: a component holds its subscriptions as members, so nothing it added outlives it.
// Move-only; a moved-from or default-made subscription holds nothing.
//
// Taking the handler off is HandlerList::Remove: the last equal handler goes. When the list is
// destroyed first, the subscription just forgets it. Main thread only, like the lists.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    // Ends this subscription first, then takes over other's.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Takes the handler off its list now; nothing when the subscription holds nothing.
    void Reset();

    // True while the handler is on a live list through this subscription.
    bool IsActive() const { return _registry != nullptr; }

private:
    template <class Signature>
    friend class HandlerList;
    friend class detail::SubscriptionRegistry;

    using Function = void (*)();
    // Rebuilds the handler from target and function and removes it from list.
    using Remover = void (*)(void* list, const void* target, Function function);

    Subscription(detail::SubscriptionRegistry& registry, void* list, Remover remover, const void* target,
                 Function function);

    void TakeOver(Subscription& other) noexcept;

    detail::SubscriptionRegistry* _registry = nullptr;  // the list's; null: holds nothing
    Subscription* _previous = nullptr;                  // neighbours among the list's open subscriptions
    Subscription* _next = nullptr;
    void* _list = nullptr;
    Remover _remover = nullptr;
    const void* _target = nullptr;
    Function _function = nullptr;
};

namespace detail {

// The subscriptions still open on one handler list. When the list goes, they are told, so that
// a subscription that outlives its list never touches it.
class SubscriptionRegistry {
public:
    SubscriptionRegistry() = default;
    SubscriptionRegistry(const SubscriptionRegistry&) = delete;
    SubscriptionRegistry& operator=(const SubscriptionRegistry&) = delete;
    ~SubscriptionRegistry();

private:
    friend class engine::Subscription;

    void Link(Subscription& subscription);
    void Unlink(Subscription& subscription);
    // moved takes the place of from in the chain.
    void Replace(Subscription& from, Subscription& moved);

    Subscription* _first = nullptr;
};

}  // namespace detail

}  // namespace engine
