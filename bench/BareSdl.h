#pragma once

#include <SDL.h>

#include "game/GameHost.h"

namespace wr::bench {

/// SDL's software renderer on an offscreen surface of the game's headless size, one cleared
/// frame presented: the bare library's start beside the game's.
inline void BareSdlFirstFrame() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, GameHost::kHeadlessWidth, GameHost::kHeadlessHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace wr::bench
