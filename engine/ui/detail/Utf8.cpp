/*
 * Filters, counts and trims UTF-8 text by code point. TypedCharacters is the strict entry: it
 * validates through Decode and drops what fails. The other functions only tell continuation bytes
 * from the rest, so their results match real code points just for well-formed text.
 */
#include "engine/ui/detail/Utf8.h"

namespace engine::detail {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `index`; on success sets its length and code point.
bool Decode(std::string_view bytes, size_t index, size_t& length, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[index]);
    char32_t minimum = 0;
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        // The smallest value that needs this length; a lower result is an overlong form and is
        // refused below. C0 80 decodes to 0, under 0x80, and fails.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    if (index + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[index + k]);
        if (!IsContinuation(byte)) return false;
        // Each continuation byte adds six bits: C3 A9 starts as 0x03, then gives 0xC0 | 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF) return false;
    return codePoint < 0xD800 || codePoint > 0xDFFF;
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0); }

}  // namespace

size_t CountCodePoints(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

std::string_view FirstCodePoints(std::string_view utf8, size_t maxCodePoints) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
        // Cutting at the start of the next code point keeps the last one's continuation bytes
        // whole.
        if (seen == maxCodePoints) return utf8.substr(0, i);
        ++seen;
    }
    return utf8;
}

std::string TypedCharacters(std::string_view bytes) {
    std::string result;
    size_t i = 0;
    while (i < bytes.size()) {
        size_t length = 0;
        char32_t codePoint = 0;
        if (!Decode(bytes, i, length, codePoint)) {
            ++i;  // resynchronise on the next byte
            continue;
        }
        if (!IsControl(codePoint)) result.append(bytes.substr(i, length));
        i += length;
    }
    return result;
}

void PopCodePoint(std::string& utf8) {
    while (!utf8.empty() && IsContinuation(static_cast<unsigned char>(utf8.back()))) utf8.pop_back();
    // The loop leaves the lead byte at the end: C3 A9 loses A9 there and C3 here.
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace engine::detail
