/*
 * Drives the scene stack, timers, actions, touches, widgets and texture cache through a launched
 * game, frame by frame and at chosen times. Probe layers write what happens to them into one list
 * that the fixture owns, and buttons and table cells add to the same list, so a test can compare
 * the exact order of events and empty the list with take. What is drawn is checked by picture name
 * or text, place and size. Times and distances are picked so that a wrong rule gives a different
 * count.
 */
#include "Classes/common/Style.h"
#include "engine/scene/Streak.h"
#include "engine/ui/TableView.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

using Events = std::vector<std::string>;

// Notes everything that happens to it, and claims every touch.
class Probe final : public Layer {
public:
    // The list is held by reference, so it must outlive each scene that holds a probe.
    Probe(std::string name, Events& events) : _name(std::move(name)), _events(events) {}

    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void onKeyReleased(Key /*key*/) override { note("key"); }

private:
    // Claiming the touch sends its moves and its end, or its cancelling, to this layer.
    bool onTouchBegan(Vec2 /*point*/) override {
        note("began");
        return true;
    }
    void onTouchMoved(Vec2 point) override { note("moved " + std::to_string(static_cast<int>(point.x))); }
    void onTouchEnded(Vec2 /*point*/) override { note("ended"); }
    void onTouchCancelled() override { note("cancelled"); }
    void note(const std::string& event) { _events.push_back(_name + " " + event); }

    std::string _name;
    Events& _events;
};

// Starts the game with probe "a" as its first scene and leaves the list empty, so a test sees just
// what it caused itself.
class Scenes : public GameTest {
protected:
    Scenes() {
        launch([this] { return probe("a"); });
        layer = &scenes().running()->layer();
        events.clear();
    }
    // Quits here and not in the base class, because leaving a scene makes its probe write to
    // events, which is gone by the time the base destructor runs.
    ~Scenes() override { quit(); }

    ScenePtr probe(const std::string& name) { return std::make_shared<Scene>(std::make_shared<Probe>(name, events)); }
    // Hands over the events noted so far and leaves the list empty for the next step.
    Events take() { return std::exchange(events, {}); }
    Button& addButton(Node& parent, Placement placement) {
        return parent.add<Button>(placement, buttonPair("play"), [this] { events.emplace_back("tap"); });
    }

    Events events;
    Layer* layer;
};

// The two timers share one counter: a tick in the old scene adds 1 and a tick in the new one 100,
// so the sum tells how long each scene ran.
TEST_F(Scenes, FadeGoesThroughBlackWithBothScenesRunningAndNoInput) {
    const ScenePtr next = probe("b");
    int ticks = 0;
    layer->add<Sprite>({}, "coin.png").schedule("tick", 0.1, [&] { ++ticks; });
    next->add<Sprite>({}, "skull.png").schedule("tick", 0.1, [&] { ticks += 100; });
    // This press is still held when the change begins, and it must be cancelled rather than ended.
    press(kCentre);
    scenes().push(*layer, {TransitionKind::Fade, 1.0, next});
    EXPECT_THAT(take(), ElementsAre("a began"));

    advance(0.25);
    EXPECT_THAT(take(), ElementsAre("a cancelled", "b enter"));
    EXPECT_TRUE(shown("coin.png") && !shown("skull.png"));
    // A quarter of a second is half of the darkening half of the fade, so black stands at half of
    // 255.
    EXPECT_NEAR(find("").color.a, 127, 2);
    // The release, the back key and the new press all fall within the fade, and none of them may
    // show up in the list.
    release(kCentre);
    engine().input().keyReleased(Key::Back);
    press(kCentre);
    advance(0.5);
    EXPECT_TRUE(shown("skull.png") && !shown("coin.png"));

    settle();
    release(kCentre);
    back();
    EXPECT_THAT(take(), ElementsAre("a exit", "b key"));
    // Ten ticks of the old scene and ten of the new one, 10 + 10 * 100, since both run through the
    // whole second of the fade. In the next second the new scene alone adds 1000.
    EXPECT_EQ(ticks, 1010);
    advance(1);
    EXPECT_EQ(ticks, 2010) << "a covered scene stands still";
}

TEST_F(Scenes, TiledFadeReachesTheBottomLeftCornerLast) {
    scenes().push(*layer, {TransitionKind::TiledFade, 1.0, probe("b")});
    advance(0.25);
    // A quarter of the way in, the first tile drawn has no width yet, while the last one is
    // already 80 wide.
    EXPECT_NEAR(all("").front().bounds.size.width, 0, 0.1);
    EXPECT_NEAR(all("").back().bounds.size.width, 80, 0.1);
}

