#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace nightlanterns {

// Rows from the top; each pixel is red, green, blue and alpha.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels{};

    static Image blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(std::size_t{kBytesPerPixel} * width * height)};
    }
    int pitch() const { return width * kBytesPerPixel; }
};

// Left and right samples in turn.
struct Sound {
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    std::vector<std::int16_t> samples;
};

// The pictures of a video, decoded ahead of need. No call waits.
class VideoStream {
public:
    enum class State { Decoding, Finished, Failed };
    struct Frame {
        Image image;
        Seconds time;
    };

    virtual ~VideoStream() = default;
    virtual bool hasSound() const = 0;
    // Nothing while the decoder is behind, and after the last frame.
    virtual std::optional<Frame> nextFrame() = 0;
    // Stays `Decoding` until the last frame has been taken.
    virtual State state() const = 0;
};

// Turns files into pixels and samples; an unreadable file gives nothing, and so does one that there
// is not the memory to decode. `text` is for the main thread, the rest for any.
class Decoder {
public:
    using Path = std::filesystem::path;

    // A file beyond these is unreadable too, so that a few bytes that claim a huge size cannot
    // take all the memory. They are far above what the game shows and plays.
    static constexpr int kLargestPicture = 4096;  // pixels on each side, also of a video
    static constexpr Seconds kLongestSound = 600;

    virtual ~Decoder() = default;
    virtual std::optional<Image> picture(const Path& file) = 0;
    virtual std::optional<Sound> sound(const Path& file) = 0;
    virtual std::unique_ptr<VideoStream> video(const Path& file) = 0;
    // One line, white, as high as the font's lines. An outline is black and adds to every side.
    virtual std::optional<Image> text(const Path& font, const std::string& line, int size, int outline) = 0;
};

}  // namespace nightlanterns
