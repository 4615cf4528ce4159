#pragma once

#include <string>

namespace game {

// What the advertising client reports about the advertisement a notification concerns.
struct AdImpressionInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    double Revenue = 0.0;
};

}  // namespace game
