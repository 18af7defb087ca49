// Preloaded into a program, this ends it as soon as its first frame is on the screen.

#include <dlfcn.h>
#include <unistd.h>

extern "C" [[gnu::visibility("default")]] void SDL_RenderPresent(void* renderer) {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    reinterpret_cast<void (*)(void*)>(dlsym(sdl, "SDL_RenderPresent"))(renderer);
    _exit(0);
}
