#pragma once

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Handle.h"
#include "engine/storage/Decoder.h"

namespace nightlanterns {

// The real decoders. They need neither a display nor a sound card.
class FileDecoder final : public Decoder {
public:
    FileDecoder();
    ~FileDecoder() override;

    std::optional<Image> picture(const Path& file) override;
    std::optional<Sound> sound(const Path& file) override;
    std::unique_ptr<VideoStream> video(const Path& file) override;
    std::optional<Image> text(const Path& font, const std::string& line, int size, int outline) override;

private:
    struct Font {
        Handle<TTF_Font, TTF_CloseFont> face;
        int size = 0;
    };

    // Once for each file, however often it is decoded.
    void warnOnce(const char* what, const Path& file);

    std::map<Path, Font> _fonts;
    std::mutex _warnedMutex;
    std::set<Path> _warned;
};

}  // namespace nightlanterns
