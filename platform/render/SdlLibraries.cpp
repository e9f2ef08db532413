#include "platform/render/SdlLibraries.h"

#include <mutex>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace wr {

namespace {
std::mutex mutex;
bool imageReady = false;
}  // namespace

SdlLibraries::SdlLibraries() {
    std::lock_guard lock(mutex);
    // TTF_Init counts its own callers; TTF_Quit undoes one each.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) spdlog::error("SDL_ttf did not start: {}", TTF_GetError());
    if (!imageReady) {
        imageReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!imageReady) spdlog::warn("SDL_image PNG support did not start: {}", IMG_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    std::lock_guard lock(mutex);
    if (ttfReady_) TTF_Quit();
    // SDL_image stays loaded: IMG_Quit is not counted and other threads may still save.
}

}  // namespace wr
