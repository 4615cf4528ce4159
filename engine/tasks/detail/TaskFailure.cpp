/*
 * Turns a stored exception into text and logs it, with the task's name when there is one.
 */
#include "engine/tasks/detail/TaskFailure.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine::detail {

std::string DescribeException(std::exception_ptr error) {
    try {
        // An exception_ptr gives no direct access to its exception, so it is rethrown and caught
        // by type. It must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogTaskFailure(std::string_view what, std::exception_ptr error) {
    const std::string description = DescribeException(error);
    if (what.empty()) {
        Log::Error(fmt::format("Task failed: {}", description));
    } else {
        Log::Error(fmt::format("Task \"{}\" failed: {}", what, description));
    }
}

}  // namespace engine::detail
