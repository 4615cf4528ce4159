#pragma once

#include <concepts>
#include <string_view>

namespace game {

// The full name of a query record as the game writes it, namespace included where the record has
// one ("Inventory.Queries.HasItemRequest"). A record declares
//   static constexpr std::string_view TYPE_NAME = "...";
// and a type that cannot (one declared elsewhere) specialises QueryTypeName.
template <class T>
struct QueryTypeName {
    static constexpr std::string_view VALUE = T::TYPE_NAME;
};

template <class T>
concept NamedQueryRecord = requires {
    { QueryTypeName<T>::VALUE } -> std::convertible_to<std::string_view>;
};

}  // namespace game
