/*
 * Releases each kind of SDL object a handle can own, the overload being picked by pointer type.
 */
#include "engine/sdl/SdlHandles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// SDL destroys a renderer's textures along with it, so texture handles must be released first.
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void SdlDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

void SdlDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

}  // namespace engine
