/*
 * Runs the game against recording devices under a manual clock and plays it as a player would. A
 * launch builds the application, then the engine on the harness's devices and store; after that,
 * time passes only through frames, each moving the speaker's clock, updating the engine and
 * running queued loads. Touches and keys go into the engine's input and a frame follows to act on
 * them. Sight reads the recorded canvas, while hearing searches the speaker's history and
 * channels, whose clock also decides when a slash is due. Taps and lookups need a launched engine.
 */
#include "tests/support/Harness.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/HelloWorld.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr std::string_view kApproach = "center_zombie_";
// One x for each lane; slash() draws a vertical stroke there, from y 250 to 450.
constexpr PerLane<float> kSlashX{60, 400, 640, 860, 1200};

bool mentions(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// A few frames late, as a player would be.
Seconds snarlTime(const Heard& approach) { return approach.time + (mentions(approach.name, "2sec") ? 1.25 : 1.85); }

}  // namespace

Harness::Harness(RealDevices real) : canvas(real.canvas), _realDecoder(real.decoder) {
    // Looks the engine up at each call, so one function serves every launch, though each launch
    // makes a new engine.
    update = [this](Seconds elapsed) { _engine->update(elapsed); };
    setLogSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Warning ? warnings : debugLog).emplace_back(line);
    });
}

// The sink holds a pointer to this harness, so it is taken out here. The game ends first, so that
// what it logs on the way out is still collected.
Harness::~Harness() {
    quit();
    setLogSink({});
}

void Harness::keepStoreIn(const std::filesystem::path& file) { _store = std::make_unique<SettingsStore>(file); }

void Harness::launch() { launch(HelloWorld::createScene); }

void Harness::launch(GameApplication::SceneFactory firstScene) {
    // An earlier run ends here, while its application still exists: quit() calls onEnd on it and
    // destroys the engine before the next line replaces it.
    quit();
    _application = std::make_unique<GameApplication>(*_store, std::move(firstScene));
    Devices devices{canvas, speaker, _realDecoder != nullptr ? *_realDecoder : decoder, host, *_store, {kStandIns}};
    devices.wallClock = [this] { return wallClock; };
    devices.makeLoader = [this] { return std::make_unique<ManualLoader>(_loads); };
    // The application comes before the engine, because its display settings give the design size.
    _engine = std::make_unique<Engine>(devices, _application->displaySettings().designSize);
    if (!_application->onLaunch(*_engine)) throw std::runtime_error("the launch failed");
    frame(0);
}

void Harness::quit() {
    // The engine marks a running game, so a second call does nothing. The application stays until
    // the next launch.
    if (_engine) _application->onEnd();
    _engine.reset();
}

void Harness::launchToMenu() {
    put("intro_movie_value", 0);
    launch();
    advanceUntil([] { return scenes().level() == MainMenuLevel; });
    settle();
}

void Harness::openModeMenu() {
    put("install_first", 0);
    if (!_engine) launchToMenu();
    tap("play_non.png");
}

void Harness::startStage(int stage) {
    // Only ever raises the stored number: with 12 stored, starting stage 5 leaves it at 12.
    if (stored("stage_clear_num") < stage) put("stage_clear_num", stage);
    openModeMenu();
    tap("stage_mode_non.png");
    tap(std::to_string(stage));
}

void Harness::startSurvival() {
    openModeMenu();
    tap("survival_mode_non.png");
}

void Harness::openShop() {
    if (!_engine) launchToMenu();
    tap("shop_non.png");
}

void Harness::push(ScenePtr scene) { _engine->scenes().push(*scenes().running(), {.scene = std::move(scene)}); }

void Harness::frame(Seconds elapsed) {
    // The clock moves first, so that the update already sees the new now(). The list of decoded
    // names is emptied before the update and copied before the loads run, so that decoding done by
    // loads is not counted as the frame's own.
    speaker.advance(elapsed);
    decoder.decoded.clear();
    update(elapsed);
    decodedInFrames.insert(decodedInFrames.end(), decoder.decoded.begin(), decoder.decoded.end());
    runLoads();
}

