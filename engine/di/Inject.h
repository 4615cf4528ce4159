#pragma once

#include "engine/di/ResolutionError.h"
#include "engine/di/TypeId.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::di {

class Resolver;

namespace detail {
template <class F>
struct ConstructTraits;

template <class C, class... Args>
struct ConstructTraits<void (C::*)(Args...)> {
    using Arguments = std::tuple<Args...>;
};

template <class Arg>
decltype(auto) ResolveArgument(Resolver& resolver);

// The type a required parameter names; none for the resolver and for optional parameters.
template <class Arg>
void AddRequiredType(std::vector<TypeId>& types) {
    using Bare = std::remove_cvref_t<Arg>;
    if constexpr (std::is_lvalue_reference_v<Arg> && !std::is_same_v<Bare, Resolver>) {
        types.push_back(TypeId::Of<Bare>());
    }
}

std::string JoinTypeNames(const std::vector<TypeId>& types);
}  // namespace detail

// The one injection convention: an object that wants collaborators declares
//   void Construct(IEventAggregator& events, GameFlow& flow, ...);
// and the container calls it with each parameter resolved. A reference parameter is required:
// when its type is registered nowhere in the scope's chain, injection fails with a
// ResolutionError naming the object and the missing type. A pointer parameter is optional: null
// when its type is not registered. A `Resolver&` parameter receives the resolver of the scope
// doing the injection.
template <class T>
concept Injectable = requires {
    &T::Construct;
};

// The types that T's Construct requires, in parameter order; empty when T is not injectable.
template <class T>
std::vector<TypeId> RequiredTypes() {
    std::vector<TypeId> types;
    if constexpr (Injectable<T>) {
        using Arguments = typename detail::ConstructTraits<decltype(&T::Construct)>::Arguments;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (detail::AddRequiredType<std::tuple_element_t<I, Arguments>>(types), ...);
        }
        (std::make_index_sequence<std::tuple_size_v<Arguments>>{});
    }
    return types;
}

template <class T>
void Inject(T& target, Resolver& resolver) {
    if constexpr (Injectable<T>) {
        using Arguments = typename detail::ConstructTraits<decltype(&T::Construct)>::Arguments;
        try {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                target.Construct(detail::ResolveArgument<std::tuple_element_t<I, Arguments>>(resolver)...);
            }
            (std::make_index_sequence<std::tuple_size_v<Arguments>>{});
        } catch (const ResolutionError& error) {
            throw ResolutionError("Cannot inject " + std::string(TypeNameOf<T>()) + ": " + error.what());
        }
    }
}

// The failure of an injectable object that is about to run without a scope to be injected from.
template <class T>
[[noreturn]] void ThrowNotInjected(const std::string& where) {
    throw ResolutionError("Cannot inject " + std::string(TypeNameOf<T>()) + " on " + where +
                          ": no dependency scope to resolve " + detail::JoinTypeNames(RequiredTypes<T>()));
}

}  // namespace engine::di
