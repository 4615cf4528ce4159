#pragma once

#include <string>
#include <vector>

namespace engine::test {

using Calls = std::vector<std::string>;

// A handler's object that records its name in calls each time one of its functions runs.
struct Probe {
    std::string name;
    Calls* calls;
    void OnCall(int) { calls->push_back(name); }
    void OnOther(int) { calls->push_back(name + ".other"); }
};

}  // namespace engine::test