void Harness::runLoads() {
    // A job leaves the queue only after it has run, and the hold is checked before each one, so
    // jobs added meanwhile run in the same pass unless loadsHeld has been set.
    for (; !loadsHeld && !_loads.empty(); _loads.pop_front()) _loads.front()();
}

void Harness::advance(Seconds time) {
    // Rounds to whole frames: 0.1 seconds is 6 frames, 0.02 is 1, and a negative time is none.
    for (long frames = std::lround(time / kFrame); frames > 0; --frames) frame();
}

Seconds Harness::advanceUntil(const std::function<bool()>& done, Seconds limit) {
    const Seconds start = now();
    // The condition is tested before any frame, so one that already holds returns 0. The limit is
    // in game time, not real time.
    for (; !done(); frame()) {
        if (now() - start > limit) throw std::runtime_error("waited in vain");
    }
    return now() - start;
}

Seconds Harness::waitFor(std::string_view thing, Seconds limit) try {
    return advanceUntil([&] { return shown(thing); }, limit);
} catch (const std::runtime_error&) {
    throw std::runtime_error("waited in vain for " + std::string(thing));
}

void Harness::settle() {
    advanceUntil([] { return !scenes().isChanging(); });
}

void Harness::press(Vec2 point) {
    _engine->input().touchBegan(point);
    frame();
}

void Harness::move(Vec2 point) {
    _engine->input().touchMoved(point);
    frame();
}

void Harness::release(Vec2 point) {
    _engine->input().touchEnded(point);
    frame();
}

void Harness::cancelTouch() {
    _engine->input().touchCancelled();
    frame();
}

void Harness::tap(Vec2 point) {
    press(point);
    release(point);
    settle();
}

void Harness::tap(std::string_view thing, std::size_t nth) { tap(find(thing, nth).centre()); }

void Harness::back() {
    _engine->input().keyReleased(Key::Back);
    frame();
    settle();
}

void Harness::swipe(Vec2 from, Vec2 to) {
    press(from);
    move(from + (to - from) * 0.5f);
    move(to);
    release(to);
}

std::vector<Drawn> Harness::all(std::string_view thing) {
    std::vector<Drawn> drawn = screen();
    std::erase_if(drawn, [&](const Drawn& each) { return each.name != thing; });
    return drawn;
}

Drawn Harness::find(std::string_view thing, std::size_t nth) {
    const std::vector<Drawn> drawn = all(thing);
    if (nth >= drawn.size()) throw std::runtime_error("not on the screen: " + std::string(thing));
    return drawn[nth];
}

bool Harness::shownLike(std::string_view start) {
    return std::ranges::any_of(screen(), [&](const Drawn& drawn) { return drawn.name.starts_with(start); });
}

int Harness::timesHeard(std::string_view sound) const {
    return static_cast<int>(
        std::ranges::count_if(speaker.history, [&](const Heard& each) { return mentions(each.name, sound); }));
}

Heard Harness::lastHeard(std::string_view sound) const {
    // Searches from the newest sound back.
    const auto last = std::find_if(speaker.history.rbegin(), speaker.history.rend(),
                                   [&](const Heard& each) { return mentions(each.name, sound); });
    if (last == speaker.history.rend()) throw std::runtime_error("never heard: " + std::string(sound));
    return *last;
}

bool Harness::sounding(std::string_view sound) const {
    return std::ranges::any_of(speaker.channels, [&](const RecordingAudio::Channel& channel) {
        return channel.left > 0 && !channel.paused && mentions(channel.effect.name, sound);
    });
}

void Harness::waitForApproach(ZombieLane lane) {
    // Starts at the end of the history, so only clips that begin after this call count, not one
    // already playing.
    std::size_t next = speaker.history.size();
    advanceUntil([&] {
        for (; next < speaker.history.size(); ++next) {
            const Heard& sound = speaker.history[next];
            if (mentions(sound.name, kApproach) && sound.pan == kLanePan[lane]) return true;
        }
        return false;
    });
}

