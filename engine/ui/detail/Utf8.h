#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

// Number of code points, counting each byte that does not continue a sequence.
size_t CountCodePoints(std::string_view utf8);

// The longest prefix of at most `maxCodePoints` code points.
std::string_view FirstCodePoints(std::string_view utf8, size_t maxCodePoints);

// Well-formed code points of `bytes`, without control characters; malformed sequences (overlong,
// surrogates, beyond U+10FFFF, cut short) are dropped.
std::string TypedCharacters(std::string_view bytes);

// Removes the last code point (with any stray continuation bytes before it).
void PopCodePoint(std::string& utf8);

}  // namespace engine::detail
