#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A persistent key-value store of ints, floats and texts, kept as one JSON object in a file.
// Changes live in memory until Save. Main thread only.
//
// Values keep the type they were set with: a getter finds a value only under its own type,
// so GetInt of a key that holds a float or a text returns the default (and so on). Setting a
// key again with another type replaces value and type. Keys and texts must be valid UTF-8;
// a setter given anything else, or SetFloat given a non-finite number, logs an error and
// changes nothing, so that the store always stays savable.
class Settings {
public:
    // A store without a file, for tests: starts empty; Save keeps nothing and reports true.
    Settings();

    // Loads the file. A missing file gives an empty store. A file that cannot be parsed, or
    // nests objects and arrays deeper than MAX_JSON_DEPTH, is logged as an error, moved aside
    // to "<file name>.corrupt" in the same folder (earlier copies move on to ".corrupt.1" up to
    // ".corrupt.4", the oldest dropped), and the store starts empty. Entries of unsupported
    // types are skipped with a warning naming their kind. Only a regular file is read (see
    // ReadRegularFile); anything else is an error and gives an empty store.
    explicit Settings(std::filesystem::path filePath);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry to the file atomically (see WriteFileAtomically). False, with an
    // error logged, when the file could not be written; the entries stay in memory.
    bool Save();

    // Empty for an in-memory store.
    const std::optional<std::filesystem::path>& FilePath() const { return _filePath; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::optional<std::filesystem::path> _filePath;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
