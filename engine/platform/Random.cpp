/*
 * Produces a repeatable stream of pseudo-random numbers from a 64-bit seed and shapes it into
 * integers, fractions and identifier text. Reseed expands the seed into the four state words and
 * NextU64 advances them. The other drawing methods all go through NextU64, so an added or dropped
 * call changes every later result for the same seed. The state is updated without a lock.
 */
#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// bits must lie within 1 to 63, since shifting by 64 is undefined.
constexpr uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

// 24 random bits scaled to [0, 1] with both ends included; exact in a float.
constexpr double CLOSED_UNIT_STEPS = double((1u << 24) - 1);

}  // namespace

Random::Random(uint64_t seed) { Reseed(seed); }

void Random::Reseed(uint64_t seed) {
    // splitmix64 cannot produce four zero words in a row, so the state is never all zero.
    for (uint64_t& word : _state) word = SplitMix64(seed);
}

// One xoshiro256** step. The result and t are taken from the old _state[1], and the later lines
// use words already updated above them, so their order matters.
uint64_t Random::NextU64() {
    const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span of the full int range does not fit in an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^64 mod span would favour the low results; reject them.
    const uint64_t threshold = (0 - span) % span;
    // For a span of 10 the threshold is 6: draws 0 to 5 are repeated, and the values left divide
    // evenly into ten groups.
    uint64_t draw = NextU64();
    while (draw < threshold) draw = NextU64();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // The top 24 bits divided by their largest value give exactly 1 at the upper end.
    const double unit = static_cast<double>(NextU64() >> 40) / CLOSED_UNIT_STEPS;
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit;
    // Rounding to float may step just outside the range.
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

// Uses the top 53 bits, so the largest result is 1 - 2^-53 and 1 is never returned.
double Random::Value01() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

// Takes two draws from the seeded stream, so equal seeds and call orders give equal identifiers.
std::string Random::Guid() {
    std::array<uint8_t, 16> bytes{};
    const uint64_t high = NextU64();
    const uint64_t low = NextU64();
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(high >> (56 - 8 * i));
        bytes[static_cast<size_t>(8 + i)] = static_cast<uint8_t>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string text;
    // 32 hex digits and four hyphens.
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX_DIGITS[bytes[i] >> 4]);
        text.push_back(HEX_DIGITS[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace engine
