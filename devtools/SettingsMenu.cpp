/*
 * Edits the display settings in two stages. Moving a slider changes only the panel's own fields
 * and labels; BT_Close then writes quality, scale and frame rate to the runtime, the GameManager
 * and the display. OnEnable loads the fields from the values in use, so edits start from the
 * current state, and ManualUpdate brings sliders and labels back in line with the fields after
 * each change.
 */
#include "devtools/SettingsMenu.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/render/DisplayResolution.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"

namespace wr {

namespace {
constexpr int kCandyGift = 1000;

void Click() {
    if (GameManager::instance) GameManager::instance->SoundClick();
}

// Cuts toward zero, so 59.9 gives 59; without a slider the current value is kept.
int Whole(const Slider* slider, int fallback) {
    return slider ? static_cast<int>(slider->value) : fallback;
}

void SetLabel(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void SettingsMenu::OnEnable() {
    if (GameManager::instance) scale = GameManager::instance->scaleOfScreen;
    quality = runtime().qualityLevel;
    fps = runtime().targetFrameRate;
    ManualUpdate();
    spdlog::info("display scale {}", scale);
}

void SettingsMenu::ManualUpdate() {
    // The fields are the source here, so the sliders are set silently; a notification could call
    // the SL_ handlers, which refresh through this method themselves.
    if (SL_sizeOfScreen) SL_sizeOfScreen->SetValueWithoutNotify(scale * 100);
    if (SL_currentFPS) SL_currentFPS->SetValueWithoutNotify(static_cast<float>(fps));
    if (SL_quiality) SL_quiality->SetValueWithoutNotify(static_cast<float>(quality));
    SetLabel(qualityText, QualityLabel(quality));
    SetLabel(fpsText, FpsLabel(fps));
    SetLabel(scaleText, ScaleLabel(scale));
}

void SettingsMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    ManualUpdate();
}

void SettingsMenu::SL_Quality() {
    quality = Whole(SL_quiality, quality);
    ManualUpdate();
}

void SettingsMenu::SL_FPS() {
    fps = Whole(SL_currentFPS, fps);
    ManualUpdate();
}

void SettingsMenu::SL_SizeOfScreen() {
    // A slider at 62.9 is cut to 62 and stored as 0.62; the refresh then moves the slider back to
    // about 62.
    scale = static_cast<float>(Whole(SL_sizeOfScreen, static_cast<int>(scale * 100))) / 100;
    ManualUpdate();
}

void SettingsMenu::BT_Close() {
    Click();
    if (ani) ani->SetInteger("state", 1);
    Runtime& rt = runtime();
    rt.qualityLevel = quality;
    if (GameManager::instance) GameManager::instance->scaleOfScreen = scale;
    spdlog::info("display scale {} end {}", scale, rt.device().screenWidth);
    if (auto* display = rt.GetSystem<DisplayResolution>()) {
        // Scaling starts from the display's native size, not the current one, so closing the panel
        // repeatedly does not shrink the picture further: 0.75 of 1920 by 1080 is 1440 by 810 each
        // time.
        const Vec2 native = display->NativeResolution();
        display->SetResolution(static_cast<int>(scale * native.x),
                               static_cast<int>(scale * native.y), true);
    }
    rt.targetFrameRate = fps;
}

void SettingsMenu::A_Hide() {
    // Called apart from BT_Close so that the panel stays up while its closing animation plays.
    Menu::Hide();
}

void SettingsMenu::BT_IDDQDID() {
    Click();
    Progress::SetCoins(Progress::Coins() + kCandyGift);
}

void SettingsMenu::BT_FillProgress(int /*stars*/) {
    Click();
}

std::string SettingsMenu::QualityLabel(int quality) {
    return "Quality: " + std::to_string(quality);
}

std::string SettingsMenu::FpsLabel(int fps) {
    return "FPS: " + std::to_string(fps);
}

std::string SettingsMenu::ScaleLabel(float scale) {
    // Rounded, not cut, because a float fraction times 100 can land just below the whole percent.
    return "Scale " + std::to_string(std::lround(scale * 100)) + "% of screen";
}

}  // namespace wr
