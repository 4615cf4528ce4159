#pragma once

#include "engine/platform/JsonDepthLimit.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace game {

// Keeps members in the order they were added, so files list them in declaration order.
using SaveJson = nlohmann::ordered_json;

// A record that cannot be turned into text, or text that is not a valid file of the record.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deepest nesting of JSON objects and arrays that a file may hold; deeper files are refused
// when written and when read.
inline constexpr int MAX_SAVE_DEPTH = engine::MAX_JSON_DEPTH;

namespace detail {

// State of writing one file: the text so far, the next "$id", and the ids of shared objects
// already written. The text is laid out as indented JSON (two spaces, one member or element
// per line, "{}" and "[]" when empty); callers write a Key before each member value.
class SaveWriter {
public:
    int NextId() { return _nextId++; }
    // The "$id" under which a shared object was written, or null before it was.
    const int* FindShared(const void* object) const;
    void RememberShared(const void* object, int id) { _shared.emplace(object, id); }

    // Counts JSON nesting; throws SaveFormatError beyond MAX_SAVE_DEPTH.
    void Enter(int levels);
    void Leave(int levels) { _depth -= levels; }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Signed(int64_t value);
    void Unsigned(uint64_t value);
    // NaN and infinities are written as the texts "NaN", "Infinity" and "-Infinity".
    void FloatingPoint(double value, bool singlePrecision);
    // Invalid UTF-8 is replaced by U+FFFD.
    void Text(std::string_view value);
    // An "$id" or "$ref" value: the number as text.
    void Id(int id);

    std::string TakeText() { return std::move(_text); }

private:
    struct Container {
        bool isList;
        bool isEmpty;
    };

    void Open(char bracket);
    void Close(char bracket);
    // Starts a new line in the innermost container.
    void NextItem();
    // Elements of a list get their own line; member values follow their key.
    void BeforeValue() {
        if (!_open.empty() && _open.back().isList) NextItem();
    }
    void AppendQuoted(std::string_view text);

    int _nextId = 1;
    int _depth = 0;
    std::unordered_map<const void*, int> _shared;
    std::string _text;
    std::vector<Container> _open;
};

class SaveDepthScope {
public:
    SaveDepthScope(SaveWriter& writer, int levels) : _writer(writer), _levels(levels) { _writer.Enter(levels); }
    ~SaveDepthScope() { _writer.Leave(_levels); }
    SaveDepthScope(const SaveDepthScope&) = delete;
    SaveDepthScope& operator=(const SaveDepthScope&) = delete;

private:
    SaveWriter& _writer;
    int _levels;
};

// State of reading one file: the shared objects by "$id", and where in the file reading is,
// for error messages.
class SaveReader {
public:
    // Throws SaveFormatError when the id was already used.
    void RememberShared(const std::string& id, std::type_index type, std::shared_ptr<void> object);
    // Throws SaveFormatError for an unknown id or an object of another type.
    std::shared_ptr<void> FindShared(const std::string& id, std::type_index type) const;

    void PushMember(std::string_view name) { _path.emplace_back(name); }
    void PushIndex(size_t index) { _path.push_back("[" + std::to_string(index) + "]"); }
    void Pop() { _path.pop_back(); }

    // Throws SaveFormatError naming the current place in the file.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct SharedObject {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::unordered_map<std::string, SharedObject> _shared;
    std::vector<std::string> _path;
};

class SavePathScope {
public:
    SavePathScope(SaveReader& reader, std::string_view member) : _reader(reader) { _reader.PushMember(member); }
    SavePathScope(SaveReader& reader, size_t index) : _reader(reader) { _reader.PushIndex(index); }
    ~SavePathScope() { _reader.Pop(); }
    SavePathScope(const SavePathScope&) = delete;
    SavePathScope& operator=(const SavePathScope&) = delete;

private:
    SaveReader& _reader;
};

// Non-template parts of the value codecs.
double ReadFloatingPoint(const SaveJson& json, bool singlePrecision, const SaveReader& reader);
int64_t ReadSigned(const SaveJson& json, int64_t min, int64_t max, const SaveReader& reader);
uint64_t ReadUnsigned(const SaveJson& json, uint64_t max, const SaveReader& reader);
bool ReadBool(const SaveJson& json, const SaveReader& reader);
// Null reads as an empty text.
std::string ReadText(const SaveJson& json, const SaveReader& reader);

// Map keys beginning with '$' get one more '$' so they never pass for "$id" or "$type".
std::string EscapeMapKey(const std::string& key);
// The entry's key, or nothing for the map's own "$id" and "$type"; fails on other metadata.
std::optional<std::string> UnescapeMapKey(const std::string& key, const SaveReader& reader);

// Checks an object that stands for a value of type tag: not a "$ref", "$type" (when present)
// equal to tag. Returns its "$id", or empty when it has none.
std::string CheckObject(const SaveJson& json, std::string_view tag, const SaveReader& reader);
// The elements of a list written as {"$type": tag, "$values": [...]} (a bare array is accepted).
const SaveJson& ListValues(const SaveJson& json, std::string_view tag, const SaveReader& reader);

}  // namespace detail
}  // namespace game
