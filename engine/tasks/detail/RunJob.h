#pragma once

#include <functional>
#include <string_view>

namespace engine::detail {

// Runs a job; an exception it throws is logged at error level as "<label> failed: <what()>"
// and goes no further.
void RunJob(const std::function<void()>& job, std::string_view label);

}  // namespace engine::detail
