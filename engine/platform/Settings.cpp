/*
 * Holds ints, floats and texts in a sorted map in memory and moves them to and from one JSON
 * object on disk. Construction with a path runs Load once, which fills the map or leaves it empty;
 * getters and setters then touch only the map, and Save writes the whole of it back. Checks on the
 * way in, by the JSON parser in Load and by the setters afterwards, keep out text and numbers that
 * JSON cannot carry, so Save does no checking of its own.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/CopyRotation.h"
#include "engine/platform/JsonDepthLimit.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

using Json = nlohmann::json;

// Copies of damaged files kept beside the settings file, the newest as "<file>.corrupt".
constexpr int KEPT_DAMAGED_COPIES = 5;

// nlohmann::json refuses to write invalid UTF-8, so such text must never enter the store.
bool IsValidUtf8(std::string_view text) {
    // Decodes one code point per pass. The lead byte gives the length and the top bits, and each
    // following byte adds six more: C3 A9 gives 3, then 3 * 64 + 41 = 233.
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            codePoint = lead & 0x1fu;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            codePoint = lead & 0x0fu;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            codePoint = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3fu);
        }
        // Indexed by length. C0 80 decodes to 0, which needs one byte, not two, so it is refused
        // as overlong.
        static constexpr uint32_t SMALLEST_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool overlong = codePoint < SMALLEST_FOR_LENGTH[length];
        const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
        if (overlong || surrogate || codePoint > 0x10ffff) return false;
        i += length;
    }
    return true;
}

// Tests unsigned first because is_number_integer is true for unsigned values too, and reading a
// huge one as int64_t could wrap. 3000000000 exceeds the int range and gives nullopt, so Load
// skips the entry instead of truncating it.
std::optional<int> ToInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

// Accepts only what the parser stored as floating point, so 3000000000, refused by ToInt, does not
// come back as a float.
std::optional<float> ToFloat(const Json& value) {
    if (!value.is_number_float()) return std::nullopt;
    const auto number = value.get<double>();
    // Short forms of the largest floats ("3.4028235e+38") lie just above FLT_MAX yet round to it;
    // only magnitudes from halfway to the next power of two on would round to infinity.
    constexpr double FLOAT_OVERFLOW_EDGE = 0x1.ffffffp127;
    if (!(std::fabs(number) < FLOAT_OVERFLOW_EDGE)) return std::nullopt;
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so values in the narrow band above
    // FLT_MAX are brought down first.
    return static_cast<float>(std::clamp(number, -LARGEST, LARGEST));
}

// The double that prints as the float's shortest form ("0.1", not "0.10000000149011612") when
// that reads back to the same float; otherwise the exact widening, which always does.
double FloatAsJsonNumber(float value) {
    const std::string shortest = fmt::format("{}", value);
    double number = 0.0;
    const auto [end, failure] = std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
    // Reading the short text as a double and then narrowing it rounds twice, so the round trip is
    // checked, not assumed.
    if (failure == std::errc() && static_cast<float>(number) == value) return number;
    return static_cast<double>(value);
}

// Kept for the player to inspect; the store starts empty and the next Save writes a fresh file.
void MoveDamagedFileAside(const std::filesystem::path& path, const std::string& damage) {
    std::filesystem::path corruptPath = path;
    corruptPath += ".corrupt";
    std::string error;
    std::error_code code;
    // Rotation comes first to free the ".corrupt" name; if it fails, the rename is not tried and
    // the damaged file stays where it is.
    if (RotateCopies(corruptPath, KEPT_DAMAGED_COPIES, &error)) {
        std::filesystem::rename(path, corruptPath, code);
        if (code) error = code.message();
    }
    if (!error.empty()) {
        Log::Error(
            fmt::format("The settings file \"{}\" is corrupt ({}) and could not be moved aside ({}); "
                        "starting with empty settings",
                        path.string(), damage, error));
    } else {
        Log::Error(fmt::format("The settings file \"{}\" is corrupt ({}); kept as \"{}\", starting with empty settings",
                               path.string(), damage, corruptPath.string()));
    }
}

}  // namespace

Settings::Settings() = default;

Settings::Settings(std::filesystem::path filePath) : _filePath(std::move(filePath)) { Load(); }

void Settings::Load() {
    const std::filesystem::path& path = *_filePath;
    FileContents text = ReadRegularFile(path);
    if (text.missing) return;
    // Unreadable differs from damaged: the file is left in place, since nothing is known about its
    // content.
    if (!text.bytes) {
        Log::Error(fmt::format("Could not read the settings file: {}; starting with empty settings", text.error));
        return;
    }

    Json root;
    std::string damage;
    try {
        root = ParseJsonWithDepthLimit<Json>(*text.bytes);
        if (!root.is_object()) damage = "it does not hold an object";
    } catch (const std::exception& parseError) {
        damage = parseError.what();
    }
    if (!damage.empty()) {
        MoveDamagedFileAside(path, damage);
        return;
    }

    // The kind in the file decides the stored type: 1 becomes an int and 1.0 a float, so GetFloat
    // on a key written as 1 returns its default.
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else if (std::optional<int> number = ToInt(value)) {
            _values.emplace(key, *number);
        } else if (std::optional<float> number = ToFloat(value)) {
            _values.emplace(key, *number);
        } else {
            // The kind, not the value: a value can be as large as the file.
            Log::Warning(fmt::format("Skipping the settings entry \"{}\": unsupported value of kind {}", key,
                                     value.type_name()));
        }
    }
}

template <class T>
const T* Settings::Find(std::string_view key) const {
    auto it = _values.find(key);
    // get_if gives null on a type mismatch, so getters treat a wrong type like a missing key. The
    // pointer aims into the map and holds only until that entry is changed or erased.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void Settings::Set(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Error("Settings key is not valid UTF-8; not stored");
        return;
    }
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which Load then skips, losing the
    // entry.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("Settings value for \"{}\" is not a finite number; not stored", key));
        return;
    }
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Error("Settings text value is not valid UTF-8; not stored");
        return;
    }
    Set(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Settings::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void Settings::DeleteAll() { _values.clear(); }

bool Settings::Save() {
    if (!_filePath) return true;
    // Built afresh from the map, so deleted keys and entries that Load skipped vanish from the
    // file.
    Json root = Json::object();
    for (const auto& [key, value] : _values) {
        std::visit(
            [&](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
                    // A whole float such as 2.0f becomes the double 2.0 and is written "2.0", so
                    // it loads as a float again, not as an int.
                    root[key] = FloatAsJsonNumber(held);
                } else {
                    root[key] = held;
                }
            },
            value);
    }
    std::string error;
    if (!WriteFileAtomically(*_filePath, root.dump(2) + "\n", &error)) {
        Log::Error(fmt::format("Could not save the settings: {}", error));
        return false;
    }
    return true;
}

}  // namespace engine
