// Measures the release build in a real window, with a real store file, and prints each figure beside
// its target. Started by scripts/bench, which gives it a display and a data folder of its own.

#include <SDL_mixer.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <numeric>

#include "Classes/SurvivalModeScreen.h"
#include "bench/BareWindow.h"
#include "engine/device/SdlMixer.h"
#include "engine/device/SdlWindow.h"
#include "tests/support/Harness.h"

namespace nightlanterns {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Samples = std::vector<double>;

double millisecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's order alone. The index is rounded
// down: of 15 samples, 0.5 picks index 7, the median, and 1 picks the largest. There must be at
// least one sample.
double percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Of the medians of two jobs, which take turns so that both meet the same machine.
double timeRatio(int rounds, const std::function<void()>& ours, const std::function<void()>& bare) {
    Samples ourTimes;
    Samples bareTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(millisecondsOf(ours));
        bareTimes.push_back(millisecondsOf(bare));
    }
    std::printf("  (%.1f ms against %.1f ms)\n", percentile(ourTimes, 0.5), percentile(bareTimes, 0.5));
    // Medians keep a single stalled round from deciding the ratio.
    return percentile(ourTimes, 0.5) / percentile(bareTimes, 0.5);
}

// Reads a kB figure from the process status. The field must include its colon, as in "VmHWM:",
// because whole words are compared; an unknown field gives 0.
double mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

