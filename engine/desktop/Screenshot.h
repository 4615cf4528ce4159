#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Reads the current read framebuffer (the back buffer, after drawing and before the swap) as
// RGBA8 rows from top to bottom. Needs a current GL context.
std::vector<uint8_t> ReadFramebufferTopDown(glm::ivec2 sizePixels);

// Writes RGBA8 top-down rows as a PNG. False (with the reason logged) when the file cannot be
// written.
bool WritePng(const std::filesystem::path& path, glm::ivec2 sizePixels, const std::vector<uint8_t>& rgba);

}  // namespace engine
