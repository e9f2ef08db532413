/*
 * Accumulates frame time and derives from it how many characters of the caption are visible.
 */
#include "screens/Typewriter.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {
constexpr float kCharactersPerSecond = 10;
}  // namespace

void Typewriter::Awake() {
    caption_ = gameObject().GetComponent<Text>();
    if (!caption_) spdlog::error("typewriter on '{}' without a text", gameObject().Path());
}

void Typewriter::Update() {
    if (!caption_) return;
    _timer += static_cast<float>(runtime().time().deltaTime);
    const int typed = static_cast<int>(std::floor(_timer * kCharactersPerSecond));
    // For a caption of 5 characters the count reaches 6 at about 0.6 s; the timer then resets, and
    // the next frame starts over.
    if (caption_->CharacterCount() >= typed)
        caption_->maxVisibleCharacters = typed;
    else
        _timer = 0;
}

}  // namespace wr
