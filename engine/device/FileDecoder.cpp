#include "engine/device/FileDecoder.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <span>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/media/Ffmpeg.h"

namespace nightlanterns {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

std::optional<Image> toImage(Surface surface) {
    // A palette or a colour key needs the slower, general conversion.
    if (surface && (surface->format->palette != nullptr || SDL_HasColorKey(surface.get()) == SDL_TRUE)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image = Image::blank(surface->w, surface->h);
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch()) != 0) {
        return std::nullopt;
    }
    return image;
}

using File = Handle<SDL_RWops, SDL_RWclose>;

// Big-endian numbers from an open file. Once a read or a seek fails, so does every one after it, and
// the numbers read are zero.
class Reader {
public:
    explicit Reader(SDL_RWops& file) : _file(file) {}

    bool good() const { return _good; }

    // Of one to four bytes.
    std::uint32_t number(std::size_t bytes) {
        std::array<std::uint8_t, 4> read{};
        _good = _good && bytes <= read.size() && SDL_RWread(&_file, read.data(), 1, bytes) == bytes;
        std::uint32_t value = 0;
        for (std::size_t i = 0; _good && i < bytes; ++i) value = value << 8U | read[i];
        return value;
    }

    void skip(std::int64_t bytes) { _good = _good && bytes >= 0 && SDL_RWseek(&_file, bytes, RW_SEEK_CUR) >= 0; }
    void seek(std::int64_t to) { _good = _good && SDL_RWseek(&_file, to, RW_SEEK_SET) >= 0; }

    // Whether the two bytes come one after the other somewhere in the rest of the file.
    bool find(std::array<std::uint8_t, 2> pair) {
        std::array<std::uint8_t, 4096> chunk{};
        std::uint8_t last = 0;
        for (std::size_t read = 0; _good && (read = SDL_RWread(&_file, chunk.data(), 1, chunk.size())) > 0;) {
            const auto bytes = std::span(chunk).first(read);
            if ((last == pair[0] && bytes[0] == pair[1]) ||
                std::search(bytes.begin(), bytes.end(), pair.begin(), pair.end()) != bytes.end()) {
                return true;
            }
            last = bytes.back();
        }
        return false;
    }

private:
    SDL_RWops& _file;
    bool _good = true;
};

struct PictureHeader {
    SDL_Surface* (*load)(SDL_RWops*) = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // A file cut short lacks the end that its format gives it.
    bool whole = true;
};

// The first chunk gives the size.
std::optional<PictureHeader> pngHeader(Reader& in) {
    constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
    in.skip(4);                                         // its length
    if (in.number(4) != kHeaderChunk) return std::nullopt;
    const PictureHeader header{IMG_LoadPNG_RW, in.number(4), in.number(4)};
    return in.good() ? std::optional(header) : std::nullopt;
}

// The code of the next marker. Other bytes before it are passed over, as the picture library passes
// over them.
std::uint32_t nextMarker(Reader& in) {
    constexpr std::uint32_t kMarker = 0xff;
    for (;;) {
        std::uint32_t byte = in.number(1);
        while (in.good() && byte != kMarker) byte = in.number(1);
        while (in.good() && byte == kMarker) byte = in.number(1);
        // A zero after the marker's byte is not a marker.
        if (!in.good() || byte != 0) return byte;
    }
}

// The first frame's marker gives the size. The data of the pictures follows the first scan's marker,
// and ends at the end marker, which nothing inside the data can look like.
std::optional<PictureHeader> jpegHeader(Reader& in) {
    constexpr std::uint32_t kScan = 0xda;
    constexpr std::uint32_t kEnd = 0xd9;
    const auto isFrame = [](std::uint32_t code) {
        return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
    };
    // The restart markers, and one that is never used, have no segment.
    const auto standsAlone = [](std::uint32_t code) { return code == 0x01 || (code >= 0xd0 && code <= 0xd7); };

    std::optional<PictureHeader> header;
    while (in.good()) {
        const std::uint32_t code = nextMarker(in);
        if (standsAlone(code)) continue;
        if (code == kEnd) break;
        const std::int64_t length = in.number(2);  // its own two bytes too
        if (isFrame(code) && !header) {
            in.skip(1);  // the precision of a sample
            const std::uint32_t height = in.number(2);
            header = PictureHeader{IMG_LoadJPG_RW, in.number(2), height};
            in.skip(length - 7);
        } else {
            in.skip(length - 2);
        }
        if (code == kScan) {
            if (header) header->whole = in.find({0xff, kEnd});
            return header;
        }
    }
    if (header) header->whole = false;
    return header;
}

// The size of a PNG or a JPEG, read before any pixel is decoded. Nothing for any other kind of
// picture: the game has none, and its size could not be told in time.
std::optional<PictureHeader> readHeader(SDL_RWops& file) {
    Reader in(file);
    const std::uint32_t start = in.number(2);
    if (start == 0x8950 && in.number(2) == 0x4e47 && in.number(4) == 0x0d0a1a0a) return pngHeader(in);
    if (start == 0xffd8) return jpegHeader(in);
    return std::nullopt;
}

