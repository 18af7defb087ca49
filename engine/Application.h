#pragma once

#include "engine/Engine.h"

namespace nightlanterns {

// Bits a pixel of the rendering surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
};

// The whole design area is always shown, with bars where the window has another shape.
struct DisplaySettings {
    const char* title;
    Size designSize;
    Seconds frameInterval;
    SurfaceAttributes surface;
};

// The game, as the frame loop sees it. Every call comes on the main thread.
class Application {
public:
    virtual ~Application() = default;

    virtual DisplaySettings displaySettings() const = 0;
    // Starts the first scene; false if it could not.
    virtual bool onLaunch(Engine& engine) = 0;
    virtual void onEnterBackground(Engine& engine) = 0;
    virtual void onEnterForeground(Engine& engine) = 0;
    // The engine is about to be destroyed. Follows every `onLaunch`, a failed one too.
    virtual void onEnd() = 0;
};

}  // namespace nightlanterns
