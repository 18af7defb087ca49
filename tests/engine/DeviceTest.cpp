/*
 * Runs the SDL mixer, the SDL window and the file decoder for real, on SDL's dummy drivers and a
 * folder of small media files. Files of a special shape are made on the spot by ffmpeg through
 * encode, then read back through the fixture's decoder and checked by length, level or pixel.
 * Sound is checked on its way out, through a tap on the mixer's output. Memory is watched by two
 * hooks that act on the whole process: a replaced operator new refuses blocks above a limit, and
 * the sanitizer's malloc hook records the largest block asked for.
 */
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <fstream>
#include <future>
#include <new>

#include "engine/device/SdlMixer.h"
#include "engine/device/SdlWindow.h"
#include "tests/support/GameTest.h"

// The sanitizer's run time defines this function, so the program links only in a build that has
// one. The first hook is told of each block handed out, the second of each block given back.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),  // NOLINT
                                                         void (*)(const volatile void*));

namespace {

// While it is lowered, a larger block is refused, as it is near a limit of the address space. The
// sanitizer's allocator would end the process instead, whatever the limit.
std::atomic<std::size_t> largestBlockAllowed = SIZE_MAX;

}  // namespace

// Replaces the global operator new for the whole test program, so a decoder can be made to run out
// of memory at a chosen size. What it allows goes on to the next definition in line, which keeps
// each block matched with the delete that is not replaced here.
void* operator new(std::size_t size) {
    // _Znwm is the mangled name of operator new for a 64-bit size, and RTLD_NEXT skips this very
    // definition, which would otherwise call itself without end. Being static, the lookup is done
    // once.
    static const auto allocate = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    // A block of exactly the limit still passes. Blocks taken straight from malloc do not come
    // through here.
    if (size > largestBlockAllowed) throw std::bad_alloc();
    return allocate(size);
}

namespace nightlanterns {
namespace {

namespace fs = std::filesystem;

class Device : public GameTest {
protected:
    // SDL reads these variables when a subsystem starts, so they are set before a test opens a
    // mixer or a window. The last argument overwrites what the user's environment already holds,
    // and the software renderer needs no graphics card.
    Device() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    FileDecoder files;
};

// With the encoder that made the stand-ins, a file that no stand-in is.
void encode(const std::string& arguments, const fs::path& target) {
    // The -y lets ffmpeg overwrite a target without stopping to ask. A failed ASSERT leaves just
    // this function, and the calling test runs on.
    ASSERT_EQ(std::system(("ffmpeg -v error -y " + arguments + " " + target.string()).c_str()), 0) << arguments;
}

// The first frame that is not silent in what the mixer puts out while `play` sounds.
std::pair<double, double> firstOutput(const std::function<void()>& play) {
    // Shared between the test and the mixer's audio thread. A promise takes one value and throws
    // at a second, so found guards it across later calls of the callback.
    struct Tap {
        std::promise<std::pair<double, double>> frame;
        bool found = false;
    } tap;
    // Without a capture the lambda converts to the plain function pointer that SDL_mixer wants, so
    // its state comes in through data.
    const auto listen = [](void* data, Uint8* bytes, int length) {
        auto& [frame, found] = *static_cast<Tap*>(data);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        // The length is in bytes and a sample takes two, so 4096 bytes are 2048 samples or 1024
        // stereo frames, and i steps from one left sample to the next.
        for (int i = 0; !found && i < length / 2; i += 2) {
            found = samples[i] != 0 || samples[i + 1] != 0;
            if (found) frame.set_value({samples[i], samples[i + 1]});
        }
    };
    // The tap is in place before the sound starts, or its first frame could slip by.
    Mix_SetPostMix(listen, &tap);
    play();
    // Waits for the audio thread, without a time limit, until a frame that is not silent comes
    // through.
    const auto frame = tap.frame.get_future().get();
    // The tap lives on this stack frame, so the mixer must let go of it before the function
    // returns.
    Mix_SetPostMix(nullptr, nullptr);
    return frame;
}

// Constant power means that left and right, squared and added, stay the same at any pan. At pan 0
// both sides get 16000 * 0.707 = 11314, and their hypot is 16000 again.
TEST_F(Device, MixerPansWithConstantPowerFromTheFirstSample) {
    constexpr std::int16_t kLevel = 16000;
    // An even level shows its full strength in the very first frame, so a pan or volume that was
    // applied late would be seen. With two channels these samples last half a second.
    const Sound steady{std::vector<std::int16_t>(Sound::kRate, kLevel)};
    const auto mixer = openSdlMixer();
    // The difference between left and right in decibels. At pan -0.5 the angle is 22.5 degrees,
    // cos / sin is 2.414, and 20 * log10 of that is 7.7. Hard left divides by a right level of 0,
    // which gives an infinity, and DoubleNear takes two equal infinities as near.
    const std::pair<float, double> decibelsLeft[] = {{-1, kNever}, {-0.5, 7.7}, {0, 0}, {0.5, -7.7}, {1, -kNever}};
    for (const auto& [pan, expected] : decibelsLeft) {
        const auto [left, right] = firstOutput([&, pan = pan] { mixer->play(0, "", steady, pan, 1); });
        // Without this the next round could catch a frame that still carries the old pan.
        mixer->stop(0);
        EXPECT_THAT(20 * std::log10(left / right), testing::DoubleNear(expected, 0.1)) << pan;
        EXPECT_NEAR(std::hypot(left, right), kLevel, kLevel * 0.01) << pan;
    }
    EXPECT_NEAR(firstOutput([&] { mixer->play(0, "", steady, -1, 0.25f); }).first, kLevel * 0.25, 10);
    mixer->stop(0);
    EXPECT_TRUE(mixer->playMusic(kStandIns / "Sounds/main_bgm.ogg"));
    EXPECT_FALSE(mixer->playMusic(kStandIns / "coin.png"));
}

TEST_F(Device, WithoutASoundCardThereIsAWarningAndSilence) {
    // Overrides the dummy driver that the fixture chose with a name that SDL does not know, so
    // opening the device fails. The mixer that comes back must still take calls, and the play
    // below must add no second warning.
    SDL_setenv("SDL_AUDIODRIVER", "none of them", 1);
    const auto mixer = openSdlMixer();
    mixer->play(0, "", {}, 0, 1);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("no sound device")));
}

