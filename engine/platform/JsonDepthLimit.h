#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Deepest nesting of JSON objects and arrays that the program reads from its own files. Deeper
// text is refused before it is built, so that no later walk over a parsed value (dumping it,
// reading it into a record) can run out of stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// Text that nests objects and arrays deeper than the limit it was parsed with.
class JsonTooDeep : public std::runtime_error {
public:
    explicit JsonTooDeep(int maxDepth)
        : std::runtime_error("the text nests deeper than " + std::to_string(maxDepth) + " levels") {}
};

// Parses text as nlohmann::json or nlohmann::ordered_json. Throws JsonTooDeep for nesting
// beyond maxDepth and the library's parse_error for text that is not JSON.
template <class Json>
Json ParseJsonWithDepthLimit(std::string_view text, int maxDepth = MAX_JSON_DEPTH) {
    // The callback's depth counts the containers around the one that starts.
    const auto limitDepth = [maxDepth](int depth, typename Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            throw JsonTooDeep(maxDepth);
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), limitDepth);
}

}  // namespace engine
