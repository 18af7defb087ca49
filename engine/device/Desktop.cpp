#include "engine/device/Desktop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/FileDecoder.h"
#include "engine/device/SdlMixer.h"
#include "engine/device/SdlWindow.h"

namespace nightlanterns {
namespace {

// Holds the frame rate by sleeping, whether or not the display makes frames wait as well.
class FramePacer {
public:
    explicit FramePacer(Seconds interval)
        : _interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<Seconds>(interval))) {}

    // Returns the time since the frame before.
    Seconds waitForFrame() {
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        // After a long frame the next comes at once, but lost frames are not made up for.
        _due = std::max(_due + _interval, now);
        return std::chrono::duration<Seconds>(now - std::exchange(_last, now)).count();
    }

    void restart() { _due = _last = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration _interval;
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

void waitInBackground(Application& application, Engine& engine, SdlWindow& window) {
    engine.host().call("onPause", std::nullopt);
    application.onEnterBackground(engine);
    while (window.isMinimised()) {
        SdlWindow::waitForEvents();
        window.pollEvents(engine);
        if (engine.hasEnded()) return;
    }
    application.onEnterForeground(engine);
    engine.host().call("onResume", std::nullopt);
}

void runFrames(Application& application, Engine& engine, SdlWindow& window) {
    FramePacer pacer(application.displaySettings().frameInterval);
    while (!engine.hasEnded()) {
        const Seconds elapsed = pacer.waitForFrame();
        window.pollEvents(engine);
        if (window.isMinimised()) {
            waitInBackground(application, engine, window);
            pacer.restart();
        } else {
            engine.update(elapsed);
            window.drawFrame(engine);
        }
    }
}

}  // namespace

bool runOnDesktop(Application& application, SettingsStore& settings, Host& host,
                  std::vector<std::filesystem::path> resourceFolders) try {
    const DisplaySettings display = application.displaySettings();
    SdlWindow window(display);
    const std::unique_ptr<AudioDevice> mixer = openSdlMixer();
    FileDecoder decoder;
    Engine engine({window.canvas(), *mixer, decoder, host, settings, std::move(resourceFolders)}, display.designSize);

    // However this block is left, the application hears of the end while the engine still stands.
    const std::unique_ptr<Application, decltype([](Application* ending) { ending->onEnd(); })> end(&application);
    if (!application.onLaunch(engine)) throw std::runtime_error("the first scene could not be built");
    runFrames(application, engine, window);
    return true;
} catch (const std::exception& error) {
    logWarning("%s: %s", application.displaySettings().title, error.what());
    return false;
}

}  // namespace nightlanterns
