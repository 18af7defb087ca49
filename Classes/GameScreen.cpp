/*
 * Runs one endless round on the clockwork of LaneScreen: the spawn clock sends zombies out, and
 * each lane's timer calls approachStep until the zombie bites or a swipe kills it. Touches set the
 * band flags and count movements per lane, and a kill in removeZombie may raise _level, which in
 * turn picks the lane pattern, the bands and the pace. A bite only lowers health; the base class
 * notices zero on its next tick and calls onDeath, which leads to GameOver.
 */
#include "Classes/GameScreen.h"

#include <algorithm>

#include "Classes/ResultScene.h"
#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

// From rest at 0.2 the steps give 0.6, 1.0 and 1.4. As 1.0 is not above 1, the third step still
// walks, and the fourth finds 1.4 and bites.
constexpr float kProgressPerStep = 0.4f;
constexpr int kStrikeStep = 3;
constexpr int kMovesToKill = 3;
constexpr int kFirstHardLevel = 3;
constexpr std::string_view kHurtSound = "Sounds/male_hurt_sound.mp3";

// Closed ranges of x, by level. A lane without a band at that level has an empty one.
struct Band {
    // By default left lies past right, so exists() is false and holds() fails for every x.
    float left = 1, right = 0;

    bool exists() const { return left <= right; }
    bool holds(float x) const { return left <= x && x <= right; }
};
constexpr std::array<PerLane<Band>, kTopStageLevel> kBands{{
    {{{{}, {}, {320, 960}, {}, {}}}},
    {{{{0, 640}, {}, {}, {}, {641, 1280}}}},
    {{{{0, 427}, {}, {428, 854}, {}, {855, 1280}}}},
    {{{{0, 320}, {321, 640}, {}, {641, 960}, {961, 1280}}}},
    {{{{0, 256}, {257, 512}, {513, 768}, {769, 1024}, {1025, 1280}}}},
}};

// This screen reads `weapon_num` as an index from 0.
struct OlderWeapon {
    TrailStyle trail;
    int trailPointLimit;
};
constexpr std::array<OlderWeapon, 5> kOlderWeapons{{
    {{"line.png", 20, 0.5}, 5},
    {{"w1.png", 40, 0.5}, 10},
    {{"w2.png", 60, 0.5}, 15},
    {{"w3.png", 20, 0.5}, 20},
    {{"w4.png", 20, 0.5}, 20},
}};

struct LevelRise {
    int kills;
    int fromLevel;  // whose lanes it idles
    bool fromAnyLevel;
};
// The kill count must match exactly, and the level too unless fromAnyLevel is set. A game begun at
// level 3 passes 10 and 20 kills unchanged, then goes to 4 at 35 and to 5 at 50.
constexpr LevelRise kLevelRises[] = {{10, 1, false}, {20, 2, false}, {35, 3, true}, {50, 4, true}};

std::string laneClip(ZombieLane lane) { return "Sounds/zombie1-" + std::to_string(static_cast<int>(lane)) + ".mp3"; }

}  // namespace

void GameScreen::game_init() {
    // The labels and the bar are built anew each time onEnter runs, so the old ones go first.
    removeAllChildren();
    audio().setMusicVolume(0.2f);
    dice().seedFromTime();
    resetLanes();
    _killCount = _swingCount = 0;
    _trail.restartCount();
    health = 100;
    _level = settings().get(Setting<int>{kLevel.key, settings().get(kEasyMode) ? 1 : 3});

    for (const ZombieLane lane : kLanes) audio().preloadEffect(laneClip(lane));
    audio().preloadEffect(kHurtSound);
    addDisplay();
    startSpawnClock();
}

void GameScreen::addDisplay() {
    addCloseButton(*this, 1);
    addBackButton(*this, 0.95, [this] { doPopScene(); });

    const auto addLabel = [this](double x, double y, const std::string& text, int size) {
        return &add<Label>({.at = kWindow.at(x, y), .anchor = {0.5f, 1}}, text, labelStyle(size));
    };
    addLabel(0.48, 1, "KILL : ", 40);
    _killLabel = addLabel(0.54, 1, "0", 40);
    addLabel(0.52, 0.9, "Way", 30);
    _levelLabel = addLabel(0.47, 0.9, std::to_string(_level), 30);

    _healthBar =
        &add<ProgressBar>({.at = kWindow.at(0.8, 1) - Vec2{0, 10}, .anchor = {0.5f, 1}}, "hp_bar.png", FillFrom::Left);
    _healthBar->add<Sprite>({.at = _healthBar->size().at(0, 1) - Vec2{50, 30}}, "hp.png");
}

LanePattern GameScreen::lanePattern() const {
    const LevelRules* rules = stageLevelRules(_level);
    return rules != nullptr ? rules->pattern : LanePattern{};
}

