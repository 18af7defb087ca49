#pragma once

#include "Classes/GameApplication.h"
#include "Classes/rules/Lanes.h"
#include "tests/support/StandIns.h"

namespace nightlanterns {

inline constexpr Seconds kFrame = 1.0 / 60;
inline const std::filesystem::path kStandIns = NIGHTLANTERNS_STAND_INS;

// Real devices to use in place of stand-ins.
struct RealDevices {
    Canvas* canvas = nullptr;
    Decoder* decoder = nullptr;
};

// The whole game on a manual clock, with a player's hands, eyes and ears. Things are known by what
// is on the screen: a picture's file name or a line of text. Asking for the impossible throws.
class Harness {
public:
    explicit Harness(RealDevices real = {});
    Harness(const Harness&) = delete;
    ~Harness();

    // The store is in memory until this is called, which must be before the launch.
    void keepStoreIn(const std::filesystem::path& file);
    SettingsStore& store() { return *_store; }
    // By the key's own name, so that a test also holds the name fixed.
    void put(std::string_view key, int value) { store().set(Setting<int>{key}, value); }
    int stored(std::string_view key) { return store().get(Setting<int>{key, kAbsent}); }
    static constexpr int kAbsent = -999;

    // Starts the game, with the intro or with another first scene.
    void launch();
    void launch(GameApplication::SceneFactory firstScene);
    // Through the intro, without its video.
    void launchToMenu();
    // From launch or from the main menu, as a player who is past the tutorial.
    void startStage(int stage);
    void startSurvival();
    void openShop();
    // Over the running scene; it is entered in the next frame.
    void push(ScenePtr scene);
    void quit();
    GameApplication& application() { return *_application; }
    Engine& engine() { return *_engine; }

    Seconds now() const { return speaker.now; }
    void frame(Seconds elapsed = kFrame);
    void advance(Seconds time);
    // Returns how long it took.
    Seconds advanceUntil(const std::function<bool()>& done, Seconds limit = 60);
    Seconds waitFor(std::string_view thing, Seconds limit = 60);
    // Until no scene change is under way.
    void settle();

    // Each of these takes one frame.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancelTouch();
    // These three also settle.
    void tap(Vec2 point);
    void tap(std::string_view thing, std::size_t nth = 0);
    void back();
    void swipe(Vec2 from, Vec2 to);

    std::vector<Drawn> screen() { return canvas.record(*_engine); }
    std::vector<Drawn> all(std::string_view thing);
    Drawn find(std::string_view thing, std::size_t nth = 0);
    bool shown(std::string_view thing) { return !all(thing).empty(); }
    // Whether something whose name starts so is on the screen.
    bool shownLike(std::string_view start);

    // A sound is known by any part of its name.
    int timesHeard(std::string_view sound) const;
    bool heard(std::string_view sound) const { return timesHeard(sound) > 0; }
    Heard lastHeard(std::string_view sound) const;
    // Playing at this moment, and not paused.
    bool sounding(std::string_view sound) const;

    // Until the lane's next approach clip starts, or that zombie snarls.
    void waitForApproach(ZombieLane lane);
    void waitForSnarl(ZombieLane lane);
    // A short swipe that is in the lane's band at every level that has one.
    void slash(ZombieLane lane);
    void kill(ZombieLane lane);
    // Slashes every zombie as it snarls, going by sound alone.
    void playByEar(const std::function<bool()>& done, Seconds limit = 600);
    void playByEarUntil(std::string_view thing, Seconds limit = 600);
    int kills() const { return timesHeard("_slash."); }

    RecordingCanvas canvas;
    RecordingAudio speaker;
    RecordingHost host;
    QuickDecoder decoder;
    std::time_t wallClock = 1;
    bool loadsHeld = false;
    std::vector<std::string> decodedInFrames;  // that is, not by a loader
    std::vector<std::string> debugLog;
    std::vector<std::string> warnings;
    // Stands in for `Engine::update`, to measure or to draw a frame.
    std::function<void(Seconds)> update;

private:
    void openModeMenu();
    void runLoads();
    bool isWorthSlashing(ZombieLane lane) const;

    Decoder* _realDecoder;
    std::deque<Loader::Job> _loads;
    PerLane<Seconds> _lastSlash{};
    std::unique_ptr<SettingsStore> _store = std::make_unique<SettingsStore>();
    std::unique_ptr<GameApplication> _application;
    std::unique_ptr<Engine> _engine;
};

// From a fresh install through all 40 stages, by taps and swipes alone, shopping on the way.
// `onStoryPage` runs on each story page.
void playCampaign(Harness& game, const std::function<void(int stage)>& onStoryPage);

}  // namespace nightlanterns
