#pragma once

#include "game/Save/SaveSerializer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

// A save record as the program reads and writes it.
template <class T>
std::shared_ptr<T> ReadSave(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return game::SaveSerializer::FromJsonText<T>(text.str());
}
template <class T>
void WriteSave(const std::filesystem::path& file, const T& record) {
    std::ofstream(file) << game::SaveSerializer::ToJsonText(record);
}

// A test with a fresh data folder (its Saves folder made) for the program, gone afterwards.
class ProgramDataTest : public ::testing::Test {
protected:
    // The folder's name under the temporary folder; unique to the test and the process.
    void MakeDataDirectory(const std::string& name) {
        _dataDirectory = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_dataDirectory);
        std::filesystem::create_directories(_dataDirectory / "Saves");
    }
    void TearDown() override {
        std::error_code ignored;
        if (!_dataDirectory.empty()) std::filesystem::remove_all(_dataDirectory, ignored);
    }

    std::filesystem::path _dataDirectory;
};

}  // namespace app::test
