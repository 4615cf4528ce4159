/*
 * Joins the test world with a journal and a frame of one sixtieth of a second.
 */
#pragma once

#include "tests/support/TestWorld.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

class SceneFixture : public ::testing::Test, protected TestWorld {
protected:
    void Frame() { StepFrame(1.0 / 60.0); }

    std::vector<std::string> journal;
};

}  // namespace engine::test
