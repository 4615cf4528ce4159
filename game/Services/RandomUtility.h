#pragma once

#include <string>

namespace engine {
class Random;
}

namespace game {

// Numeric text identifiers of sessions and levels, drawn from the program's seeded generator so
// that a seeded run repeats. The generator must outlive this. Main thread only.
class RandomUtility {
public:
    explicit RandomUtility(engine::Random& random) : _random(&random) {}

    // length characters, each a decimal digit drawn uniformly; a leading "0" stays. Empty for
    // a length of 0 or less.
    std::string CreateId(int length);

private:
    engine::Random* _random;
};

}  // namespace game
