#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Random;
}

namespace game {

// Numeric text identifiers of sessions and levels, drawn from the program's seeded generator so
// that a seeded run repeats. The generator must outlive this. Main thread only.
class RandomUtility {
public:
    explicit RandomUtility(engine::Random& random);
    // With a generator of its own, seeded with seed: drawing ids then never shifts anyone
    // else's sequence.
    explicit RandomUtility(uint64_t seed);
    ~RandomUtility();

    // length characters, each a decimal digit drawn uniformly; a leading "0" stays. Empty for
    // a length of 0 or less.
    std::string CreateId(int length);

private:
    std::unique_ptr<engine::Random> _own;  // null when drawing from a given generator
    engine::Random* _random;
};

}  // namespace game