TEST_F(Device, EveryStandInDecodes) {
    int pictures = 0;
    int sounds = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kStandIns)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".png" || file.extension() == ".jpg") {
            EXPECT_TRUE(files.picture(file)) << file;
            ++pictures;
        } else if (file.extension() == ".ogg" || file.extension() == ".mp3") {
            EXPECT_TRUE(files.sound(file)) << file;
            ++sounds;
        }
    }
    // Guards against a folder that is empty or has moved, where the loop above would check nothing
    // and pass.
    EXPECT_TRUE(pictures > 0 && sounds > 0);
}

TEST_F(Device, ApproachClipKeepsItsTimingAndItsLevelOnBothSides) {
    const Sound clip = files.sound(kStandIns / "Sounds/center_zombie/center_zombie_3sec_1.mp3").value();
    EXPECT_EQ(clip.samples.size(), 3U * Sound::kRate * Sound::kChannels);
    // The samples are interleaved and max_element gives the first of equal ones. Where both sides
    // are alike that is a left sample, and loudest[1] is the right one of the same frame.
    const auto loudest = std::ranges::max_element(clip.samples);
    // Full scale is 32768, so the peak has to lie between 0.19 and 0.25 of it, about 6226 to 8192.
    EXPECT_NEAR(*loudest / 32768.0, 0.22, 0.03);
    EXPECT_EQ(loudest[0], loudest[1]);
}

TEST_F(Device, DamagedApproachClipStillSnarlsAndBitesWithOneWarning) {
    const fs::path intact = kStandIns / "Sounds/center_zombie/center_zombie_3sec_1.mp3";
    const fs::path clip = folder() / "approach.mp3";
    fs::copy_file(intact, clip);
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // empty it. The filler byte has no run of set bits, so no MP3 frame header can be found inside
    // the damage.
    std::fstream(clip, std::ios::in | std::ios::out | std::ios::binary).seekp(fs::file_size(clip) / 3)
        << std::string(600, '\xaa');
    const Sound sound = files.sound(clip).value();
    // Its loudest moment is the snarl.
    EXPECT_EQ(std::ranges::max(sound.samples), std::ranges::max(files.sound(intact).value().samples));
    // What comes after the damage must keep its place in time, so the gap may cost or add a tenth
    // of a second at most.
    EXPECT_NEAR(sound.samples.size() / (2.0 * Sound::kRate), 3, 0.1);
    EXPECT_THAT(takeWarnings(), ElementsAre("damaged sound, played past the damage: " + clip.string()));
}

