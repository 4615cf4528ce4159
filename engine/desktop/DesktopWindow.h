#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct DesktopWindowSettings {
    std::string title = "ballgame";
    // Fraction of the display's usable height the window takes; its width follows at 9:16.
    float displayHeightFraction = 0.9f;
    bool vsync = true;
};

// The SDL2 window with an OpenGL 3.3 core context (through libepoxy), current on the calling
// thread for the window's whole life. One per process; main thread only.
class DesktopWindow {
public:
    // Sized to the display in portrait, or 540x960 when the display cannot be queried.
    // Throws std::runtime_error when SDL, the window or the GL context cannot be created.
    static std::unique_ptr<DesktopWindow> Open(const DesktopWindowSettings& settings = {});
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Framebuffer size in pixels (differs from the window size on high-density displays).
    glm::ivec2 DrawableSize() const;
    void SwapBuffers();
    // Whether SwapBuffers waits for the display's refresh. Returns false when it cannot wait.
    bool SetVsync(bool on);
    SDL_Window* Sdl() const { return _window; }

private:
    DesktopWindow(SDL_Window* window, void* context) : _window(window), _context(context) {}

    SDL_Window* _window;
    void* _context;  // SDL_GLContext
};

}  // namespace engine
