#pragma once

#include <memory>
#include <type_traits>

namespace nightlanterns {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        // Some libraries want the pointer's address, to null it.
        if constexpr (std::is_invocable_v<decltype(release), T*>) {
            release(handle);
        } else {
            release(&handle);
        }
    }
};

// Owns an object of a C library: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace nightlanterns
