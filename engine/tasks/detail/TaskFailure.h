#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine::detail {

// The exception's what(), or a placeholder for exceptions not derived from std::exception.
std::string DescribeException(std::exception_ptr error);

// Logs at error level: `Task "<what>" failed: <description>` (or `Task failed: ...` when what is empty).
void LogTaskFailure(std::string_view what, std::exception_ptr error);

}  // namespace engine::detail
