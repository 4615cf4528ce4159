/*
 * Chooses at compile time how each member type is saved, then writes or reads a whole record by
 * recursion. WriteRecord and ReadMembers walk the declared fields and hand each value to the
 * SaveValue of its type, and containers do the same for their elements. The SaveWriter or
 * SaveReader passed down carries what the levels share, such as the ids of shared objects. Where a
 * value has to be created rather than filled in, ReadNewValue decides between default construction
 * and the declared constructor. Tags are checked on reading, so changing what a Tag returns makes
 * existing files of that type unreadable.
 */
#pragma once

#include "game/Core/DateTime.h"
#include "game/Save/SaveRecord.h"
#include "game/Save/detail/SaveContext.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

// How each member type is written to and read from a save file. Every supported type has a
// SaveValue specialisation with Tag() (its name inside collection tags), Write (appends to the
// writer's text) and Read; Read fills an existing value so that members missing from the file
// keep their defaults.
namespace game::detail {

// Chosen only when no specialisation below matches the type.
template <class T>
struct SaveValue {
    // The condition depends on T, so it fails when the template is used with an unsupported type
    // and not when this header is merely included. A plain false could fail at once.
    static_assert(sizeof(T) == 0, "this member type cannot be saved");
};

template <SaveRecord T>
inline constexpr auto SAVE_DECLARATION = SaveDeclarationOf<T>();

template <SaveRecord T>
inline constexpr bool HAS_SAVE_CONSTRUCTOR =
    !std::is_same_v<decltype(SaveDeclarationOf<T>().constructor), NoSaveConstructor>;

// Records without a parameterless constructor; false for every other type.
template <class T>
constexpr bool IsBuiltByConstructor() {
    // Needs if constexpr instead of &&, because HAS_SAVE_CONSTRUCTOR accepts only records and
    // naming it for an int would not compile.
    if constexpr (SaveRecord<T>) {
        return HAS_SAVE_CONSTRUCTOR<T>;
    } else {
        return false;
    }
}

// The "$type" of a record: "Name, GameCore"; built once per type.
template <SaveRecord T>
const std::string& RecordTypeTag() {
    static const std::string TAG = std::string(SAVE_DECLARATION<T>.typeName) + ", " + std::string(SAVE_MODULE_NAME);
    return TAG;
}

// The "$type" of a collection of T; built once per type.
template <class T>
const std::string& CollectionTypeTag() {
    // A std::vector<int32_t> gives "List<int32>", and a map of such lists
    // "Map<string,List<int32>>". Records inside a collection tag appear without the module word.
    static const std::string TAG = SaveValue<T>::Tag();
    return TAG;
}

// A null shareKey marks a record held by value: it still takes an id, but no "$ref" can point to
// it.
template <SaveRecord T>
void WriteRecord(const T& record, SaveWriter& writer, const void* shareKey) {
    SaveDepthScope depth(writer, 1);
    const int id = writer.NextId();
    // Remembered before the members are written, so a member that points back to this record
    // becomes a "$ref" instead of recursing without end.
    if (shareKey != nullptr) writer.RememberShared(shareKey, id);
    writer.BeginObject();
    writer.Key("$id");
    writer.Id(id);
    writer.Key("$type");
    writer.Text(RecordTypeTag<T>());
    std::apply(
        [&](const auto&... field) {
            const auto writeOne = [&](const auto& one) {
                writer.Key(one.name);
                SaveValue<typename std::remove_cvref_t<decltype(one)>::ValueType>::Write(record.*one.member, writer);
            };
            (writeOne(field), ...);
        },
        SAVE_DECLARATION<T>.fields);
    writer.EndObject();
}

// Declared ahead because ConstructRecord and ReadNewValue call each other: a constructor argument
// may itself be a record built by its constructor.
template <class T>
T ReadNewValue(const SaveJson& json, SaveReader& reader);

template <SaveRecord T>
bool IsConstructorArgument(std::string_view name) {
    if constexpr (HAS_SAVE_CONSTRUCTOR<T>) {
        return std::apply([&](const auto&... argument) { return ((argument.name == name) || ...); },
                          SAVE_DECLARATION<T>.constructor.arguments);
    } else {
        return false;
    }
}

// Sets every declared member found in the object, except those the constructor took.
template <SaveRecord T>
void ReadMembers(const SaveJson& json, T& record, SaveReader& reader) {
    std::apply(
        [&](const auto&... field) {
            const auto readOne = [&](const auto& one) {
                // Constructor members are usually declared as fields too, so that they are
                // written. For a record with BALLGAME_SAVE_CONSTRUCTOR(ItemId, Type) and the
                // fields ItemId, Type and IsEquipped, only IsEquipped is read here.
                if (IsConstructorArgument<T>(one.name)) return;
                const auto found = json.find(std::string(one.name));
                // A member added to a record later is absent from older files and keeps the value
                // it has.
                if (found == json.end()) return;
                SavePathScope place(reader, one.name);
                using Value = typename std::remove_cvref_t<decltype(one)>::ValueType;
                SaveValue<Value>::Read(*found, record.*one.member, reader);
            };
            (readOne(field), ...);
        },
        SAVE_DECLARATION<T>.fields);
}

// Builds a record through its declared constructor; an argument missing from the file is
// the value type's default.
template <SaveRecord T>
T ConstructRecord(const SaveJson& json, SaveReader& reader) {
    const auto readArgument = [&](const auto& argument) {
        using Value = typename std::remove_cvref_t<decltype(argument)>::ValueType;
        const auto found = json.find(std::string(argument.name));
        if (found == json.end()) return Value{};
        SavePathScope place(reader, argument.name);
        return ReadNewValue<Value>(*found, reader);
    };
    // Braces keep the arguments in file-reading order.
    return std::apply([&](const auto&... argument) { return T{readArgument(argument)...}; },
                      SAVE_DECLARATION<T>.constructor.arguments);
}

template <class T>
T ReadNewValue(const SaveJson& json, SaveReader& reader) {
    if constexpr (IsBuiltByConstructor<T>()) {
        // The tag is checked before anything is constructed, so an object of another type never
        // reaches the constructor of T.
        CheckObject(json, RecordTypeTag<T>(), reader);
        T value = ConstructRecord<T>(json, reader);
        ReadMembers(json, value, reader);
        return value;
    } else {
        // The braces give numbers and pointers a zero value instead of an indeterminate one, which
        // matters when Read leaves members untouched.
        T value{};
        SaveValue<T>::Read(json, value, reader);
        return value;
    }
}

template <SaveRecord T>
struct SaveValue<T> {
    static std::string Tag() { return std::string(SAVE_DECLARATION<T>.typeName); }
    static void Write(const T& record, SaveWriter& writer) { WriteRecord(record, writer, nullptr); }
    static void Read(const SaveJson& json, T& record, SaveReader& reader) {
        if constexpr (HAS_SAVE_CONSTRUCTOR<T>) {
            // The record is replaced as a whole, so members missing from the file take the values
            // its constructor gives, not those the record held before.
            record = ReadNewValue<T>(json, reader);
        } else {
            CheckObject(json, RecordTypeTag<T>(), reader);
            ReadMembers(json, record, reader);
        }
    }
};

// A shared record: written in full the first time, then as {"$ref": id}.
template <SaveRecord T>
struct SaveValue<std::shared_ptr<T>> {
    // The pointer leaves no trace in the tag, so a list of T and a list of shared T have the same
    // "$type".
    static std::string Tag() { return SaveValue<T>::Tag(); }
    static void Write(const std::shared_ptr<T>& value, SaveWriter& writer) {
        if (!value) return writer.Null();
        // Objects are matched by address. If two members point to an object that was written with
        // id 3, the second is written as {"$ref": "3"}.
        if (const int* id = writer.FindShared(value.get())) {
            writer.BeginObject();
            writer.Key("$ref");
            writer.Id(*id);
            writer.EndObject();
            return;
        }
        WriteRecord(*value, writer, value.get());
    }
    static void Read(const SaveJson& json, std::shared_ptr<T>& value, SaveReader& reader) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (json.is_object() && json.contains("$ref")) {
            const SaveJson& id = json["$ref"];
            if (!id.is_string()) reader.Fail("\"$ref\" is not a text");
            // The static cast checks nothing itself, so it relies on the type passed to the lookup
            // being the one the object was remembered under.
            value = std::static_pointer_cast<T>(reader.FindShared(id.get<std::string>(), typeid(T)));
            return;
        }
        const std::string id = CheckObject(json, RecordTypeTag<T>(), reader);
        std::shared_ptr<T> object;
        if constexpr (HAS_SAVE_CONSTRUCTOR<T>) {
            // The arguments are read before the object exists, so they cannot refer back to it;
            // only its remaining members can.
            object = std::make_shared<T>(ConstructRecord<T>(json, reader));
        } else {
            object = std::make_shared<T>();
        }
        // Known before its members are read, so that they may refer back to it.
        if (!id.empty()) reader.RememberShared(id, typeid(T), object);
        ReadMembers(json, *object, reader);
        // Assigned last, so a read that throws leaves the previous pointer in place.
        value = std::move(object);
    }
};

