#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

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
}  // namespace detail

// The one injection convention: an object that wants collaborators declares
//   void Construct(IEventAggregator& events, GameFlow& flow, ...);
// and the container calls it with each parameter resolved. A `Resolver&` parameter receives the
// resolver of the scope doing the injection.
template <class T>
concept Injectable = requires {
    &T::Construct;
};

template <class T>
void Inject(T& target, Resolver& resolver) {
    if constexpr (Injectable<T>) {
        using Arguments = typename detail::ConstructTraits<decltype(&T::Construct)>::Arguments;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            target.Construct(detail::ResolveArgument<std::tuple_element_t<I, Arguments>>(resolver)...);
        }
        (std::make_index_sequence<std::tuple_size_v<Arguments>>{});
    }
}

}  // namespace engine::di
