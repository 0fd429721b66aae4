#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

/// Ownership of SDL's drawing objects, for the inner parts of the renderer.
namespace engine {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

template <class T>
using SdlOwner = std::unique_ptr<T, SdlDeleter>;

}  // namespace engine