// Has a single owner, so no sharing is recorded: the object is written in full, or as null when
// the pointer is empty.
template <class T>
struct SaveValue<std::unique_ptr<T>> {
    static std::string Tag() { return SaveValue<T>::Tag(); }
    static void Write(const std::unique_ptr<T>& value, SaveWriter& writer) {
        value ? SaveValue<T>::Write(*value, writer) : writer.Null();
    }
    static void Read(const SaveJson& json, std::unique_ptr<T>& value, SaveReader& reader) {
        if (json.is_null()) {
            value.reset();
        } else {
            // Builds a new object even when one is already held, so members missing from the file
            // do not keep the old object's values.
            value = std::make_unique<T>(ReadNewValue<T>(json, reader));
        }
    }
};

template <class T>
struct SaveValue<std::optional<T>> {
    // The question mark makes the tag differ from that of the plain type: a list of optional
    // 32-bit integers is "List<int32?>".
    static std::string Tag() { return SaveValue<T>::Tag() + "?"; }
    static void Write(const std::optional<T>& value, SaveWriter& writer) {
        value ? SaveValue<T>::Write(*value, writer) : writer.Null();
    }
    static void Read(const SaveJson& json, std::optional<T>& value, SaveReader& reader) {
        if (json.is_null()) {
            value.reset();
        } else {
            value.emplace(ReadNewValue<T>(json, reader));
        }
    }
};