TEST_F(Scenes, LeavingSceneGetsNoSecondChangeAndArrivingOneWaits) {
    const ScenePtr b = probe("b");
    const ScenePtr c = probe("c");
    scenes().push(*layer, {TransitionKind::Fade, 0, b});
    // The first push has already made "a" the leaving scene, so this request is dropped and "twin"
    // appears nowhere in the list.
    scenes().push(*layer, {TransitionKind::Fade, 0, probe("twin")});
    frame();
    scenes().push(*b, {TransitionKind::Fade, 1, c});
    advance(0.5);
    // Here "b" is leaving, so its request is dropped. The scene "c" is still arriving, so its pop
    // waits for the end of the change, and asking twice takes off one level, not two.
    scenes().popToLevel(*b, 1);
    scenes().pop(*c);
    scenes().pop(*c);
    advance(0.4);
    // After 0.9 of the 1 second the stack still holds a, b and c.
    EXPECT_EQ(scenes().level(), 3U);
    settle();
    scenes().replace(*b, probe("d"));
    settle();
    EXPECT_EQ(scenes().level(), 2U);
    EXPECT_THAT(take(),
                ElementsAre("b enter", "a exit", "c enter", "b exit", "c exit", "b enter", "b exit", "d enter"));
}

TEST_F(Scenes, TimersDoNotDriftOrDoubleAndStallsPausesAndTheBackgroundCostNothing) {
    int ticks = 0;
    auto& node = layer->add<Node>({});
    node.setVisible(false);
    // The second schedule under the same name replaces the first, or the count would be doubled.
    for (int i = 0; i < 2; ++i) node.schedule("tick", 0.1, [&] { ++ticks; });
    // 10,000 frames of 0.017 seconds are 170 seconds, so 1700 ticks. A timer that began again from
    // zero at each tick would fire every sixth frame and reach just 1666.
    for (int i = 0; i < 10'000; ++i) frame(0.017);
    EXPECT_EQ(ticks, 1700);

    // A frame of five seconds stands for a stall, and gives one tick instead of fifty.
    frame(5);
    EXPECT_EQ(ticks, 1701);

    // Pausing stops the timers but not the touches.
    scenes().setPaused(true);
    tap(kCentre);
    advance(1);
    EXPECT_THAT(take(), ElementsAre("a began", "a ended"));
    scenes().setPaused(false);
    press(kCentre);
    const int before = ticks;
    // Going to the background cancels the held touch. The second spent there adds no ticks, and
    // after the return the next second adds ten and no more.
    application().onEnterBackground(engine());
    advance(1);
    EXPECT_EQ(before, 1701);
    EXPECT_EQ(ticks, before);
    EXPECT_THAT(take(), ElementsAre("a began", "a cancelled"));
    application().onEnterForeground(engine());
    advance(1);
    EXPECT_EQ(ticks, before + 10);
}

TEST_F(Scenes, CallbackMayRemoveItsOwnTimerNodeOrParent) {
    int calls = 0;
    // The callback removes its own timer while that timer is running. This is the one call that
    // the final count allows.
    layer->schedule("once", 0.01, [&] {
        ++calls;
        layer->unschedule("once");
    });
    auto& parent = layer->add<Node>({});
    // The second call in the sequence and the sibling's timer are due in the same frame as the
    // removal of their parent, and neither may run after it.
    parent.add<Node>({}).run(sequence(wait(0.1), call([&] { parent.removeFromParent(); }), call([&] { ++calls; })));
    parent.add<Node>({}).schedule("sibling", 0.1, [&] { ++calls; });
    // The button's own callback destroys the button, which must survive until the callback has
    // returned.
    layer->add<Button>({.at = kCentre}, buttonPair("play"), [this] { layer->removeAllChildren(); });
    frame(0.1);
    tap(kCentre);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(screen(), IsEmpty());
}

TEST_F(Scenes, TouchGoesToTheTopmostTakerAndStaysWithIt) {
    // The layer's own touch is switched off and the plain node does not take touches, so the press
    // gets through to the button.
    Button& button = addButton(*layer, {.at = kCentre, .z = 1});
    layer->add<Node>({.z = 2});
    layer->setTouchEnabled(false);
    press(kCentre);
    EXPECT_TRUE(shown("play_select.png"));
    // Leaving the button lets it spring back, and lifting the finger outside is no tap.
    move({10, 10});
    EXPECT_TRUE(shown("play_non.png"));
    release({10, 10});
    tap(Vec2{10, 10});
    EXPECT_THAT(take(), IsEmpty());

    // The blink hides the button at once, yet it can still be tapped, unlike a button hidden by
    // setVisible further down.
    button.run(blink(1.0, 1));
    EXPECT_FALSE(shown("play_non.png"));
    tap(kCentre);
    EXPECT_THAT(take(), ElementsAre("tap"));
    advance(1);
    EXPECT_TRUE(shown("play_non.png"));

    layer->setTouchEnabled(true);
    button.setEnabled(false);
    tap(kCentre);
    button.setEnabled(true);
    button.setVisible(false);
    press(kCentre);
    // Three moves without a frame between them reach the probe as one, with the last position.
    for (const float x : {1.0f, 2.0f, 3.0f}) engine().input().touchMoved({x, 0});
    release({3, 0});
    EXPECT_THAT(take(), ElementsAre("a began", "a ended", "a began", "a moved 3", "a ended"));
}

TEST_F(Scenes, SpriteFadesFromTransparentKeepsItsOpacityAndItsLastFrame) {
    auto& sprite = layer->add<Sprite>({.at = kCentre}, "coin.png");
    // The fade starts from nothing at once, so the coin is not visible before time has passed.
    sprite.run(sequence(fadeIn(1.0), animate(Animation::of(0.5, {"skull.png", "play_non.png"}))));
    EXPECT_FALSE(shown("coin.png"));
    advance(0.5);
    // A new picture in the middle of the fade keeps the opacity reached so far, 255 * 0.5, but
    // takes its own size.
    sprite.setPicture("main.jpg");
    EXPECT_NEAR(find("main.jpg").color.a, 128, 1);
    EXPECT_EQ(find("main.jpg").bounds.size.width, 1280);
    // At 1.4 seconds the fade is over and the first picture of the animation, shown from 1.0 to
    // 1.5, is up. The last picture stays when the animation has ended.
    advance(0.9);
    EXPECT_TRUE(shown("skull.png"));
    advance(5);
    EXPECT_THAT(find("play_non.png"), IsAt(640, 360));
}

TEST_F(Scenes, LabelAlignsEachLineInItsBoxWithItsSpacesAndNeverCutsIt) {
    layer->add<Label>({.at = kCentre}, "a\na     \nmuch longer than the box",
                      TextStyle{"Helvetica", 30, kWhite, Size{100, 20}, TextAlign::Center});
    layer->add<Label>({.at = {200, 100}}, "left", TextStyle{FontTable::kLabel, 30, kWhite, Size{200, 50}});
    layer->add<Sprite>({}, "");
    // The middle line sits at the centre of the box with its trailing spaces counted into its
    // width, though the text is far larger than the box.
    EXPECT_THAT(find("a     "), IsAt(640, 360));
    EXPECT_GT(find("a     ").bounds.size.width, find("a").bounds.size.width + 20);
    EXPECT_GT(find("much longer than the box").bounds.size.width, 300);
    // The box is 200 wide around x = 200, so its left edge is at 100.
    EXPECT_EQ(find("left").bounds.origin.x, 100);
}

TEST_F(Scenes, StreakFadesFromItsOldEnd) {
    auto& streak = layer->add<Streak>({}, "line.png", 20.0f, 0.5);
    // The last point is half a unit from the one before and makes no piece of its own, so three
    // points leave two pieces.
    for (const float x : {100.0f, 200.0f, 300.0f, 300.5f}) {
        streak.addPoint({x, 100});
        advance(0.1);
    }
    ASSERT_EQ(all("line.png").size(), 2U);
    EXPECT_EQ(find("line.png").bounds.size.height, 20);
    EXPECT_LT(find("line.png", 0).color.a, find("line.png", 1).color.a);
    // The points were added 0.4, 0.3 and 0.2 seconds before. With 0.15 more the first one passes
    // the life of 0.5, and the piece from 200 to 300 remains, centred at 250.
    advance(0.15);
    EXPECT_THAT(all("line.png"), ElementsAre(IsAt(250, 100)));
}

class Table : public Scenes, public TableView::Source {
protected:
    int cellCount() const override { return 10; }
    Size cellSize() const override { return {300, 400}; }
    // Makes a new cell each time and ignores the one offered for reuse.
    std::shared_ptr<Node> cellAt(int index, std::shared_ptr<Node> /*reusable*/) override {
        auto cell = std::make_shared<Node>();
        cell->add<Label>({.at = {150, 300}}, std::to_string(index), labelStyle(20));
        addButton(*cell, {.at = {150, 80}});
        return cell;
    }
    void cellTouched(int index) override { events.push_back("cell " + std::to_string(index)); }
};

TEST_F(Table, ClipsGlidesAndTellsATapFromADrag) {
    auto& table = layer->add<TableView>({.at = {100, 100}, .anchor = {0, 0}}, Size{600, 400}, *this);
    table.reload();
    EXPECT_TRUE(shown("1") && !shown("2"));
    // A finger that slips by 5 units still counts as a tap. The cells are 300 wide and the table
    // starts at 100, so x = 550 lies in cell 1 and its button is at (550, 180).
    swipe({550, 400}, {545, 400});
    tap(Vec2{550, 180});
    // Cell 2 would have its button here, but it lies outside the 600 wide view, so the touch falls
    // to the layer.
    tap(Vec2{850, 180});
    EXPECT_THAT(take(), ElementsAre("cell 1", "tap", "a began", "a ended"));

    // A drag of 100 let go in motion glides on beyond 300, and touches no cell.
    swipe({600, 400}, {500, 400});
    advance(3);
    EXPECT_GT(table.scrollOffset(), 300);
    EXPECT_THAT(take(), IsEmpty());

    table.setScrollOffset(0);
    press({600, 400});
    move({300, 400});
    advance(0.5);
    release({300, 400});
    advance(1);
    EXPECT_EQ(table.scrollOffset(), 300) << "a finger that has come to rest throws nothing";
    tap("2");
    EXPECT_THAT(take(), ElementsAre("cell 2"));

    for (int i = 0; i < 10; ++i) swipe({600, 400}, {150, 400});
    // Ten cells of 300 less the view of 600 leave 2400 as the farthest offset, however hard the
    // swipes.
    EXPECT_EQ(table.scrollOffset(), 2400);
}

TEST_F(Table, ATouchOnlyStopsARowThatVisiblyMovesButTapsOneThatIsAllButStill) {
    auto& table = layer->add<TableView>({.at = {100, 100}, .anchor = {0, 0}}, Size{600, 400}, *this);
    table.reload();
    // The longer the finger rests before it lifts, the slower the row glides on.
    for (const auto& [framesAtRest, caught] : {std::pair{2, true}, {4, false}}) {
        table.setScrollOffset(0);
        press({600, 400});
        // 13 units are enough to count as a drag, where 5 above still made a tap.
        move({587, 400});
        for (int i = 0; i < framesAtRest; ++i) advance(kFrame);
        release({587, 400});
        const float before = table.scrollOffset();
        advance(kFrame);
        // Measured over one frame just for the failure message. What decides is whether the next
        // tap picks the cell or is spent on stopping the row.
        const float speed = (table.scrollOffset() - before) / static_cast<float>(kFrame);
        tap(Vec2{550, 300});
        EXPECT_EQ(take(), caught ? Events{} : Events{"cell 1"}) << speed << " units a second";
    }
}

TEST_F(Scenes, BackgroundLoadCompletesOnceUnlessItsOwnerIsGone) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    const auto kept = textures().loadAsync("coin.png", count);
    const auto missing = textures().loadAsync("nowhere.png", count);
    // Dropping the returned handle drops the request, so this callback does not run.
    textures().loadAsync("coin.png", count).reset();
    EXPECT_EQ(completions, 0);
    advance(0.1);
    // A missing file completes as well, with no texture, so whoever waits for it is not left
    // waiting.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(kept->texture && !missing->texture);
    EXPECT_THAT(decodedInFrames, IsEmpty());

    const auto cached = textures().loadAsync("coin.png", count);
    // A picture that is already loaded completes within the call itself, without a frame.
    EXPECT_EQ(completions, 3);
    takeWarnings();
}

