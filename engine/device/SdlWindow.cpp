/*
 * Opens the window with its renderer and canvas, draws frames into it and turns SDL events into
 * input for the engine. pollEvents() empties the event queue and passes fingers and the left mouse
 * button alike to touch(), which lets one pointer through at a time and converts its position to
 * design units. _pointerDown holds that pointer from press to release, or until focus is lost or
 * the window is minimised.
 */
#include "engine/device/SdlWindow.h"

#include <stdexcept>

namespace nightlanterns {
namespace {

// Takes the place of a finger's id, so that touch() can treat the mouse as one more finger.
constexpr SDL_FingerID kMouse = -1;
constexpr int kIdleMilliseconds = 100;

// Turns a null from SDL into an exception, which stops the window's constructor and lets the
// members already built clean up.
template <class T>
T* required(T* handle) {
    if (handle == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return handle;
}

SDL_Window* createWindow(const DisplaySettings& display) {
    // SDL applies these attributes as it creates an OpenGL window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, display.surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, display.surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, display.surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, display.surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, display.surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, display.surface.stencil);

    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(display.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(display.designSize.width), static_cast<int>(display.designSize.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // If no OpenGL window can be made, a plain one is tried. Null comes back only if both attempts
    // fail.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    return window != nullptr ? window : create(0);
}

Vec2 pixel(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

SdlWindow::VideoSystem::VideoSystem(const char* windowClass) {
    // A dock files the window by its class, which would otherwise be the JVM's. SDL reads it from the environment
    // alone, as it starts, and a class of the user's own choice stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
    // Otherwise every finger would arrive a second time, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to switch off desktop compositing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    // Left to choose, SDL settles for a driver that shows nothing. An empty choice leaves it to choose.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that shows nothing is refused if SDL picked it, but kept if the user named one, as
    // with SDL_VIDEODRIVER=dummy.
    const bool unseen = (driver == "offscreen" || driver == "dummy") && (chosen == nullptr || *chosen == '\0');
    // The destructor does not run when the constructor throws, so the subsystem is quit here.
    if (unseen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!started || unseen) throw std::runtime_error("cannot open a window: there is no display");
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are built in the order of their declaration: video, window, renderer, canvas. They are
// destroyed in reverse, so the video system outlives all that depends on it.
SdlWindow::SdlWindow(const DisplaySettings& display)
    : _designSize(display.designSize),
      _video(display.title),
      _window(required(createWindow(display))),
      _renderer(required(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
      _canvas(*_renderer, display.designSize) {}

void SdlWindow::drawFrame(const Engine& engine) {
    _canvas.beginFrame();
    engine.draw();
    SDL_RenderPresent(_renderer.get());
}

void SdlWindow::pollEvents(Engine& engine) {
    Input& input = engine.input();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // SDL gives a finger's position as fractions of the window: (0.5, 0.25) in 800 by 600 is
        // (400, 150).
        const auto finger = [&](Phase phase) {
            touch(input, event.tfinger.fingerId, phase, windowSize().at(event.tfinger.x, event.tfinger.y));
        };
        const auto mouseButton = [&](Phase phase) {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            touch(input, kMouse, phase, pixel(event.button.x, event.button.y));
        };
        switch (event.type) {
            case SDL_FINGERDOWN: finger(Phase::Down); break;
            case SDL_FINGERMOTION: finger(Phase::Moved); break;
            case SDL_FINGERUP: finger(Phase::Up); break;
            case SDL_MOUSEBUTTONDOWN: mouseButton(Phase::Down); break;
            // Motion without the button held is dropped in touch(), since no press has made the
            // mouse the current pointer.
            case SDL_MOUSEMOTION: touch(input, kMouse, Phase::Moved, pixel(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONUP: mouseButton(Phase::Up); break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    input.keyReleased(Key::Back);
                }
                break;
            case SDL_WINDOWEVENT:
                // The touch's end may never arrive.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || isMinimised()) {
                    // Otherwise touch() would go on ignoring every other pointer.
                    _pointerDown.reset();
                    input.touchCancelled();
                }
                break;
            case SDL_QUIT: engine.end(); break;
            default: break;
        }
    }
}

// The null event leaves whatever arrived in the queue, for pollEvents() to take.
void SdlWindow::waitForEvents() { SDL_WaitEventTimeout(nullptr, kIdleMilliseconds); }

bool SdlWindow::isMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::touch(Input& input, SDL_FingerID pointer, Phase phase, Vec2 inWindow) {
    // The first pointer to go down is followed until it goes up. While finger 5 is down, finger 7
    // is ignored, and lifting 5 does not hand over to 7, which has to press again.
    if (phase == Phase::Down && !_pointerDown) _pointerDown = pointer;
    if (_pointerDown != pointer) return;

    // Made from the window's size rather than shared with the canvas, because events come in
    // window units and the canvas works in output pixels. On a high-density display an 800 by 600
    // window may have 1600 by 1200 pixels.
    const Vec2 point = Letterbox(_designSize, windowSize()).toDesign(inWindow);
    switch (phase) {
        case Phase::Down: input.touchBegan(point); break;
        case Phase::Moved: input.touchMoved(point); break;
        case Phase::Up:
            input.touchEnded(point);
            _pointerDown.reset();
            break;
    }
}

Size SdlWindow::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace nightlanterns