TEST_F(Device, ApproachClipThatTurnsStereoForTwoFramesPlaysWhole) {
    const std::string intact = (kStandIns / "Sounds/center_zombie/center_zombie_3sec_1.mp3").string();
    // Leaves out the Xing header frame and the ID3 tag, so that the three parts, set end to end,
    // read as one run of audio frames.
    const std::string bare = " -write_xing 0 -id3v2_version 0";
    // Copying the stream cuts the clip between frames without encoding it again, so its peak can
    // be compared exactly below.
    encode("-i " + intact + " -t 1 -c copy" + bare, folder() / "before.mp3");
    encode("-f lavfi -i anoisesrc=r=48000:a=0.05 -ac 2 -frames:a 2 -c:a libmp3lame -b:a 160k" + bare,
           folder() / "stereo.mp3");
    encode("-ss 1 -i " + intact + " -c copy" + bare, folder() / "after.mp3");
    const fs::path clip = folder() / "approach.mp3";
    {
        // The inner scope closes the file, and so writes out its last bytes, before the decoder
        // opens it.
        std::ofstream spliced(clip, std::ios::binary);
        for (const char* part : {"before.mp3", "stereo.mp3", "after.mp3"}) {
            spliced << std::ifstream(folder() / part, std::ios::binary).rdbuf();
        }
    }
    const Sound sound = files.sound(clip).value();
    // Its loudest moment is the snarl.
    EXPECT_EQ(std::ranges::max(sound.samples), std::ranges::max(files.sound(intact).value().samples));
    // One second, two frames of 1152 samples at 48000 a second, which are 0.048 seconds, and the
    // remaining two seconds make 3.048.
    EXPECT_NEAR(sound.samples.size() / (2.0 * Sound::kRate), 3.05, 0.05);
}

TEST_F(Device, PictureOrFontCutShortKeepsWhatItHoldsWithOneWarning) {
    const std::pair<std::string, std::string> cuts[] = {
        {"story/cg1.jpg", "damaged picture, shown as far as it goes: "},
        {"fonts/rougd.ttf", "damaged font, its letters may be missing: "},
    };
    for (const auto& [name, warning] : cuts) {
        const fs::path file = folder() / fs::path(name).filename();
        fs::copy_file(kStandIns / name, file);
        // Keeps the first 30 percent, enough for the headers and the start of the contents.
        fs::resize_file(file, fs::file_size(file) * 3 / 10);
        // Each file is read twice, yet the list of warnings below holds one entry, so the second
        // read must not warn again.
        for (int time = 0; time < 2; ++time) {
            if (file.extension() == ".ttf") {
                EXPECT_TRUE(files.text(file, "Stage 12", 40, 0));
                continue;
            }
            const Image cut = files.picture(file).value();
            // The comparison covers the first 16 rows, pitch being the bytes of one row.
            const Image whole = files.picture(kStandIns / name).value();
            // Its top rows are all there.
            EXPECT_TRUE(std::equal(cut.pixels.begin(), cut.pixels.begin() + cut.pitch() * 16, whole.pixels.begin()));
        }
        EXPECT_THAT(takeWarnings(), ElementsAre(warning + file.string()));
    }
}

TEST_F(Device, VideoGivesItsFramesInOrderAndItsSound) {
    const auto video = files.video(kStandIns / "prologue.mp4");
    ASSERT_TRUE(video && video->hasSound());
    std::vector<Seconds> times;
    std::uint8_t brightest = 0;
    while (video->state() == VideoStream::State::Decoding) {
        const auto frame = video->nextFrame();
        // A step of the decoder may yield no frame while the stream goes on, so an empty result is
        // not the end. The state tells that.
        if (!frame) continue;
        times.push_back(frame->time);
        // Takes the first byte of the pixel at column 640 in row 360, at four bytes a pixel.
        // Frames that were all black would pass the checks on time, but not the one on this.
        brightest = std::max(brightest, frame->image.pixels.at(frame->image.pitch() * 360 + 640 * 4));
    }
    EXPECT_EQ(video->state(), VideoStream::State::Finished);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    EXPECT_EQ(times.front(), 0);
    EXPECT_NEAR(times.back(), 7, 0.1);
    EXPECT_GT(brightest, 50);
    EXPECT_NEAR(files.sound(kStandIns / "prologue.mp4").value().samples.size() / (2.0 * Sound::kRate), 7, 0.1);
}

TEST_F(Device, UnreadableFileGivesNothingAndAnEarlierFolderWins) {
    for (const char* name : {"coin.png", "a.ogg", "a.mp4", "a.ttf"}) std::ofstream(folder() / name) << "rubbish";
    EXPECT_FALSE(files.sound(folder() / "a.ogg"));
    EXPECT_FALSE(files.video(folder() / "a.mp4"));
    EXPECT_FALSE(files.text(folder() / "a.ttf", "text", 20, 0));

    // Folders are searched in the order given. The rubbish coin.png in the first one hides the
    // good one in the second and is reported as missing, while skull.png, which the first lacks,
    // is found in the second.
    Resources resources({folder(), kStandIns});
    const auto read = [&](const fs::path& file) { return files.picture(file); };
    EXPECT_TRUE(resources.open("skull.png", read));
    EXPECT_FALSE(resources.open("coin.png", read));
    EXPECT_THAT(takeWarnings(), ElementsAre("missing resource: coin.png"));
}