int GameScreen::zombieRespawnSec() { return 3 + dice().below(_level < kFirstHardLevel ? 3 : 6); }

Seconds GameScreen::onSpawn(ZombieLane /*lane*/) {
    return _level < kFirstHardLevel ? 1.0 : (dice().below(5) + 5) * 0.1;
}

void GameScreen::approachStep(ZombieLane lane) {
    const float before = progress(lane);
    if (before > 1.0f) return bite(lane);

    const float after = before + kProgressPerStep;
    setProgress(lane, after);
    ++_approachStepCount[lane];
    _approachSoundId[lane] = audio().playEffect(laneClip(lane), {kLanePan[lane], after});
}

void GameScreen::bite(ZombieLane lane) {
    endApproach(lane);
    // Health is tested before the damage, so the bite that brings it to 0 still plays the hurt
    // sound. Zombies that bite later play their lane's clip.
    const std::string sound = health > 0 ? std::string(kHurtSound) : laneClip(lane);
    health = std::max(health - kBiteDamage, 0);
    _healthBar->setPercentage(static_cast<float>(health));
    _approachSoundId[lane] = audio().playEffect(sound, {kLanePan[lane], lane == ZombieLane::LeftCenter ? 0.2f : 1.0f});
}

void GameScreen::removeZombie(ZombieLane lane) {
    audio().stopEffect(_approachSoundId[lane]);
    audio().playEffect("Sounds/zombie_die.mp3", {.pan = kLanePan[lane]});
    _killLabel->setText(std::to_string(++_killCount));
    endApproach(lane);

    for (const LevelRise& rise : kLevelRises) {
        if (_killCount != rise.kills || !(rise.fromAnyLevel || _level == rise.fromLevel)) continue;
        // lanePattern reads _level, so the lanes are idled while it still names the old level, and
        // only then is it raised. Coming after endApproach, disarmLanes also clears the count just
        // set for the killed zombie's lane, if that lane is in the old pattern.
        _level = rise.fromLevel;
        disarmLanes();
        _levelLabel->setText(std::to_string(++_level));
    }
}

void GameScreen::onDeath() {
    // The label takes three seconds. Zombies still walking can be killed meanwhile, and those
    // kills count, as GameOver reads the totals only at the end.
    add<Label>({.at = kCentre, .z = 6}, "Game Over...", labelStyle(150, kRed))
        .run(sequence(fadeIn(1.0), wait(1.0), fadeOut(1.0), call([this] { GameOver(); })));
}

void GameScreen::GameOver() {
    handOver({.kills = _killCount, .swings = _swingCount, .stageMode = false}, ResultScene::createScene, 1.0);
}

bool GameScreen::onTouchBegan(Vec2 point) {
    std::optional<TrailStyle> style;
    if (const int weapon = settings().get(Setting<int>{kWeaponNum.key, 0});
        weapon >= 0 && weapon < std::ssize(kOlderWeapons)) {
        style = kOlderWeapons.at(weapon).trail;
        _trailPointLimit = kOlderWeapons.at(weapon).trailPointLimit;
    }
    _trail.resetMotionStreak(*this, style);
    addMotionStreakPoint(point);
    _trail.restartCount();
    _moveCount = {};
    return true;
}

// The limit only bounds the trail's length: a swipe that runs on past it still kills.
void GameScreen::onTouchMoved(Vec2 point) {
    updateBandFlags(point.x);
    for (const ZombieLane lane : kLanes) {
        // A zombie can be hit only between its third step and its bite. The count is tested for
        // equality, so a lane that has reached 3 gives no second kill until the next touch clears
        // it.
        if (_approachStepCount[lane] == kStrikeStep && _inBand[lane] && ++_moveCount[lane] == kMovesToKill) {
            removeZombie(lane);
        }
    }
    if (_trail.pointCount() < _trailPointLimit) addMotionStreakPoint(point);
}

void GameScreen::onTouchEnded(Vec2 /*point*/) { ++_swingCount; }

// Between two bands, or off the screen, the finger counts as still being where it was. Level 1 has
// room to miss in.
void GameScreen::updateBandFlags(float x) {
    if (stageLevelRules(_level) == nullptr) return;
    const PerLane<Band>& bands = kBands.at(_level - 1);
    if (_level > 1 && std::ranges::none_of(bands, [x](const Band& band) { return band.holds(x); })) return;
    for (const ZombieLane lane : kLanes) {
        // A lane with no band at this level keeps its last flag.
        if (bands[lane].exists()) _inBand[lane] = bands[lane].holds(x);
    }
}

void GameScreen::addMotionStreakPoint(Vec2 point) {
    static constexpr std::array kSwingSounds{"Sounds/swordswing.mp3", "Sounds/swordswing2.mp3"};
    if (_trail.addPoint(point, 10)) audio().playEffect(dice().pick(kSwingSounds));
}

}  // namespace nightlanterns
