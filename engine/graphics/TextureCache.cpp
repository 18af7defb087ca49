/*
 * Keeps textures by name, and loads them either at once through get() or by way of the loader
 * through loadAsync(). A posted job only decodes and queues its picture under the mutex;
 * completeLoads() later uploads it and runs the completions, so it has to be called regularly on
 * the canvas's thread.
 */
#include "engine/graphics/TextureCache.h"

namespace nightlanterns {
namespace {

// About one sprite sheet, which takes a few milliseconds to upload.
constexpr int kPixelsPerFrame = 900'000;

// The texture is set first, so that the completion finds it in place. It is null if the load
// failed.
void complete(TextureCache::Load& load, TexturePtr texture) {
    load.texture = std::move(texture);
    if (load.completion) load.completion();
}

}  // namespace

TextureCache::TextureCache(Resources& resources, Decoder& decoder, Canvas& canvas, std::unique_ptr<Loader> loader)
    : _resources(resources), _decoder(decoder), _canvas(canvas), _loader(std::move(loader)) {}

TexturePtr TextureCache::get(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto cached = _textures.find(name);
    return cached != _textures.end() ? cached->second : store(decode(name));
}

std::shared_ptr<TextureCache::Load> TextureCache::loadAsync(std::string_view name, std::function<void()> completion) {
    auto load = std::make_shared<Load>(Load{std::move(completion)});
    // For a cached name the completion runs before loadAsync() returns.
    if (const auto cached = _textures.find(name); cached != _textures.end()) {
        complete(*load, cached->second);
        return load;
    }
    const auto [waiting, isFirst] = _waiting.try_emplace(std::string(name));
    waiting->second.push_back(load);
    // Later requests for a waiting name join its list and share the one decoding.
    if (isFirst) {
        _loader->post([this, file = waiting->first] {
            Decoded decoded = decode(file);
            const std::lock_guard lock(_decodedMutex);
            _decoded.push_back(std::move(decoded));
        });
    }
    return load;
}

void TextureCache::completeLoads() {
    // The budget is checked before each picture, so one larger than it still gets through. Two of
    // 800 by 600 count 960,000 and end the round.
    for (int pixels = 0; pixels < kPixelsPerFrame;) {
        const std::optional<Decoded> decoded = takeDecoded();
        if (!decoded) return;
        if (decoded->image) pixels += decoded->image->width * decoded->image->height;

        const TexturePtr texture = store(*decoded);
        // Taken out before the completions run, so that one that calls loadAsync() cannot change
        // the list under this loop.
        const auto waiting = _waiting.extract(decoded->name);
        for (const std::weak_ptr<Load>& each : waiting.mapped()) {
            // A load that its caller has dropped is skipped, but the texture stays cached.
            if (const auto load = each.lock()) complete(*load, texture);
        }
    }
}

void TextureCache::releaseUnused(float width) {
    std::erase_if(_textures, [width](const auto& entry) {
        // A count of 1 means that the cache alone holds the texture. A null entry counts 0, so its
        // size is not read and it stays.
        return entry.second.use_count() == 1 && entry.second->size.width >= width;
    });
}

TextureCache::Decoded TextureCache::decode(std::string_view name) {
    return {std::string(name), _resources.open(name, [&](const auto& file) { return _decoder.picture(file); })};
}

TexturePtr TextureCache::store(const Decoded& decoded) {
    // If get() stored the name in the meantime, the second decoding is discarded. A failure is
    // kept as null and not tried again.
    const auto [entry, isNew] = _textures.try_emplace(decoded.name);
    if (isNew && decoded.image) {
        entry->second = _canvas.upload(decoded.name, *decoded.image);
        if (!entry->second) _resources.reportMissing(decoded.name);
    }
    return entry->second;
}

std::optional<TextureCache::Decoded> TextureCache::takeDecoded() {
    // Held only while the picture is moved out, so an upload does not keep the decoding jobs
    // waiting.
    const std::lock_guard lock(_decodedMutex);
    if (_decoded.empty()) return std::nullopt;
    Decoded first = std::move(_decoded.front());
    _decoded.pop_front();
    return first;
}

}  // namespace nightlanterns