TEST_F(Scenes, UnusedFullScreenPicturesAreReleasedWithTheSceneChange) {
    // Weak pointers watch the textures without keeping them alive.
    const std::weak_ptr<const Texture> unused = textures().get("main.jpg");
    const std::weak_ptr<const Texture> small = textures().get("coin.png");
    layer->add<Sprite>({}, "bg.jpg");
    const std::weak_ptr<const Texture> inUse = textures().get("bg.jpg");
    // The pushed scene covers the first one but does not remove it, so bg.jpg is still in use. The
    // unused coin.png is kept too, as it is small.
    push(probe("b"));
    settle();
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(inUse.lock(), textures().get("bg.jpg"));
}

TEST_F(Scenes, EachMissingFileIsWarnedAboutOnceAndTheGameGoesOn) {
    for (int i = 0; i < 2; ++i) {
        layer->add<Sprite>({}, "no.png");
        layer->add<Label>({}, "text", TextStyle{"no.ttf"});
        audio().playEffect("no.ogg");
        audio().playMusic("no_music.ogg");
        frame();
    }
    EXPECT_THAT(screen(), IsEmpty());
    // The second round adds nothing. The effect is played before the music, yet its warning comes
    // after the music's.
    EXPECT_THAT(takeWarnings(), ElementsAre("missing resource: no.png", "missing resource: no.ttf",
                                            "missing resource: no_music.ogg", "missing resource: no.ogg"));
}

}  // namespace
}  // namespace nightlanterns