// Discards the command's standard output but not its errors. A non-zero exit status throws, which
// ends the whole bench through main.
void run(const std::string& command) {
    if (std::system((command + " >/dev/null").c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// A missed target is only printed; it does not stop the bench or change its exit status.
void report(const char* figure, double value, double target, const char* unit) {
    std::printf("%-62s %8.3f %-5s at most %-5g %s\n", figure, value, unit, target, value <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

// A fresh install, in a window.
struct Game {
    Game() {
        // Deletes the whole folder around the store file, so nothing else may be kept there.
        std::filesystem::remove_all(storeFile.parent_path());
        harness.keepStoreIn(storeFile);
    }

    void equip() {
        harness.put("weapon1_purchase_count", 100);
        harness.put("stamina_level", 10);
    }

    // Without rasterising.
    void timeFramesInto(Samples& samples) {
        // Times the engine's update and draw together while the canvas passes nothing on. The
        // samples are held by reference and must outlive the frames that are run.
        harness.canvas.passesOn = false;
        harness.update = [this, &samples](Seconds elapsed) {
            samples.push_back(millisecondsOf([&] {
                harness.engine().update(elapsed);
                harness.engine().draw();
            }));
        };
    }

    // Often enough that the graphics driver holds what it would in play, and without the harness's
    // own records growing.
    void drawNowAndThen() {
        harness.update = [this, frames = 0](Seconds elapsed) mutable {
            harness.engine().update(elapsed);
            // Draws one frame in 200; the debug log is emptied at the same moment.
            if (++frames % 200 != 0) return;
            window.drawFrame(harness.engine());
            harness.debugLog.clear();
        };
    }

    std::filesystem::path storeFile = SettingsStore::defaultFile().parent_path() / "bench/settings.db";
    // Serves only to construct the application that is asked for its display settings.
    SettingsStore unused;
    SdlWindow window{GameApplication(unused).displaySettings()};
    FileDecoder decoder;
    // Holds pointers to the window's canvas and the decoder, so it must be declared after them and
    // is destroyed before them.
    Harness harness{{&window.canvas(), &decoder}};
};

// First of all, while the peaks of this process and of its children are still its own.
void measureCampaignMemory() {
    // This process has no JVM of its own, so the peak of one started with the host's options is
    // added to the game's.
    run("java @" NIGHTLANTERNS_ROOT "/host/jvm.options --version");
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    // Linux gives ru_maxrss in KiB, for the largest child waited for.
    const double jvm = static_cast<double>(children.ru_maxrss) / 1024;

    Game game;
    game.drawNowAndThen();
    playCampaign(game.harness, [](int) {});
    std::printf("  (%.0f MiB, and %.0f MiB for a JVM)\n", mebibytes("VmHWM:"), jvm);
    report("peak memory over the campaign", mebibytes("VmHWM:") + jvm, 350, "MiB");
}

void measurePlayAgainMemory() {
    Game game;
    game.drawNowAndThen();
    game.harness.startStage(1);
    // Plays the given number of further games and returns the memory resident now, not the peak.
    const auto memoryAfter = [&](int games) {
        for (int i = 0; i < games; ++i) {
            game.harness.advanceUntil([] { return scenes().isChanging(); });
            game.harness.settle();
            game.harness.tap("play_again_non.png");
        }
        return mebibytes("VmRSS:");
    };
    const double early = memoryAfter(10);
    // The calls add up: 10 games, then 190 more, make 200. If 100 MiB were resident after 10, up
    // to 102 MiB would pass.
    report("memory after 200 play-agains, against after 10", memoryAfter(190) / early, 1.02, "times");
}

void measureSurvivalFrames() {
    Game game;
    Harness& harness = game.harness;
    game.equip();
    harness.put("level", 7);
    harness.launchToMenu();
    harness.push(SurvivalModeScreen::createScene());
    harness.waitForApproach(ZombieLane::Center);

    Samples frames;
    // Starts only now, so the launch and the menu are not in the samples.
    game.timeFramesInto(frames);
    // Plays on to the given number of kills, then averages the frames of the next 120 s of game
    // time. Kills accumulate over one game, so the smaller number must be asked for first.
    const auto meanAfter = [&](int kills) {
        harness.playByEar([&] { return harness.kills() >= kills; }, 3600);
        // An index rather than an iterator, because the vector may reallocate as it grows.
        const auto first = std::ssize(frames);
        const Seconds end = harness.now() + 120;
        harness.playByEar([&] { return harness.now() > end; });
        return mean({frames.begin() + first, frames.end()});
    };
    const double early = meanAfter(10);
    const double late = meanAfter(1000);
    harness.advanceUntil([&] { return harness.heard("game_over"); });
    harness.advance(3.7);

    report("frame of level-7 survival without rasterising, p99", percentile(frames, 0.99), 0.25, "ms");
    report("the same after 1,000 kills, against after 10", late / early, 1.2, "times");
    report("slowest frame between the first spawn and the end", percentile(frames, 1), 8, "ms");
}

// Freezes one busy moment of a stage and has bare SDL draw the same pictures at the same places.
void measureWholeFrame() {
    Game game;
    game.harness.startStage(17);
    game.harness.advanceUntil([&] { return game.harness.shownLike("silhouette"); });

    BareWindow bare;
    for (const auto& [name, bounds, color] : game.harness.screen()) {
        if (!name.ends_with(".png")) continue;
        // Turns the upward y axis into SDL's downward one: a picture from y 100 to 150 gets its
        // top at 720 - 150 = 570.
        bare.add(kStandIns / name, {bounds.origin.x, 720 - bounds.at(0, 1).y, bounds.size.width, bounds.size.height});
    }
    // One sample covers 30 frames, so the 15 rounds below draw 450 on each side.
    const auto thirtyTimes = [](std::function<void()> frame) {
        return [frame = std::move(frame)] {
            for (int i = 0; i < 30; ++i) frame();
        };
    };
    const auto ourFrame = [&] {
        game.window.pollEvents(game.harness.engine());
        // No time passes, so the scene keeps matching the pictures copied above.
        game.harness.engine().update(0);
        game.window.drawFrame(game.harness.engine());
    };
    report("whole frames in the window, against bare SDL",
           timeRatio(15, thirtyTimes(ourFrame), thirtyTimes([&] { bare.drawFrame(); })), 1.1, "times");
}

void measureSlashLatency() {
    // Set on the mixer's audio thread and polled here, hence atomic; static, so that the
    // captureless callback can reach it.
    static std::atomic<bool> audible;
    Game game;
    const auto mixer = openSdlMixer();
    // Sees the final mix and takes any non-zero byte for sound. Once set, the flag stays set until
    // the loop clears it.
    Mix_SetPostMix([](void*, Uint8* bytes,
                      int length) { audible = audible || std::any_of(bytes, bytes + length, std::identity()); },
                   nullptr);
    game.equip();
    game.harness.startStage(8);

    constexpr int kKills = 8;
    Samples latencies;
    for (int kill = 1; kill <= kKills; ++kill) {
        game.harness.waitForSnarl(ZombieLane::Center);
        game.harness.press({640, 200});
        // Sound reaches the mixer only from here on, after the snarl and the press, so that what
        // is heard comes from the movement.
        game.harness.speaker.passOnTo = mixer.get();
        audible = false;
        // The wait grows by an eighth of a frame with each kill, up to a whole frame on the
        // eighth, so the worst case is among the samples.
        latencies.push_back(millisecondsOf([&] {
            // The movement waits for the next frame: for a whole one, at worst.
            std::this_thread::sleep_for(Milliseconds(1000 * kFrame * kill / kKills));
            game.harness.move({640, 400});
            while (!audible) std::this_thread::yield();
        }));
        game.harness.speaker.passOnTo = nullptr;
        game.harness.release({640, 400});
        // Silences the rest of the slash, which would otherwise make the next kill audible too
        // early.
        Mix_HaltChannel(-1);
    }
    report("from the killing movement to the slash in the mixer, worst", percentile(latencies, 1), 28, "ms");
}

void measureLaunch() {
    // The preloaded library ends each program at its first presented frame with status 0, which
    // run accepts. Both commands start the same way, so the shell and the preload weigh on both
    // sides.
    const std::string stopped = "LD_PRELOAD=" EXIT_AT_FIRST_FRAME " exec ";
    const std::string game = stopped + NIGHTLANTERNS_ROOT "/scripts/run";
    const std::string bare = stopped + BARE_LAUNCH " " + (kStandIns / "01.jpg").string();
    report("launch to first frame, JVM included, against bare SDL",
           timeRatio(
               15, [&] { run(game); }, [&] { run(bare); }),
           1.4, "times");
}

}  // namespace
}  // namespace nightlanterns

int main() try {
    using namespace nightlanterns;
    measureCampaignMemory();
    measurePlayAgainMemory();
    measureSurvivalFrames();
    measureWholeFrame();
    measureSlashLatency();
    measureLaunch();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
