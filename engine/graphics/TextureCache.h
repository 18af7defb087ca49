#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/Loader.h"
#include "engine/graphics/Canvas.h"
#include "engine/storage/Resources.h"

namespace nightlanterns {

// Every picture, decoded once and shared. One that is missing or unreadable is a null texture,
// which draws nothing. Main thread only.
class TextureCache {
public:
    // A load in the background. It keeps its picture in the cache, and letting go of it withdraws
    // its completion, so a screen that owns its loads is never called after its end.
    struct Load {
        std::function<void()> completion;
        TexturePtr texture{};
    };

    TextureCache(Resources& resources, Decoder& decoder, Canvas& canvas, std::unique_ptr<Loader> loader);

    // Decodes the picture on the spot unless it is cached. An empty name is no picture.
    TexturePtr get(std::string_view name);

    // The completion runs once, whether or not the picture could be read: inside this call if it is
    // cached, otherwise in a later frame.
    [[nodiscard]] std::shared_ptr<Load> loadAsync(std::string_view name, std::function<void()> completion = {});

    // Takes in what the loader has decoded, no more than one frame can afford.
    void completeLoads();

    // Forgets the pictures of at least this width that nothing else holds.
    void releaseUnused(float width);

private:
    struct Decoded {
        std::string name;
        std::optional<Image> image;
    };

    Decoded decode(std::string_view name);
    TexturePtr store(const Decoded& decoded);
    std::optional<Decoded> takeDecoded();

    Resources& _resources;
    Decoder& _decoder;
    Canvas& _canvas;
    std::map<std::string, TexturePtr, std::less<>> _textures;
    std::map<std::string, std::vector<std::weak_ptr<Load>>> _waiting;

    std::mutex _decodedMutex;
    std::deque<Decoded> _decoded;
    std::unique_ptr<Loader> _loader;  // last, so that its jobs end before what they use
};

}  // namespace nightlanterns
