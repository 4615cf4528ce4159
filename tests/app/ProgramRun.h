#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace app::test {

// Runs a shell command and answers what it wrote to stdout; a non-zero exit fails the test.
inline std::string RunProgram(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return output;
}

}  // namespace app::test
