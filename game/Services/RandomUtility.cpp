/*
 * Builds digit strings from either a borrowed or an owned generator, reached through the same
 * pointer.
 */
#include "game/Services/RandomUtility.h"

#include "engine/platform/Random.h"

namespace game {

RandomUtility::RandomUtility(engine::Random& random) : _random(&random) {}

// _own is declared before _random, so it is already built when get() is called.
RandomUtility::RandomUtility(uint64_t seed) : _own(std::make_unique<engine::Random>(seed)), _random(_own.get()) {}

RandomUtility::~RandomUtility() = default;

std::string RandomUtility::CreateId(int length) {
    static constexpr char DIGITS[] = "0123456789";
    std::string id;
    if (length <= 0) return id;
    id.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) id.push_back(DIGITS[_random->Range(0, 10)]);
    return id;
}

}  // namespace game
