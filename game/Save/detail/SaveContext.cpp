/*
 * Lays out a save as indented JSON text, and checks parsed JSON as it is turned back into values.
 * Writing appends to one string, while a stack of open containers decides commas, line breaks and
 * indentation, so each Begin needs its matching End. Reading passes one JSON value at a time to a
 * free function, which returns a checked value or ends in SaveReader::Fail, whose exception
 * carries the path pushed so far. Shared objects are tracked by address when writing and by "$id"
 * when reading.
 */
#include "game/Save/detail/SaveContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game::detail {

namespace {

// JSON has no number syntax for these values. FloatingPoint and ReadFloatingPoint share the texts,
// so both must keep the same spelling.
constexpr std::string_view NOT_A_NUMBER = "NaN";
constexpr std::string_view POSITIVE_INFINITY = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY = "-Infinity";

// Phrased to follow "found" in FailExpected, as in "expected a text, found a list".
std::string_view KindName(const SaveJson& json) {
    switch (json.type()) {
        case SaveJson::value_t::null:
            return "null";
        case SaveJson::value_t::object:
            return "an object";
        case SaveJson::value_t::array:
            return "a list";
        case SaveJson::value_t::string:
            return "a text";
        case SaveJson::value_t::boolean:
            return "a boolean";
        case SaveJson::value_t::number_integer:
        case SaveJson::value_t::number_unsigned:
            return "a whole number";
        case SaveJson::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

[[noreturn]] void FailExpected(const SaveReader& reader, std::string_view expected, const SaveJson& json) {
    reader.Fail(fmt::format("expected {}, found {}", expected, KindName(json)));
}

// A float's shortest decimal form, so that 0.1f is written as 0.1 and reads back exactly.
double ShortestSingle(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Plain widening would turn 0.1f into 0.10000000149011612. Parsing the short digits gives the
    // double nearest to 0.1 instead.
    double widened = value;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

template <class Number>
void AppendNumber(std::string& text, Number value) {
    // Room for the longest 64-bit value, 20 characters with its sign. to_chars adds no terminating
    // null, so the end pointer sets the length.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.append(buffer, written.ptr);
}

}  // namespace

const int* SaveWriter::FindShared(const void* object) const {
    const auto found = _shared.find(object);
    return found == _shared.end() ? nullptr : &found->second;
}

void SaveWriter::Enter(int levels) {
    _depth += levels;
    if (_depth > MAX_SAVE_DEPTH) {
        // SaveDepthScope calls Enter from its constructor, and a constructor that throws gets no
        // destructor call. The count is therefore restored here, as no Leave will follow.
        _depth -= levels;
        throw SaveFormatError(fmt::format("the record nests deeper than {} levels", MAX_SAVE_DEPTH));
    }
}

void SaveWriter::Open(char bracket) {
    // Must run before the push, while the parent is still innermost: a container inside a list
    // needs that list's comma and new line.
    BeforeValue();
    _text += bracket;
    _open.push_back({bracket == '[', true});
}

// Needs an open container. With two open, items are indented by four spaces and the closing
// bracket by two; a container without items closes on the same line.
void SaveWriter::Close(char bracket) {
    if (!_open.back().isEmpty) {
        _text += '\n';
        _text.append(2 * (_open.size() - 1), ' ');
    }
    _text += bracket;
    _open.pop_back();
}

void SaveWriter::NextItem() {
    Container& container = _open.back();
    // The comma goes before an item and not after it, so the last item never leaves one trailing.
    if (!container.isEmpty) _text += ',';
    container.isEmpty = false;
    _text += '\n';
    _text.append(2 * _open.size(), ' ');
}

// The innermost container is an object here, so BeforeValue adds nothing for a plain value and it
// stays on the key's line.
void SaveWriter::Key(std::string_view name) {
    NextItem();
    AppendQuoted(name);
    _text += ": ";
}

void SaveWriter::Null() {
    BeforeValue();
    _text += "null";
}

void SaveWriter::Bool(bool value) {
    BeforeValue();
    _text += value ? "true" : "false";
}

void SaveWriter::Signed(int64_t value) {
    BeforeValue();
    AppendNumber(_text, value);
}

void SaveWriter::Unsigned(uint64_t value) {
    BeforeValue();
    AppendNumber(_text, value);
}

void SaveWriter::FloatingPoint(double value, bool singlePrecision) {
    // Text does its own BeforeValue, so these cases return before the call below; otherwise a list
    // element would get two commas.
    if (std::isnan(value)) return Text(NOT_A_NUMBER);
    if (std::isinf(value)) return Text(value > 0 ? POSITIVE_INFINITY : NEGATIVE_INFINITY);
    BeforeValue();
    // The JSON library's shortest round-trip form, as files have always held.
    _text += SaveJson(singlePrecision ? ShortestSingle(static_cast<float>(value)) : value).dump();
}

void SaveWriter::Text(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

// Digits need no escaping, so the quotes are added directly. The id is a text because CheckObject
// refuses an "$id" of another kind.
void SaveWriter::Id(int id) {
    BeforeValue();
    _text += '"';
    AppendNumber(_text, id);
    _text += '"';
}

void SaveWriter::AppendQuoted(std::string_view text) {
    // Bytes from 0x80 up fail this test whether char is signed (they are negative) or unsigned
    // (they exceed 0x7F), so non-ASCII text takes the library path.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
    if (plain) {
        _text += '"';
        _text += text;
        _text += '"';
        return;
    }
    // Escapes and invalid UTF-8 are rare; the JSON library handles them.
    _text += SaveJson(std::string(text)).dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

void SaveReader::RememberShared(const std::string& id, std::type_index type, std::shared_ptr<void> object) {
    // emplace leaves an existing entry alone, so a repeated id fails without replacing the first
    // object.
    if (!_shared.emplace(id, SharedObject{type, std::move(object)}).second) {
        Fail(fmt::format("\"$id\" {} is used twice", id));
    }
}

std::shared_ptr<void> SaveReader::FindShared(const std::string& id, std::type_index type) const {
    const auto found = _shared.find(id);
    if (found == _shared.end()) Fail(fmt::format("\"$ref\" to unknown \"$id\" {}", id));
    // The stored pointer is void and has lost its type, so this check is what makes a cast back to
    // the requested type valid. The match is exact: a base class does not match a derived one.
    if (found->second.type != type) Fail(fmt::format("\"$ref\" {} refers to an object of another type", id));
    return found->second.object;
}

void SaveReader::Fail(std::string_view message) const {
    if (_path.empty()) throw SaveFormatError(std::string(message));
    std::string place;
    // Indexes attach without a dot: "players", "[2]" and "name" become "players[2].name".
    for (const std::string& part : _path) {
        if (!place.empty() && part.front() != '[') place += '.';
        place += part;
    }
    throw SaveFormatError(fmt::format("{} (at {})", message, place));
}

double ReadFloatingPoint(const SaveJson& json, bool singlePrecision, const SaveReader& reader) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == NOT_A_NUMBER) return std::numeric_limits<double>::quiet_NaN();
        if (text == POSITIVE_INFINITY) return std::numeric_limits<double>::infinity();
        if (text == NEGATIVE_INFINITY) return -std::numeric_limits<double>::infinity();
    }
    // Whole numbers pass too, so 3 reads as 3.0. A text other than the three above ends here as
    // "expected a number, found a text".
    if (!json.is_number()) FailExpected(reader, "a number", json);
    const double value = json.get<double>();
    // Halfway between the largest float and 2^128: from here on a value would round to infinity.
    if (singlePrecision && std::abs(value) >= 0x1.ffffffp127) {
        reader.Fail(fmt::format("{} is out of range", json.dump()));
    }
    return value;
}

int64_t ReadSigned(const SaveJson& json, int64_t min, int64_t max, const SaveReader& reader) {
    // Tested first because is_number_integer is also true for unsigned values, and a large one
    // would turn negative as int64_t. Only max is compared, which relies on a range with min at or
    // below zero and max not negative.
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) reader.Fail(fmt::format("{} is out of range", value));
        return static_cast<int64_t>(value);
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (value < min || value > max) reader.Fail(fmt::format("{} is out of range", value));
        return value;
    }
    // Accepts whole values in float form: 5.0 and 1e3 pass, 2.5 fails. max is compared as an
    // integer, after the bounds checks, because 2^63 - 1 would round up to 2^63 as a double.
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // 2^63 as a double; the comparisons keep the conversion defined.
        if (value != std::trunc(value) || !(value >= static_cast<double>(min)) || !(value < 0x1p63) ||
            static_cast<int64_t>(value) > max) {
            reader.Fail(fmt::format("{} is not a whole number in range", json.dump()));
        }
        return static_cast<int64_t>(value);
    }
    FailExpected(reader, "a whole number", json);
}

