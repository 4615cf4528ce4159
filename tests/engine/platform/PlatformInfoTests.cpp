/*
 * Checks the platform name, the version set by the build and the override of network reachability.
 */
#include "engine/platform/PlatformInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;

TEST(PlatformInfo, ReportsBuildPlatformAndVersion) {
    PlatformInfo info;
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(info.PlatformName(), "Linux");
#endif
    EXPECT_EQ(info.ApplicationVersion(), EXPECTED_APPLICATION_VERSION);
}

TEST(PlatformInfo, OverrideDecidesReachabilityUntilCleared) {
    PlatformInfo info;
    for (NetworkReachability pinned :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        info.SetReachabilityOverride(pinned);
        EXPECT_EQ(info.Reachability(), pinned);
    }

    // Clearing the override brings back the detected state, which depends on the machine running
    // the test, so either of two values passes; the carrier network is not among them.
    info.SetReachabilityOverride(std::nullopt);
    EXPECT_THAT(info.Reachability(),
                AnyOf(Eq(NetworkReachability::NotReachable), Eq(NetworkReachability::ReachableViaLocalAreaNetwork)));
}

}  // namespace
}  // namespace engine
