#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class Animator;
class Text;

/// The splash of the first scene, "Preloader": caps the rendering resolution of large
/// screens, writes the legal notice, and unloads its own scene when the splash animation says
/// so. Load, FinishLoading and Desrtoy are called by the splash animation's events.
///
/// The resolution goes through the runtime's DisplayResolution (the host gives a windowed game
/// a WindowResolution); a headless game without one is given a RecordedResolution whose native
/// size is the device's screen, and a game with neither keeps its resolution (logged). Main
/// thread only.
class Preloader : public Component {
  public:
    /// The splash's animator, taken from this object at creation.
    Animator* ani = nullptr;
    /// The scene named by sceneToLoad has finished loading.
    bool isLoaded = false;
    /// What Load loads.
    std::string sceneToLoad;
    /// Where the legal notice goes.
    Text* text = nullptr;

    /// Takes the animator, then ChangeResolution.
    void Awake() override;
    /// Writes the legal notice.
    void Start() override;

    /// Screens larger than 1920 pixels render at 1920 over the native width, those between
    /// 1280 and 1920 at 1280 over it; others (1920 itself too) at the native resolution.
    void ChangeResolution();
    /// Same as ChangeResolution.
    void SetQuality();
    /// The screen's diagonal in inches (0 when the dpi is unknown).
    float DeviceDiagonalSizeInInches() const;
    /// Loads sceneToLoad on top, looking every 0.1 s of real time whether it is done.
    void Load();
    void FinishLoading();
    /// Starts unloading the scene "Preloader"; nothing waits for it.
    void Desrtoy();

    /// The notice for the span 2010 to `year`.
    static std::string LegalNotice(int year);
    /// (width, height) of the rendering resolution for a screen whose larger side is
    /// `largerSide` pixels on a display of `native` pixels.
    static void ResolutionFor(int largerSide, float nativeWidth, float nativeHeight, int& width,
                              int& height);

  private:
    Sequence c_Load();
};

}  // namespace wr
