#pragma once

#include "engine/Application.h"
#include "engine/base/Handle.h"
#include "engine/device/SdlCanvas.h"

namespace nightlanterns {

// The game's window. Fingers and the left mouse button are touches, one at a time, and Escape is
// the back key.
class SdlWindow {
public:
    // Throws std::runtime_error when there is no display.
    explicit SdlWindow(const DisplaySettings& display);

    Canvas& canvas() { return _canvas; }
    void drawFrame(const Engine& engine);

    // Hands what has happened to the engine's input, or ends the engine if the window was closed.
    void pollEvents(Engine& engine);
    // Sleeps until something happens, or for a moment.
    static void waitForEvents();
    bool isMinimised() const;

private:
    struct VideoSystem {
        explicit VideoSystem(const char* windowClass);
        ~VideoSystem();
    };

    enum class Phase { Down, Moved, Up };

    void touch(Input& input, SDL_FingerID pointer, Phase phase, Vec2 inWindow);
    Size windowSize() const;

    Size _designSize;
    VideoSystem _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    SdlCanvas _canvas;
    std::optional<SDL_FingerID> _pointerDown;
};

}  // namespace nightlanterns
