#pragma once

#include "engine/storage/Decoder.h"

namespace nightlanterns {

// The sound and video decoders. FFmpeg brings in over a hundred shared libraries, which the first
// frame should not wait for, so they live in a module that is loaded when they are first needed.
struct MediaDecoders {
    static constexpr const char* kModule = "libnightlanterns_media.so";
    static constexpr const char* kSymbol = "nightlanternsMediaDecoders";

    // The whole sound track of a sound or video file. A mono one goes to both sides at full level.
    // Packets that do not decode are left out, and set `damaged`.
    std::optional<Sound> (*decodeSound)(const std::filesystem::path& file, bool& damaged);
    // Decodes on a thread of its own. Null if the file holds no video.
    std::unique_ptr<VideoStream> (*openVideo)(const std::filesystem::path& file);
};

}  // namespace nightlanterns
