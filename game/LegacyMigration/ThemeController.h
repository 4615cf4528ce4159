#pragma once

#include "game/LegacyMigration/ThemeItem.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The text of a legacy skin list could not be read.
class ThemeListParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A legacy skin list as the older version stored it in the settings store: compact JSON, an
// object with the one member "items", an array of ThemeItem objects.
struct ThemeController {
    std::optional<std::vector<ThemeItem>> items;  // none: the member is absent or null

    // Compact JSON with the members in their stored order; no items writes "items": null.
    std::string ToJson() const;

    // Reads the text leniently as the older version did: unknown members are ignored and absent
    // ones keep their defaults. Throws ThemeListParseError for text that is not JSON, nests too
    // deeply, is not an object, holds "items" that are not an array of objects, or a member of
    // the wrong kind (an int outside the int32 range included).
    static ThemeController FromJson(std::string_view text);

    // The list of a first start: `pages` pages of 9 entries, page by page, every entry of the
    // given type with no videos, not owned and not selected, except the first (page 0, index
    // 0), which is owned and selected.
    static std::vector<ThemeItem> DefaultItems(ThemeType type, int32_t pages);

    static constexpr int32_t ITEMS_PER_PAGE = 9;
};

}  // namespace game
