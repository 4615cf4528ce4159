#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A seeded, deterministic source of random numbers: the same seed gives the same sequence
// on every machine and standard library (xoshiro256** seeded through splitmix64, with
// portable mappings to ranges). Not thread-safe; give each user its own instance.
class Random {
public:
    explicit Random(uint64_t seed);

    // Restarts the sequence as if constructed with seed.
    void Reseed(uint64_t seed);

    // 64 uniformly distributed bits.
    uint64_t NextU64();

    // Uniform in [minInclusive, maxExclusive), without modulo bias; minInclusive when
    // maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);

    // Uniform in [minInclusive, maxInclusive], both ends reachable; minInclusive when
    // maxInclusive <= minInclusive.
    float Range(float minInclusive, float maxInclusive);

    // Uniform in [0, 1), in steps of 2^-53.
    double Value01();

    // A random version-4 GUID in its 36-character lower-case hyphenated form,
    // e.g. "3b241101-e2bb-4255-8caf-4136c566a962".
    std::string Guid();

private:
    std::array<uint64_t, 4> _state;  // never all zero
};

}  // namespace engine
