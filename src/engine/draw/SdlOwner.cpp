/*
 * Gives SdlOwner its deleter: unique_ptr hands over a non-null pointer, and its type picks the SDL
 * call that frees it.
 */
#include "engine/draw/SdlOwner.h"

#include <SDL.h>

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace engine
