/*
 * Opens a plain SDL window and copies a list of textures to it each frame, in the order they were
 * added and with no scene logic.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/base/Handle.h"

namespace nightlanterns {

// The least that SDL needs to show some pictures: the yardstick for the game's frames and launch.
class BareWindow {
public:
    BareWindow() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // SDL applies this hint when a texture is created, so it must be set before the first add.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _window.reset(SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL));
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
    }

    void add(const std::filesystem::path& picture, SDL_FRect place) {
        _pictures.push_back({Texture(IMG_LoadTexture(_renderer.get(), picture.c_str())), place});
    }

    // Pumps events too, so a frame includes that share of the window's work.
    void drawFrame() {
        SDL_PumpEvents();
        SDL_RenderClear(_renderer.get());
        for (const auto& [texture, place] : _pictures) SDL_RenderCopyF(_renderer.get(), texture.get(), nullptr, &place);
        SDL_RenderPresent(_renderer.get());
    }

private:
    using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

    // Members are destroyed in reverse order, which frees the textures before their renderer and
    // the renderer before its window.
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::vector<std::pair<Texture, SDL_FRect>> _pictures;
};

}  // namespace nightlanterns
