#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

// Declaring a save record: one declaration beside the struct lists the saved members in the
// order they are written, and gives the type's name in the file.
//
//     struct WalletSaveData {
//         std::map<std::string, int32_t> Balances;
//         int32_t Version = 1;
//     };
//     BALLGAME_SAVE_RECORD(WalletSaveData, "WalletSaveData",
//         BALLGAME_SAVE_FIELD(Balances),
//         BALLGAME_SAVE_FIELD(Version))
//
// A nested class is named "Outer+Inner". A type without a parameterless constructor names, as
// its first entry, the members whose values its constructor takes, in parameter order; it is
// built as Type(values...) and its other members are then read:
//
//     BALLGAME_SAVE_RECORD(InventoryData::OwnedItem, "InventoryData+OwnedItem",
//         BALLGAME_SAVE_CONSTRUCTOR(ItemId, Type),
//         BALLGAME_SAVE_FIELD(ItemId),
//         BALLGAME_SAVE_FIELD(Type),
//         BALLGAME_SAVE_FIELD(IsEquipped))
//
// Place the declaration at namespace scope in the namespace of the type (it is found by
// argument-dependent lookup), after the type is complete.

#define BALLGAME_SAVE_RECORD(Type, typeName, ...)                                                              \
    [[maybe_unused]] constexpr auto BallgameSaveRecordOf(std::type_identity<Type>) {                           \
        using BallgameSaveRecordType = Type;                                                                   \
        return ::game::MakeSaveRecordDeclaration<BallgameSaveRecordType>(typeName __VA_OPT__(, ) __VA_ARGS__); \
    }

#define BALLGAME_SAVE_FIELD(member) \
    ::game::MakeSaveField<BallgameSaveRecordType>(#member, &BallgameSaveRecordType::member)

#define BALLGAME_SAVE_CONSTRUCTOR(...) \
    ::game::MakeSaveConstructor<BallgameSaveRecordType>(BALLGAME_SAVE_DETAIL_FIELDS(__VA_ARGS__))

// Up to eight constructor members.
#define BALLGAME_SAVE_DETAIL_F1(a) BALLGAME_SAVE_FIELD(a)
#define BALLGAME_SAVE_DETAIL_F2(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F1(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F3(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F2(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F4(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F3(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F5(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F4(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F6(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F5(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F7(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F6(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_F8(a, ...) BALLGAME_SAVE_FIELD(a), BALLGAME_SAVE_DETAIL_F7(__VA_ARGS__)
#define BALLGAME_SAVE_DETAIL_PICK(_1, _2, _3, _4, _5, _6, _7, _8, name, ...) name
#define BALLGAME_SAVE_DETAIL_FIELDS(...)                                                                              \
    BALLGAME_SAVE_DETAIL_PICK(__VA_ARGS__, BALLGAME_SAVE_DETAIL_F8, BALLGAME_SAVE_DETAIL_F7, BALLGAME_SAVE_DETAIL_F6, \
                              BALLGAME_SAVE_DETAIL_F5, BALLGAME_SAVE_DETAIL_F4, BALLGAME_SAVE_DETAIL_F3,              \
                              BALLGAME_SAVE_DETAIL_F2, BALLGAME_SAVE_DETAIL_F1)                                       \
    (__VA_ARGS__)

namespace game {

// The module word that follows every record's type name in a file.
inline constexpr std::string_view SAVE_MODULE_NAME = "GameCore";

template <class Record, class Value>
struct SaveField {
    using ValueType = Value;
    std::string_view name;
    Value Record::*member;
};

// The members whose values the constructor takes, in parameter order.
template <class Record, class... Arguments>
struct SaveConstructor {
    std::tuple<Arguments...> arguments;  // SaveField<Record, ...> each
};

struct NoSaveConstructor {};

template <class Record, class Constructor, class... Fields>
struct SaveRecordDeclaration {
    std::string_view typeName;  // without the module word: "InventoryData+OwnedItem"
    Constructor constructor;    // NoSaveConstructor: built by the parameterless constructor
    std::tuple<Fields...> fields;
};

template <class Record, class Value, class Owner>
requires std::derived_from<Record, Owner>
constexpr SaveField<Record, Value> MakeSaveField(std::string_view name, Value Owner::*member) {
    return {name, static_cast<Value Record::*>(member)};
}

template <class Record, class... Values>
constexpr SaveConstructor<Record, SaveField<Record, Values>...> MakeSaveConstructor(
    SaveField<Record, Values>... arguments) {
    static_assert(std::is_constructible_v<Record, Values...>,
                  "the record has no constructor taking these members' types in this order");
    return {{arguments...}};
}

template <class T>
inline constexpr bool IS_SAVE_CONSTRUCTOR = false;
template <class Record, class... Arguments>
inline constexpr bool IS_SAVE_CONSTRUCTOR<SaveConstructor<Record, Arguments...>> = true;

template <class Record, class... Fields>
constexpr auto MakeSaveRecordDeclaration(std::string_view typeName, Fields... fields) {
    static_assert((!IS_SAVE_CONSTRUCTOR<Fields> && ...), "BALLGAME_SAVE_CONSTRUCTOR must come first");
    static_assert(std::is_default_constructible_v<Record>,
                  "a record without a parameterless constructor needs BALLGAME_SAVE_CONSTRUCTOR");
    return SaveRecordDeclaration<Record, NoSaveConstructor, Fields...>{typeName, {}, {fields...}};
}

template <class Record, class... Arguments, class... Fields>
constexpr auto MakeSaveRecordDeclaration(std::string_view typeName, SaveConstructor<Record, Arguments...> constructor,
                                         Fields... fields) {
    static_assert((!IS_SAVE_CONSTRUCTOR<Fields> && ...), "only one BALLGAME_SAVE_CONSTRUCTOR");
    return SaveRecordDeclaration<Record, SaveConstructor<Record, Arguments...>, Fields...>{
        typeName, constructor, {fields...}};
}

// A type with a BALLGAME_SAVE_RECORD declaration.
template <class T>
concept SaveRecord = requires {
    BallgameSaveRecordOf(std::type_identity<T>{});
};

template <SaveRecord T>
constexpr auto SaveDeclarationOf() {
    return BallgameSaveRecordOf(std::type_identity<T>{});
}

// The default save id of a record: its own name, without an outer class.
template <SaveRecord T>
constexpr std::string_view SaveRecordName() {
    const std::string_view typeName = SaveDeclarationOf<T>().typeName;
    const size_t plus = typeName.rfind('+');
    return plus == std::string_view::npos ? typeName : typeName.substr(plus + 1);
}

}  // namespace game
