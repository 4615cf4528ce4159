/*
 * Brings up SDL, a portrait window and its OpenGL context in that order, and tears them down in
 * reverse. Open hands over a finished object or throws after undoing the earlier steps. Everything
 * else works on the window and context it created.
 */
#include "engine/desktop/DesktopWindow.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr glm::ivec2 FALLBACK_SIZE{540, 960};

// Height comes first and width follows at 9:16, multiplying before dividing because the arithmetic
// is integer. Half of a usable height of 1600 gives 450x800; if only 400 were usable across, width
// would become 400 and height 711.
glm::ivec2 PortraitSizeForDisplay(float heightFraction) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return FALLBACK_SIZE;
    int height = static_cast<int>(static_cast<float>(usable.h) * heightFraction);
    int width = height * 9 / 16;
    if (width > usable.w) {
        width = usable.w;
        height = width * 16 / 9;
    }
    if (width <= 0 || height <= 0) return FALLBACK_SIZE;
    return {width, height};
}

[[noreturn]] void Fail(const char* what) {
    // The error text is copied before SDL shuts down, so the shutdown cannot change it.
    std::string message = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopWindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("Cannot initialise the video system");

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = PortraitSizeForDisplay(settings.displayHeightFraction);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot create the window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // Fail only quits SDL, so the window is released here.
        SDL_DestroyWindow(window);
        Fail("Cannot create an OpenGL 3.3 core context");
    }
    // Needs the current context, which SDL_GL_CreateContext has just set. A refusal is logged, not
    // fatal.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync) {
        Log::Info(fmt::format("Vertical sync is not available: {}", SDL_GetError()));
    }
    Log::Info(fmt::format("Window {}x{} ({}), OpenGL {} on {}", size.x, size.y, SDL_GetCurrentVideoDriver(),
                          reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                          reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context));
}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

glm::ivec2 DesktopWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void DesktopWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

// Turning vsync off returns false even when it succeeds; the result says whether swaps now wait.
bool DesktopWindow::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on; }

}  // namespace engine