// Whether every table in the font's directory lies within the file. A font cut short still opens,
// but the letters whose outlines are cut away come out blank.
bool isWhole(SDL_RWops& file) {
    constexpr std::uint32_t kCollection = 0x74746366;  // "ttcf"
    const Sint64 size = SDL_RWsize(&file);
    Reader in(file);
    if (in.number(4) == kCollection) {
        in.skip(8);  // the version and the number of fonts
        in.seek(in.number(4));
        in.skip(4);  // the first font's version
    }
    const std::uint32_t tables = in.number(2);
    in.skip(6);
    for (std::uint32_t i = 0; i < tables && in.good(); ++i) {
        in.skip(8);  // the tag and the checksum
        const std::int64_t offset = in.number(4);
        if (offset + in.number(4) > size) return false;
    }
    return in.good();
}

// The module lies beside the binary that holds this code, and stays for the life of the process.
const MediaDecoders* loadMediaDecoders() {
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(loadMediaDecoders), &self);
    void* module =
        dlopen(std::filesystem::path(self.dli_fname).replace_filename(MediaDecoders::kModule).c_str(), RTLD_NOW);
    const void* decoders = module != nullptr ? dlsym(module, MediaDecoders::kSymbol) : nullptr;
    if (decoders == nullptr) logWarning("no effects and no video: %s", dlerror());
    return static_cast<const MediaDecoders*>(decoders);
}

const MediaDecoders* media() {
    static const MediaDecoders* const decoders = loadMediaDecoders();
    return decoders;
}

}  // namespace

FileDecoder::FileDecoder() {
    // What is decoded is large and mostly short-lived. Left to itself the allocator takes to keeping
    // such blocks in its heap, where their holes come to tens of megabytes over a long game.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Up front, because the lazy way is not safe from two threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
}

FileDecoder::~FileDecoder() {
    _fonts.clear();
    TTF_Quit();
    IMG_Quit();
}

std::optional<Image> FileDecoder::picture(const Path& file) try {
    const File opened(SDL_RWFromFile(file.c_str(), "rb"));
    const std::optional<PictureHeader> header = opened ? readHeader(*opened) : std::nullopt;
    // From the header alone, so that a few bytes that claim gigabytes are refused before they take
    // any memory.
    if (!header || header->width > kLargestPicture || header->height > kLargestPicture ||
        SDL_RWseek(opened.get(), 0, RW_SEEK_SET) != 0) {
        return std::nullopt;
    }
    Surface surface(header->load(opened.get()));
    // The library fills in what is cut away, and says nothing of it.
    if (surface && !header->whole) warnOnce("damaged picture, shown as far as it goes", file);
    return toImage(std::move(surface));
} catch (const std::bad_alloc&) {
    // Short of memory, this picture is left out, and the game goes on without it.
    return std::nullopt;
}

// Not SDL_mixer's loader: that holds the mixer's lock while it decodes, so a run of preloads would
// starve the music and block the frame's own calls.
std::optional<Sound> FileDecoder::sound(const Path& file) {
    if (media() == nullptr) return std::nullopt;
    bool damaged = false;
    std::optional<Sound> sound = media()->decodeSound(file, damaged);
    // It plays, but what is left out may be the very moment that the player listens for.
    if (sound && damaged) logWarning("damaged sound, played past the damage: %s", file.c_str());
    return sound;
}

std::unique_ptr<VideoStream> FileDecoder::video(const Path& file) {
    return media() != nullptr ? media()->openVideo(file) : nullptr;
}

std::optional<Image> FileDecoder::text(const Path& font, const std::string& line, int size, int outline) try {
    auto& [face, currentSize] = _fonts[font];
    if (!face) {
        face.reset(TTF_OpenFont(font.c_str(), size));
        const File opened(face ? SDL_RWFromFile(font.c_str(), "rb") : nullptr);
        if (opened && !isWhole(*opened)) warnOnce("damaged font, its letters may be missing", font);
    }
    if (!face) return std::nullopt;
    // A change of size or outline throws the rendered glyphs away.
    if (std::exchange(currentSize, size) != size) TTF_SetFontSize(face.get(), size);

    Surface letters(TTF_RenderUTF8_Blended(face.get(), line.c_str(), {255, 255, 255, 255}));
    if (outline == 0 || !letters) return toImage(std::move(letters));

    TTF_SetFontOutline(face.get(), outline);
    Surface outlined(TTF_RenderUTF8_Blended(face.get(), line.c_str(), {0, 0, 0, 255}));
    TTF_SetFontOutline(face.get(), 0);
    SDL_Rect inside{outline, outline, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
    return toImage(std::move(outlined));
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

void FileDecoder::warnOnce(const char* what, const Path& file) {
    const std::lock_guard lock(_warnedMutex);
    if (_warned.insert(file).second) logWarning("%s: %s", what, file.c_str());
}

}  // namespace nightlanterns
