/*
 * Copies the GL back buffer into a top-down RGBA8 array and encodes such an array as a PNG. The
 * two functions share no state: the caller passes the array and its size from one to the other,
 * and both must agree on four bytes per pixel.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/platform/Log.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

std::vector<uint8_t> ReadFramebufferTopDown(glm::ivec2 sizePixels) {
    const size_t rowBytes = static_cast<size_t>(sizePixels.x) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(sizePixels.y));
    // Rows must be packed without padding to match rowBytes; under an alignment of 8, a width of 3
    // would take 16 bytes a row instead of 12 and overrun the array.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, sizePixels.x, sizePixels.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; image files start at the top.
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from the outside in through one spare row: of five rows, 0 and 4 then 1 and 3
    // change places, and the middle one stays.
    for (int top = 0, bottom = sizePixels.y - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + rowBytes * static_cast<size_t>(top);
        uint8_t* b = pixels.data() + rowBytes * static_cast<size_t>(bottom);
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    // The window has no use for alpha; keep the picture opaque whatever blending left there.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool WritePng(const std::filesystem::path& path, glm::ivec2 sizePixels, const std::vector<uint8_t>& rgba) {
    const size_t expected = static_cast<size_t>(sizePixels.x) * static_cast<size_t>(sizePixels.y) * 4;
    // The encoder sees only a pointer, a width and a height, so a short array has to be refused
    // here or it would be read past its end.
    if (sizePixels.x <= 0 || sizePixels.y <= 0 || rgba.size() != expected) {
        Log::Error(fmt::format("Screenshot {} not written: no picture to write", path.string()));
        return false;
    }
    if (stbi_write_png(path.c_str(), sizePixels.x, sizePixels.y, 4, rgba.data(), sizePixels.x * 4) == 0) {
        Log::Error(fmt::format("Screenshot {} could not be written", path.string()));
        return false;
    }
    Log::Info(fmt::format("Screenshot written to {}", path.string()));
    return true;
}

}  // namespace engine