TEST_F(Device, FileThatClaimsFarMoreThanTheGameNeedsIsUnreadable) {
    // A few bytes each, which would take gigabytes once decoded.
    const std::pair<std::string, std::string> oversized[] = {
        {"wide.png", "-f lavfi -i color=black:s=4098x2 -frames:v 1"},
        {"tall.png", "-f lavfi -i color=black:s=2x4098 -frames:v 1"},
        {"square.png", "-f lavfi -i color=black:s=4100x4100 -frames:v 1"},
        {"square.jpg", "-f lavfi -i color=black:s=4100x4100 -frames:v 1"},
        {"slow.wav", "-f lavfi -i anullsrc=r=8:cl=mono -t 5000 -c:a pcm_s16le"},
        {"wide.mkv", "-f lavfi -i color=black:s=4098x16:d=0.1 -c:v ffv1"},
    };
    // They are refused before they take memory for what they claim.
    static std::atomic<std::size_t> largestBlock = 0;
    // These hooks see malloc as well, which the replaced operator new does not. They stay
    // installed after the test, so largestBlock is static and outlives it.
    __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) { largestBlock = std::max<std::size_t>(largestBlock, size); },
        [](const volatile void*) {});
    Resources resources({folder()});
    for (const auto& [name, arguments] : oversized) {
        encode(arguments, folder() / name);
        const fs::path kind = fs::path(name).extension();
        // Reset after encode, so that just the blocks asked for by the read below are measured.
        largestBlock = 0;
        const bool read = resources.open(name, [&](const fs::path& file) {
            return kind == ".wav"   ? files.sound(file).has_value()
                   : kind == ".mkv" ? files.video(file) != nullptr
                                    : files.picture(file).has_value();
        });
        EXPECT_FALSE(read) << name;
        // The limit is one mebibyte. The square pictures would need 4100 * 4100 * 4 bytes, about
        // 67 million, so a buffer taken before the size check shows up here.
        EXPECT_LT(largestBlock, 1U << 20U) << name;
        EXPECT_THAT(takeWarnings(), ElementsAre("missing resource: " + name));
    }
    // The other side of the limit: a width of 4096 is still read, where 4098 above is refused.
    encode("-f lavfi -i color=black:s=4096x2 -frames:v 1", folder() / "largest.png");
    EXPECT_TRUE(files.picture(folder() / "largest.png"));
}

TEST_F(Device, FileThatFindsNoMemoryToDecodeIntoIsUnreadableAndTheGameGoesOn) {
    // Each within the limits, and each far larger decoded than the blocks allowed below.
    encode("-f lavfi -i anullsrc=r=8:cl=mono -t 599 -c:a pcm_s16le", folder() / "long.wav");
    encode("-f lavfi -i color=black:s=4096x4096 -frames:v 1", folder() / "largest.png");
    encode("-f lavfi -i color=black:s=4096x1024:d=0.1 -c:v ffv1", folder() / "large.mkv");
    // A video can open and then fail at a frame, so success means that it was played to its end.
    const auto plays = [&] {
        const auto video = files.video(folder() / "large.mkv");
        while (video && video->state() == VideoStream::State::Decoding) video->nextFrame();
        return video && video->state() == VideoStream::State::Finished;
    };
    const std::pair<std::string, std::function<bool()>> reads[] = {
        {"sound", [&] { return files.sound(folder() / "long.wav").has_value(); }},
        {"picture", [&] { return files.picture(folder() / "largest.png").has_value(); }},
        {"text", [&] { return files.text(kStandIns / "fonts/rougd.ttf", "Night falls", 1000, 0).has_value(); }},
        {"video", plays},
    };
    // Each kind is read first under a limit of 4 MiB and then without one. The picture needs 4096
    // * 4096 * 4 bytes, or 64 MiB, and a video frame 16 MiB. The second read proves that a failure
    // for want of memory is not remembered.
    for (const auto& [kind, read] : reads) {
        largestBlockAllowed = 4U << 20U;
        EXPECT_FALSE(read()) << kind;
        largestBlockAllowed = SIZE_MAX;
        EXPECT_TRUE(read()) << kind;
    }
}

