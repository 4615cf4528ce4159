/*
 * Checks that a FlagScope sets a bool while it lives and puts back the value it found, also when
 * an exception unwinds it.
 */
#include "engine/core/FlagScope.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(FlagScope, SetsTheFlagForTheScopeAndRestoresItAlsoOnAThrow) {
    bool flag = false;
    {
        FlagScope outer(flag);
        EXPECT_TRUE(flag);
        {
            // This scope finds true, so it must leave true behind; clearing the flag would end the
            // outer scope's hold early.
            FlagScope nested(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag);  // the outer scope still holds it
    }
    EXPECT_FALSE(flag);

    EXPECT_THROW(
        {
            FlagScope failing(flag);
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace engine