uint64_t ReadUnsigned(const SaveJson& json, uint64_t max, const SaveReader& reader) {
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > max) reader.Fail(fmt::format("{} is out of range", value));
        return value;
    }
    // The parser stores whole numbers without a minus sign as unsigned, so a parsed number that
    // gets here has one, such as -1.
    if (json.is_number_integer()) reader.Fail(fmt::format("{} is out of range", json.get<int64_t>()));
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (value != std::trunc(value) || !(value >= 0.0) || !(value < 0x1p64) || static_cast<uint64_t>(value) > max) {
            reader.Fail(fmt::format("{} is not a whole number in range", json.dump()));
        }
        return static_cast<uint64_t>(value);
    }
    FailExpected(reader, "a whole number", json);
}

bool ReadBool(const SaveJson& json, const SaveReader& reader) {
    if (!json.is_boolean()) FailExpected(reader, "true or false", json);
    return json.get<bool>();
}

std::string ReadText(const SaveJson& json, const SaveReader& reader) {
    if (json.is_null()) return {};
    if (!json.is_string()) FailExpected(reader, "a text", json);
    return json.get<std::string>();
}

// "$id" becomes "$$id" and "$$" becomes "$$$"; UnescapeMapKey takes exactly one '$' off again.
std::string EscapeMapKey(const std::string& key) { return key.starts_with('$') ? "$" + key : key; }