template <class T>
struct SaveValue<std::vector<T>> {
    static std::string Tag() { return "List<" + SaveValue<T>::Tag() + ">"; }
    static void Write(const std::vector<T>& values, SaveWriter& writer) {
        // Counts two levels, since the "$values" list sits inside an object of its own; records
        // and maps count one. Lists take no "$id", so they do not advance the numbering.
        SaveDepthScope depth(writer, 2);
        writer.BeginObject();
        writer.Key("$type");
        writer.Text(CollectionTypeTag<std::vector<T>>());
        writer.Key("$values");
        writer.BeginList();
        for (const auto& element : values) SaveValue<T>::Write(element, writer);
        writer.EndList();
        writer.EndObject();
    }
    static void Read(const SaveJson& json, std::vector<T>& values, SaveReader& reader) {
        const SaveJson& elements = ListValues(json, CollectionTypeTag<std::vector<T>>(), reader);
        // Filled separately and moved in at the end, so the saved elements replace any default
        // ones instead of being added to them.
        std::vector<T> result;
        result.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            SavePathScope place(reader, i);
            result.push_back(ReadNewValue<T>(elements[i], reader));
        }
        values = std::move(result);
    }
};

template <class V>
struct SaveValue<std::map<std::string, V>> {
    static std::string Tag() { return "Map<string," + SaveValue<V>::Tag() + ">"; }
    static void Write(const std::map<std::string, V>& entries, SaveWriter& writer) {
        SaveDepthScope depth(writer, 1);
        writer.BeginObject();
        writer.Key("$id");
        // Maps draw from the same counter as records although nothing refers to them. If a record
        // has id 1 and its first member is a map, the map takes 2 and the next nested record a
        // higher number.
        writer.Id(writer.NextId());
        writer.Key("$type");
        writer.Text(CollectionTypeTag<std::map<std::string, V>>());
        for (const auto& [key, value] : entries) {
            // Entries share one object with "$id" and "$type", so keys are escaped to keep them
            // apart from those names.
            writer.Key(EscapeMapKey(key));
            SaveValue<V>::Write(value, writer);
        }
        writer.EndObject();
    }
    static void Read(const SaveJson& json, std::map<std::string, V>& entries, SaveReader& reader) {
        std::map<std::string, V> result;
        // A null is read as an empty map, and any default entries are dropped.
        if (!json.is_null()) {
            CheckObject(json, CollectionTypeTag<std::map<std::string, V>>(), reader);
            for (const auto& item : json.items()) {
                std::optional<std::string> key = UnescapeMapKey(item.key(), reader);
                // The loop also meets "$id" and "$type"; a name that yields no key is not an entry
                // and is skipped.
                if (!key) continue;
                SavePathScope place(reader, *key);
                // If two names yield the same key, the later one wins.
                result.insert_or_assign(*key, ReadNewValue<V>(item.value(), reader));
            }
        }
        entries = std::move(result);
    }
};

