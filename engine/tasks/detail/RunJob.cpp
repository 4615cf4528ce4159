/*
 * Stops a job's exception at the call, so the caller's loop goes on; an empty std::function throws
 * std::bad_function_call and is logged the same way.
 */
#include "engine/tasks/detail/RunJob.h"

#include "engine/platform/Log.h"
#include "engine/tasks/detail/TaskFailure.h"

#include <fmt/format.h>

namespace engine::detail {

void RunJob(const std::function<void()>& job, std::string_view label) {
    try {
        job();
    } catch (...) {
        Log::Error(fmt::format("{} failed: {}", label, DescribeException(std::current_exception())));
    }
}

}  // namespace engine::detail
