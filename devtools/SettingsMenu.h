#pragma once

#include <string>

#include "flow/Menu.h"

namespace wr {

class Animator;
class GameObject;
class Slider;
class Text;

/// The developer's display panel: quality level, render scale (percent of the display) and
/// target frame rate, applied together when the panel closes. On the desktop the scale sets
/// the window's drawing resolution; full screen is asked for only when the window is full
/// screen already (DisplayResolution decides). Animation "state": 0 opening, 1 closing (ends
/// in A_Hide). Main thread only.
class SettingsMenu : public Menu {
  public:
    Animator* ani = nullptr;
    Slider* SL_quiality = nullptr;
    Slider* SL_sizeOfScreen = nullptr;  ///< percent
    Slider* SL_currentFPS = nullptr;    ///< frames a second
    /// Buttons whose handlers the scene binds.
    GameObject* progressClear = nullptr;
    GameObject* progressFill0 = nullptr;
    GameObject* progressFill3 = nullptr;
    GameObject* FPSCounter = nullptr;
    Text* qualityText = nullptr;
    Text* fpsText = nullptr;
    Text* scaleText = nullptr;
    /// Render scale as a fraction of the display (GameManager::scaleOfScreen).
    float scale = 0.75f;
    /// The runtime's quality level index.
    int quality = 0;
    /// Target frames a second.
    int fps = 60;

    /// Takes the scale, quality and frame rate in use, refreshes and logs the scale.
    void OnEnable() override;
    /// Sliders and labels from scale, fps and quality (the sliders without notifying).
    void ManualUpdate();
    /// Opening animation, Menu::Show, refresh.
    void Show() override;
    /// quality from SL_quiality, cut to a whole number; refresh.
    void SL_Quality();
    /// fps from SL_currentFPS, cut to a whole number; refresh.
    void SL_FPS();
    /// scale from SL_sizeOfScreen, cut to a whole percent; refresh.
    void SL_SizeOfScreen();
    /// Click, closing animation, then quality, scale (as the resolution scale × the display's
    /// own size) and frame rate applied at once.
    void BT_Close();
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
    /// Click, then 1000 candies.
    void BT_IDDQDID();
    /// Click only.
    void BT_FillProgress(int stars);
    /// Nothing.
    void BT_Counter() {}

    /// "Quality: 2", "FPS: 60", "Scale 75% of screen".
    static std::string QualityLabel(int quality);
    static std::string FpsLabel(int fps);
    static std::string ScaleLabel(float scale);
};

}  // namespace wr
