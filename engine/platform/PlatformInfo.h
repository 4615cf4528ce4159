#pragma once

#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the program knows about the machine and build it runs on.
class PlatformInfo {
public:
    // The operating system the program was built for: "Linux", "Android", "Windows", "macOS",
    // "iOS", or "Unknown".
    std::string PlatformName() const;

    // The version of the build, e.g. "0.1.0".
    std::string ApplicationVersion() const;

    // The override when one is set; otherwise ReachableViaLocalAreaNetwork when some interface
    // other than loopback is up and has an IPv4 or IPv6 address, else NotReachable. A desktop
    // cannot tell a carrier network apart, so only an override reports one. Probes the system
    // on every call.
    NetworkReachability Reachability() const;

    // Pins what Reachability reports (tests, command-line switch); nothing restores the probe.
    void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

private:
    std::optional<NetworkReachability> _reachabilityOverride;  // empty: probe the interfaces
};

}  // namespace engine