std::optional<std::string> UnescapeMapKey(const std::string& key, const SaveReader& reader) {
    if (!key.starts_with('$')) return key;
    if (key.starts_with("$$")) return key.substr(1);
    // An empty result tells the caller to skip the entry. Another single-'$' key, such as "$ref",
    // fails below.
    if (key == "$id" || key == "$type") return std::nullopt;
    reader.Fail(fmt::format("unexpected \"{}\" in a map", key));
}

std::string CheckObject(const SaveJson& json, std::string_view tag, const SaveReader& reader) {
    if (!json.is_object()) FailExpected(reader, "an object", json);
    if (json.contains("$ref")) reader.Fail("a \"$ref\" stands where a value object is expected");
    const auto type = json.find("$type");
    // A missing "$type" is accepted. is_string comes first because get_ref throws the library's
    // own exception on another kind, without the path in the file.
    if (type != json.end() && (!type->is_string() || type->get_ref<const std::string&>() != tag)) {
        reader.Fail(fmt::format("unexpected \"$type\" {} (expected \"{}\")", type->dump(), tag));
    }
    const auto id = json.find("$id");
    if (id == json.end()) return {};
    // An empty id is refused because an empty return value already means that there is none.
    if (!id->is_string() || id->get_ref<const std::string&>().empty()) reader.Fail("\"$id\" is not a text");
    return id->get<std::string>();
}

// Returns a reference into json, which must outlive the result; the static empty list serves null.
const SaveJson& ListValues(const SaveJson& json, std::string_view tag, const SaveReader& reader) {
    static const SaveJson EMPTY = SaveJson::array();
    if (json.is_null()) return EMPTY;
    if (json.is_array()) return json;
    // Called for its checks alone: a list's own "$id" is dropped.
    CheckObject(json, tag, reader);
    const auto values = json.find("$values");
    if (values == json.end() || !values->is_array()) reader.Fail("a list without \"$values\"");
    return *values;
}

}  // namespace game::detail