template <>
struct SaveValue<bool> {
    static std::string Tag() { return "bool"; }
    static void Write(bool value, SaveWriter& writer) { writer.Bool(value); }
    static void Read(const SaveJson& json, bool& value, SaveReader& reader) { value = ReadBool(json, reader); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct SaveValue<T> {
    // The width comes from the size: a 4-byte signed type gives "int32", a 1-byte unsigned one
    // "uint8". Types of equal size and sign share a tag, whatever they are called.
    static std::string Tag() { return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8); }
    static void Write(T value, SaveWriter& writer) {
        if constexpr (std::is_signed_v<T>) {
            writer.Signed(value);
        } else {
            writer.Unsigned(value);
        }
    }
    static void Read(const SaveJson& json, T& value, SaveReader& reader) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            // The limits of T are passed along so that the cast has nothing to cut off; for an
            // 8-bit type they are -128 and 127.
            value = static_cast<T>(ReadSigned(json, Limits::min(), Limits::max(), reader));
        } else {
            value = static_cast<T>(ReadUnsigned(json, Limits::max(), reader));
        }
    }
};

// Enums are stored as their number, not their name. Renaming an enumerator leaves old files
// readable, but renumbering changes what they mean.
template <class T>
requires std::is_enum_v<T>
struct SaveValue<T> {
    using Underlying = std::underlying_type_t<T>;
    static std::string Tag() { return SaveValue<Underlying>::Tag(); }
    static void Write(T value, SaveWriter& writer) {
        SaveValue<Underlying>::Write(static_cast<Underlying>(value), writer);
    }
    static void Read(const SaveJson& json, T& value, SaveReader& reader) {
        Underlying raw{};
        SaveValue<Underlying>::Read(json, raw, reader);
        value = static_cast<T>(raw);
    }
};

template <class T>
requires(std::is_same_v<T, float> || std::is_same_v<T, double>) struct SaveValue<T> {
    // Tells the reading and writing functions, which serve both widths, which of the two this
    // value has.
    static constexpr bool SINGLE = std::is_same_v<T, float>;
    static std::string Tag() { return SINGLE ? "float" : "double"; }
    static void Write(T value, SaveWriter& writer) { writer.FloatingPoint(value, SINGLE); }
    static void Read(const SaveJson& json, T& value, SaveReader& reader) {
        value = static_cast<T>(ReadFloatingPoint(json, SINGLE, reader));
    }
};

template <>
struct SaveValue<std::string> {
    static std::string Tag() { return "string"; }
    static void Write(const std::string& value, SaveWriter& writer) { writer.Text(value); }
    static void Read(const SaveJson& json, std::string& value, SaveReader& reader) { value = ReadText(json, reader); }
};

template <>
struct SaveValue<DateTime> {
    static std::string Tag() { return "DateTime"; }
    static void Write(const DateTime& value, SaveWriter& writer) { writer.Text(value.ToIsoString()); }
    static void Read(const SaveJson& json, DateTime& value, SaveReader& reader) {
        // Checked first, because get_ref to a string is valid only when the JSON value is a text.
        if (!json.is_string()) reader.Fail("expected a date-time text");
        std::optional<DateTime> parsed = DateTime::ParseIso(json.get_ref<const std::string&>());
        if (!parsed) reader.Fail("not a valid date-time: " + json.get<std::string>());
        value = *parsed;
    }
};

}  // namespace game::detail
