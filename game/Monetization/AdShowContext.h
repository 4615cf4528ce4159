#pragma once

#include <string>

namespace game {

// One advertisement request and what became of it. The caller sets Context and Reward on a
// fresh record for every request; the front writes the rest as the client reports.
struct AdShowContext {
    std::string Context{};          // where the request comes from: "level_end", "shop_item", ...
    std::string Reward{};           // what the advertisement pays for: "ticket_multiplier", ...
    std::string Provider{};         // the network that served the advertisement
    std::string AdType{};           // "rewarded" once a show request is accepted
    std::string AdUnitId{};         // as the client reported it
    float Revenue = 0.0f;           // as the client reported it, narrowed
    std::string ReasonOfFailure{};  // the failure text of a display failure

    bool operator==(const AdShowContext&) const = default;
};

}  // namespace game
