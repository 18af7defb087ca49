#include "engine/device/FileDecoder.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <malloc.h>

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

std::optional<Image> FileDecoder::picture(const Path& file) {
    Surface surface(IMG_Load(file.c_str()));
    // The picture library tells the size only with the pixels, so this is the first moment to refuse
    // a few bytes that claim gigabytes, before the copies that would each take as much again.
    if (surface && (surface->w > kLargestPicture || surface->h > kLargestPicture)) return std::nullopt;
    return toImage(std::move(surface));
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

std::optional<Image> FileDecoder::text(const Path& font, const std::string& line, int size, int outline) {
    auto& [face, currentSize] = _fonts[font];
    if (!face) face.reset(TTF_OpenFont(font.c_str(), size));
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
}

}  // namespace nightlanterns
