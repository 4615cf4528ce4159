/*
 * Converts legacy skin lists between their JSON text and ThemeItem vectors, and builds the list a
 * first start would have. Writing and reading use the same member names, so the names in
 * ToJsonItem and FromJsonItem must change together. Reading starts from a default ThemeItem and
 * overwrites the members it finds. A list with one bad entry is rejected as a whole, and reading
 * problems surface as ThemeListParseError, the type AddIfNoExist catches to fall back to the
 * defaults.
 */
#include "game/LegacyMigration/ThemeController.h"

#include "engine/platform/JsonDepthLimit.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Differs from ThemeItem's own default of 0, but both lie below the 1 from which the migration
// records progress.
constexpr int32_t NO_VIDEOS = -1;

// Json is an ordered type, so the sequence of pairs here is the sequence in the written text.
Json ToJsonItem(const ThemeItem& item) {
    return Json{{"index", item.index},
                {"type", static_cast<int32_t>(item.type)},
                {"page_index", item.page_index},
                {"state", item.state},
                {"videoCount", item.videoCount},
                {"comp", item.comp},
                {"name", item.name},
                {"isSelected", item.isSelected}};
}

// An absent member leaves `value` as it was. A null, a fraction such as 3.0 or a quoted number
// throws.
void ReadMember(const Json& entry, const char* member, int32_t& value) {
    const auto found = entry.find(member);
    if (found == entry.end()) return;
    // The range is checked before narrowing, since get<int32_t> would convert silently. Unsigned
    // and signed values are compared in their own 64-bit types: 2147483648 is refused, -2147483648
    // is accepted.
    const bool fits = found->is_number_integer() &&
                      (found->is_number_unsigned()
                           ? found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                           : found->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                 found->get<int64_t>() <= std::numeric_limits<int32_t>::max());
    if (!fits) throw ThemeListParseError(fmt::format("\"{}\" is not an int32", member));
    value = found->get<int32_t>();
}

// Accepts true and false only; 0, 1 and null throw.
void ReadMember(const Json& entry, const char* member, bool& value) {
    const auto found = entry.find(member);
    if (found == entry.end()) return;
    if (!found->is_boolean()) throw ThemeListParseError(fmt::format("\"{}\" is not a bool", member));
    value = found->get<bool>();
}

void ReadMember(const Json& entry, const char* member, std::string& value) {
    const auto found = entry.find(member);
    // Null counts as absent for texts, unlike in the two overloads above.
    if (found == entry.end() || found->is_null()) return;
    if (!found->is_string()) throw ThemeListParseError(fmt::format("\"{}\" is not a text", member));
    value = found->get<std::string>();
}

ThemeItem FromJsonItem(const Json& entry) {
    if (!entry.is_object()) throw ThemeListParseError("an entry of \"items\" is not an object");
    ThemeItem item;
    ReadMember(entry, "index", item.index);
    // Goes through an int because ReadMember has no overload for the enum. The number is not
    // checked against the enumerators, so a ThemeType read from text can hold a value other than
    // Man or Ball.
    int32_t type = static_cast<int32_t>(item.type);
    ReadMember(entry, "type", type);
    item.type = static_cast<ThemeType>(type);
    ReadMember(entry, "page_index", item.page_index);
    ReadMember(entry, "state", item.state);
    ReadMember(entry, "videoCount", item.videoCount);
    ReadMember(entry, "comp", item.comp);
    ReadMember(entry, "name", item.name);
    ReadMember(entry, "isSelected", item.isSelected);
    return item;
}

}  // namespace

std::string ThemeController::ToJson() const {
    // Null stays for absent items, while an empty vector becomes [], so both states survive a
    // round trip.
    Json list = nullptr;
    if (items) {
        list = Json::array();
        for (const ThemeItem& item : *items) list.push_back(ToJsonItem(item));
    }
    return Json{{"items", std::move(list)}}.dump();
}

ThemeController ThemeController::FromJson(std::string_view text) {
    Json root;
    try {
        // Parser and depth errors are rethrown as the list's own error type with their message
        // kept.
        root = engine::ParseJsonWithDepthLimit<Json>(text);
    } catch (const std::exception& error) {
        throw ThemeListParseError(error.what());
    }
    if (!root.is_object()) throw ThemeListParseError("the text is not an object");
    ThemeController list;
    const auto found = root.find("items");
    if (found == root.end() || found->is_null()) return list;
    if (!found->is_array()) throw ThemeListParseError("\"items\" is not an array");
    // Created before the loop so that an empty array gives an empty list instead of none.
    list.items.emplace();
    for (const Json& entry : *found) list.items->push_back(FromJsonItem(entry));
    return list;
}

// Three pages give 27 entries, four give 36; zero or fewer pages give an empty list.
std::vector<ThemeItem> ThemeController::DefaultItems(ThemeType type, int32_t pages) {
    std::vector<ThemeItem> list;
    for (int32_t page = 0; page < pages; ++page) {
        for (int32_t index = 0; index < ITEMS_PER_PAGE; ++index) {
            const bool first = page == 0 && index == 0;
            list.push_back({.index = index,
                            .type = type,
                            .page_index = page,
                            .state = first,
                            .videoCount = NO_VIDEOS,
                            .comp = 0,
                            .name = "",
                            .isSelected = first});
        }
    }
    return list;
}

}  // namespace game
