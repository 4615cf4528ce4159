/*
 * Ties each subscription to its handler list through an intrusive doubly linked chain, whose links
 * live in the subscriptions themselves. A non-null registry pointer marks a subscription as
 * active, and Reset acts only on that. Moving one relinks the chain, and destroying the registry
 * detaches whatever is still open.
 */
#include "engine/core/Subscription.h"

namespace engine {

Subscription::Subscription(detail::SubscriptionRegistry& registry, void* list, Remover remover, const void* target,
                           Function function)
    : _list(list), _remover(remover), _target(target), _function(function) {
    registry.Link(*this);
}

Subscription::Subscription(Subscription&& other) noexcept { TakeOver(other); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        TakeOver(other);
    }
    return *this;
}

// Expects this subscription to be inactive, as after construction or Reset; otherwise its old
// links would be overwritten while neighbours still point here. An inactive source leaves this one
// inactive too.
void Subscription::TakeOver(Subscription& other) noexcept {
    _list = other._list;
    _remover = other._remover;
    _target = other._target;
    _function = other._function;
    if (other._registry) other._registry->Replace(other, *this);
}

void Subscription::Reset() {
    if (!_registry) return;
    // Unlinked before the remover runs, so a nested Reset finds no registry and the handler is
    // removed once.
    _registry->Unlink(*this);
    _remover(_list, _target, _function);
}

namespace detail {

SubscriptionRegistry::~SubscriptionRegistry() {
    for (Subscription* open = _first; open;) {
        // Read before the links are cleared, or the walk would stop after one entry.
        Subscription* next = open->_next;
        open->_registry = nullptr;
        open->_previous = nullptr;
        open->_next = nullptr;
        open = next;
    }
}

void SubscriptionRegistry::Link(Subscription& subscription) {
    subscription._registry = this;
    subscription._previous = nullptr;
    subscription._next = _first;
    if (_first) _first->_previous = &subscription;
    _first = &subscription;
}

void SubscriptionRegistry::Unlink(Subscription& subscription) {
    if (subscription._previous) {
        subscription._previous->_next = subscription._next;
    } else {
        _first = subscription._next;
    }
    if (subscription._next) subscription._next->_previous = subscription._previous;
    subscription._registry = nullptr;
    subscription._previous = nullptr;
    subscription._next = nullptr;
}

// Neighbours hold the address of from, so they, or the head of the chain, must be pointed at
// moved.
void SubscriptionRegistry::Replace(Subscription& from, Subscription& moved) {
    moved._registry = this;
    moved._previous = from._previous;
    moved._next = from._next;
    if (moved._previous) {
        moved._previous->_next = &moved;
    } else {
        _first = &moved;
    }
    if (moved._next) moved._next->_previous = &moved;
    from._registry = nullptr;
    from._previous = nullptr;
    from._next = nullptr;
}

}  // namespace detail

}  // namespace engine