TEST_F(Device, VideoShowsTheColoursOfTheMatrixAndTheRangeThatItNames) {
    // The same green, coded without loss.
    const std::string green = "-f lavfi -i color=0x00c000:s=64x64:d=0.1 -vf scale=out_color_matrix=";
    // The first clip names BT.709 and the second the full range. The third names nothing and must
    // be taken as BT.601 in the video range. Read with the BT.601 matrix, the first would come out
    // near (15, 225, 6) instead of (0, 192, 0), well outside the tolerance of 5.
    const std::pair<std::string, std::string> clips[] = {
        {"hd.mp4", "bt709:out_range=tv,format=yuv420p -colorspace bt709 -color_range tv -c:v libx264 -qp 0"},
        {"full.mkv", "bt601:out_range=full,format=yuv420p -colorspace smpte170m -color_range pc -c:v ffv1"},
        {"untagged.mp4", "bt601:out_range=tv,format=yuv420p -c:v libx264 -qp 0"},
    };
    for (const auto& [name, encoding] : clips) {
        encode(green + encoding, folder() / name);
        const auto video = files.video(folder() / name);
        ASSERT_TRUE(video) << name;
        std::optional<VideoStream::Frame> frame;
        while (!frame && video->state() == VideoStream::State::Decoding) frame = video->nextFrame();
        ASSERT_TRUE(frame) << name;
        const std::uint8_t* centre = &frame->image.pixels.at(frame->image.pitch() * 32 + 32 * 4);
        // The scaler's fast arithmetic is off by a few levels.
        EXPECT_THAT((std::vector<double>(centre, centre + 3)),
                    ElementsAre(testing::DoubleNear(0, 5), testing::DoubleNear(192, 5), testing::DoubleNear(0, 5)))
            << name;
    }
}

TEST_F(Device, PointInTheBarsLiesOutsideTheDesignArea) {
    // The scale is the smaller of 1000 / 1280 and 360 / 720, so 0.5. The picture is 640 wide and
    // leaves a bar of 180 on each side.
    const Letterbox wide({1280, 720}, {1000, 360});
    EXPECT_EQ(wide.toDesign({500, 180}), (Vec2{640, 360}));
    // (0 - 180) / 0.5 is -360: a point in the bar is not clamped to the edge. The top of the
    // window is 720, since y grows upwards in the design.
    EXPECT_EQ(wide.toDesign({0, 0}), (Vec2{-360, 720}));
    // Here the bars lie above and below, (600 - 360) / 2 = 120 each, so the design's bottom edge
    // is at 120 + 360 = 480.
    EXPECT_EQ(Letterbox({1280, 720}, {640, 600}).toWindow({0, 0}), (Vec2{0, 480}));
}

TEST_F(Device, WindowTakesOneFingerOrTheLeftButtonAtATimeAndBothBackKeys) {
    launchToMenu();
    SdlWindow window(application().displaySettings());
    // The frame after each event lets the engine act on it, so the next check sees the result.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.pollEvents(engine());
        frame();
    };
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        send({.tfinger = {type, 0, 1, id, x, 0.85f, 0, 0, 1, 0}});
    };
    const auto click = [&](Uint8 button) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // On a window of 1280 by 720 this is where the first finger goes down: 0.1 * 1280 =
            // 128 and 0.85 * 720 = 612.
            send({.button = {type, 0, 0, 0, button, 0, 1, 0, 128, 612}});
        }
    };

    finger(SDL_FINGERDOWN, 1, 0.1f);
    finger(SDL_FINGERDOWN, 2, 0.3f);
    finger(SDL_FINGERUP, 2, 0.3f);
    click(SDL_BUTTON_LEFT);
    // While the first finger holds the button, neither the second finger nor the mouse may press
    // it or let it go.
    EXPECT_TRUE(shown("ranking_select.png") && host.calls.empty());
    finger(SDL_FINGERUP, 1, 0.1f);
    click(SDL_BUTTON_RIGHT);
    click(SDL_BUTTON_LEFT);
    // Escape and the Android back key each ask to finish, and the space bar does nothing, hence
    // two appFinish calls. The two startRank calls come from the first finger's release and the
    // later left click, and none from the right button.
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE, SDLK_AC_BACK}) {
        send({.key = {SDL_KEYUP, 0, 0, 0, 0, 0, 0, {{}, key, 0, 0}}});
    }
    EXPECT_THAT(host.calls, ElementsAre("startRank", "startRank", "appFinish", "appFinish"));
    send({.type = SDL_QUIT});
    EXPECT_TRUE(engine().hasEnded());
}

}  // namespace
}  // namespace nightlanterns
