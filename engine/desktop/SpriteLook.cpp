/*
 * Picks a shape and optional colour bands for a sprite id from two fixed tables. An id with the
 * flag prefix selects a banded look by number, any other id is looked up by name, and what matches
 * neither gets one shared plain look. The tables are function-local statics, built on first use
 * and then only read.
 */
#include "engine/desktop/SpriteLook.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

constexpr std::string_view FLAG_PREFIX = "flag/";

// Splits 0xRRGGBB into opaque channels from 0 to 1: 0xFF883E gives 255, 136 and 62, each divided
// by 255.
glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

SpriteLook Bands(std::vector<int> colours, bool vertical) {
    SpriteLook look;
    for (int colour : colours) look.bands.push_back(Rgb(colour));
    look.verticalBands = vertical;
    return look;
}

// An entry's position is the number in the id, so inserting or reordering entries changes what
// existing ids show.
const std::vector<SpriteLook>& Flags() {
    static const std::vector<SpriteLook> flags = {
        Bands({0x002395, 0xFFFFFF, 0xED2939}, true), Bands({0x000000, 0xDD0000, 0xFFCE00}, false),
        Bands({0x009246, 0xFFFFFF, 0xCE2B37}, true), Bands({0xAE1C28, 0xFFFFFF, 0x21468B}, false),
        Bands({0x0057B7, 0xFFD700}, false),          Bands({0xFFFFFF, 0xDC143C}, false),
        Bands({0x169B62, 0xFFFFFF, 0xFF883E}, true), Bands({0xFFFFFF, 0x0039A6, 0xD52B1E}, false),
        Bands({0x006AA7, 0xFECC00, 0x006AA7}, true), Bands({0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0x3C3B6E}, false),
    };
    return flags;
}

// The keys are views, so they must refer to text that outlives the map, as string literals do.
const std::unordered_map<std::string_view, SpriteLook>& NamedLooks() {
    static const std::unordered_map<std::string_view, SpriteLook> looks = {
        {"rounded", {SpriteShape::RoundedRectangle, 0.2f, {}, false}},
        {"panel", {SpriteShape::RoundedRectangle, 0.08f, {}, false}},
        {"button", {SpriteShape::RoundedRectangle, 0.25f, {}, false}},
        {"pill", {SpriteShape::RoundedRectangle, 0.5f, {}, false}},
        {"circle", {SpriteShape::Ellipse, 0.0f, {}, false}},
        {"ball", {SpriteShape::Ellipse, 0.0f, {}, false}},
    };
    return looks;
}

}  // namespace

const SpriteLook& LookForSprite(std::string_view spriteId) {
    static const SpriteLook plain;
    if (spriteId.starts_with(FLAG_PREFIX)) {
        const std::string_view digits = spriteId.substr(FLAG_PREFIX.size());
        unsigned index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must reach the end of the id: "flag/", "flag/3x" and a number too big for
        // unsigned all fall through to plain. With ten entries, "flag/12" wraps to index 2.
        if (error == std::errc() && end == digits.data() + digits.size()) return Flags()[index % Flags().size()];
        return plain;
    }
    const auto& named = NamedLooks();
    const auto found = named.find(spriteId);
    return found == named.end() ? plain : found->second;
}

}  // namespace engine
