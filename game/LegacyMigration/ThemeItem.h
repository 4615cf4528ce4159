#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which legacy skin list an entry belongs to.
enum class ThemeType : int32_t {
    Man = 0,   // character skin
    Ball = 1,  // ball skin
};

// One skin of a legacy skin list, as the older version stored it. Members in their stored order.
struct ThemeItem {
    int32_t index = 0;  // position on its page, 0 to 8
    ThemeType type = ThemeType::Man;
    int32_t page_index = 0;   // page of the list, from 0
    bool state = false;       // owned
    int32_t videoCount = 0;   // rewarded advertisements that unlock it; 0 or less: none
    int32_t comp = 0;         // not used
    std::string name;         // not used
    bool isSelected = false;  // the equipped skin

    bool operator==(const ThemeItem&) const = default;
};

}  // namespace game
