#pragma once

#include <SDL.h>

#include "engine/device/Letterbox.h"
#include "engine/graphics/Canvas.h"

namespace nightlanterns {

// Draws the design area, letterboxed and smoothly scaled, with a renderer that must outlive it.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, Size designSize);

    // Clears to black and follows the window's size.
    void beginFrame();

    TexturePtr upload(std::string name, const Image& image) override;
    void draw(const Texture* texture, const Quad& quad) override;
    void setClip(std::optional<Rect> area) override;

private:
    SDL_Renderer& _renderer;
    Size _designSize;
    Letterbox _letterbox;
};

}  // namespace nightlanterns
