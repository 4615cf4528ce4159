/*
 * Reports the system the program was built for, its version and whether a network seems available.
 * The first two are fixed at compile time, while reachability comes from a stored override or else
 * from the current interface list.
 */
#include "engine/platform/PlatformInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#ifndef BALLGAME_APPLICATION_VERSION
#error "BALLGAME_APPLICATION_VERSION must be defined by the build"
#endif

namespace engine {

namespace {

// Tells only that an interface is up with an address, not that any host answers. A failed query
// counts as no network.
bool HasActiveNonLoopbackInterface() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        // An interface can be listed without an address, and reading its family would then
        // dereference null.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool isUp = (entry->ifa_flags & IFF_UP) != 0;
        const bool isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        found = isUp && !isLoopback && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(interfaces);
    return found;
}

}  // namespace

// Android is tested before Linux because its compilers define __linux__ as well.
std::string PlatformInfo::PlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "iOS";
#else
    return "macOS";
#endif
#else
    return "Unknown";
#endif
}

std::string PlatformInfo::ApplicationVersion() const { return BALLGAME_APPLICATION_VERSION; }

NetworkReachability PlatformInfo::Reachability() const {
    if (_reachabilityOverride) return *_reachabilityOverride;
    return HasActiveNonLoopbackInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable;
}

void PlatformInfo::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    // An empty optional clears the override, so the next Reachability call probes again.
    _reachabilityOverride = reachability;
}

}  // namespace engine
