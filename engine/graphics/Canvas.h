#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/storage/Decoder.h"

namespace nightlanterns {

// Pixels that a canvas can draw. The name is the file's, or the text that they spell.
struct Texture {
    virtual ~Texture() = default;

    std::string name;
    Size size;
};
using TexturePtr = std::shared_ptr<const Texture>;

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  // (0, 0) is the texture's top-left corner, (1, 1) its bottom-right
    Color color{};
};

// The corners in order round the edge.
using Quad = std::array<Vertex, 4>;

// Where a frame is drawn, in design units. Main thread only.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Null if the device cannot hold the image. The texture must not outlive the canvas.
    virtual TexturePtr upload(std::string name, const Image& image) = 0;
    // Without a texture the quad is filled with its colours.
    virtual void draw(const Texture* texture, const Quad& quad) = 0;
    virtual void setClip(std::optional<Rect> area) = 0;

    // Stretches the part `uv` of the texture over `area`, as `transform` maps it.
    void drawRect(const Texture* texture, const Transform& transform, Rect area, Color color,
                  Rect uv = {{0, 0}, {1, 1}}) {
        const auto corner = [&](int x, int y) { return Vertex{transform(area.at(x, y)), uv.at(x, 1 - y), color}; };
        draw(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
};

}  // namespace nightlanterns
