/*
 * Draws textured or plain quads through an SDL renderer, turning design units, whose y axis points
 * up, into output pixels. Each beginFrame() refits the letterbox to the current output size, and
 * the draw() and setClip() calls after it use that fit until the next frame.
 */
#include "engine/device/SdlCanvas.h"

#include "engine/base/Handle.h"

namespace nightlanterns {
namespace {

struct SdlTexture final : Texture {
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Size designSize)
    : _renderer(renderer), _designSize(designSize), _letterbox(designSize, designSize) {
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::beginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    _letterbox = {_designSize, {static_cast<float>(width), static_cast<float>(height)}};
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_renderer);
    // Needs the new letterbox from above. This clip also keeps the bars black when a quad reaches
    // past the design area.
    setClip(std::nullopt);
}

TexturePtr SdlCanvas::upload(std::string name, const Image& image) {
    auto texture = std::make_shared<SdlTexture>();
    texture->name = std::move(name);
    texture->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    texture->handle.reset(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture->handle) return nullptr;
    SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels.data(), image.pitch());
    // The renderer's own blend mode covers only quads without a texture, so a texture needs its
    // own.
    SDL_SetTextureBlendMode(texture->handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlCanvas::draw(const Texture* texture, const Quad& quad) {
    // Two triangles that share the diagonal from corner 0 to corner 2, which fill the quad only if
    // its corners go round the edge.
    static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(quad, vertices.begin(), [this](const Vertex& vertex) {
        const auto [x, y] = _letterbox.toWindow(vertex.position);
        const auto [r, g, b, a] = vertex.color;
        return SDL_Vertex{{x, y}, {r, g, b, a}, {vertex.uv.x, vertex.uv.y}};
    });
    // The cast is unchecked, so the texture has to be one that upload() made.
    SDL_Texture* handle = texture != nullptr ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
    SDL_RenderGeometry(&_renderer, handle, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

void SdlCanvas::setClip(std::optional<Rect> area) {
    const Rect clip = area.value_or(Rect{{}, _designSize});
    // SDL wants the top-left corner, which is the high y end in design units. With a design of 800
    // by 600 in an output of 1000 by 600, the full clip starts at (100, 0) and measures 800 by
    // 600.
    const Vec2 topLeft = _letterbox.toWindow(clip.at(0, 1));
    const Vec2 extent = _letterbox.toWindow(clip.at(1, 0)) - topLeft;
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect pixels{whole(topLeft.x), whole(topLeft.y), whole(extent.x), whole(extent.y)};
    SDL_RenderSetClipRect(&_renderer, &pixels);
}

}  // namespace nightlanterns