void Harness::waitForSnarl(ZombieLane lane) {
    waitForApproach(lane);
    // With a "2sec" clip heard at 10.0 the snarl is due at 11.25, otherwise at 11.85; the frames
    // already passed are subtracted.
    advance(snarlTime(lastHeard(kApproach)) - now());
}

void Harness::slash(ZombieLane lane) {
    _lastSlash[lane] = now();
    // In a single frame, so that five zombies at once can all be met in time.
    _engine->input().touchBegan({kSlashX[lane], 250});
    _engine->input().touchMoved({kSlashX[lane], 450});
    release({kSlashX[lane], 450});
}

void Harness::kill(ZombieLane lane) {
    waitForSnarl(lane);
    slash(lane);
}

void Harness::playByEar(const std::function<bool()>& done, Seconds limit) {
    const Seconds start = now();
    while (!done()) {
        if (now() - start > limit) throw std::runtime_error("played in vain");
        const auto* due = std::ranges::find_if(kLanes, [this](ZombieLane lane) { return isWorthSlashing(lane); });
        // Both branches run a frame, so time moves on and the limit is reached in the end. Five
        // lanes due at once are slashed in five successive frames, about 0.08 seconds, as a lane
        // just slashed is passed over for 0.33.
        due != kLanes.end() ? slash(*due) : frame();
    }
}

// A kill stops the zombie's clip, so one that still snarls was missed, and is tried again.
bool Harness::isWorthSlashing(ZombieLane lane) const {
    // A clip due at 11.25 is worth slashing until 12.05, which leaves room for about three tries
    // 0.33 seconds apart.
    return now() > _lastSlash[lane] + 0.33 && std::ranges::any_of(speaker.channels, [&](const auto& channel) {
               if (channel.left <= 0 || channel.effect.pan != kLanePan[lane] ||
                   !mentions(channel.effect.name, kApproach))
                   return false;
               const Seconds late = now() - snarlTime(channel.effect);
               return late >= 0 && late < 0.8;
           });
}

void Harness::playByEarUntil(std::string_view thing, Seconds limit) {
    // Looking is the slow part, and a new scene is what there is to look for.
    playByEar([&] { return scenes().isChanging(); }, limit);
    settle();
    // Called for its throw: the play fails here if the new scene is not the expected one, such as
    // after a lost stage.
    find(thing);
}

void playCampaign(Harness& game, const std::function<void(int stage)>& onStoryPage) {
    // Starts and ends at the main menu, like play below, so the two can alternate.
    const auto shop = [&](int daggers, int staminaLevels) {
        game.tap("shop_non.png");
        for (int i = 0; i < daggers; ++i) {
            game.tap("buy_non.png", 1);
            game.tap("confirm_non.png");
        }
        game.tap("stamina_non.png");
        for (int i = 0; i < staminaLevels; ++i) {
            game.tap("stamina_upgrade_non.png");
            game.tap("confirm_non.png");
        }
        game.back();
    };
    const auto play = [&](int first, int last) {
        game.tap("play_non.png");
        game.tap("stage_mode_non.png");
        game.tap(std::to_string(first));
        for (int stage = first; stage <= last; ++stage) {
            // Even stages end on a story page, odd ones on the results. For play(1, 8), stage 8
            // shows its story page first, then the way back to the main menu.
            game.playByEarUntil(stage % 2 == 0 ? "default_zombie.png" : "results_bg.jpg");
            if (stage % 2 == 0) {
                game.advance(6);
                onStoryPage(stage);
                game.tap("story_next_select.png");
            }
            game.tap(stage < last ? "next_stages_non.png" : "go_to_main_non.png");
        }
    };

    game.launchToMenu();
    game.tap("play_non.png");
    game.tap("tutorial_images/skip_non.png");
    play(1, 8);
    shop(35, 1);
    play(9, 16);
    shop(0, 3);
    play(17, 40);
}

}  // namespace nightlanterns
