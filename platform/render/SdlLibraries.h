#pragma once

namespace wr {

/// Keeps SDL_ttf and SDL_image's PNG support initialised while at least one instance lives
/// (reference counted, any thread). Drawing needs them; the window and headless devices each
/// hold one.
class SdlLibraries {
  public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    /// True when SDL_ttf started.
    bool ttfReady() const { return ttfReady_; }

  private:
    bool ttfReady_ = false;
};

}  // namespace wr
