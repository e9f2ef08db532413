#include "devtools/SoundCoverage.h"

#include <functional>

#include "audio/SoundManager.h"
#include "audio/SoundPlay.h"
#include "platform/anim/AnimController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "screens/CoinsAnimation.h"

namespace wr {

namespace {

/// The draw SoundPlay makes for its random picks: a whole number from 0 to 99.
constexpr int kDraws = 100;

/// The most candies one win pays (three stars), so the largest fly the win screen shows.
constexpr int kMostCandies = 10;

/// SoundManager's default startMusic, an alias that the main scene does not play.
constexpr const char* kStartMusic = "music";

/// `name` followed by every variant `variantFor` gives for a draw.
std::vector<std::string> Variants(const std::string& name,
                                  const std::function<int(int)>& variantFor) {
    std::set<int> variants;
    for (int r = 0; r < kDraws; ++r) variants.insert(variantFor(r));
    std::vector<std::string> names;
    for (int v : variants) names.push_back(name + std::to_string(v));
    return names;
}

}  // namespace

SoundCoverage::SoundCoverage() {
    for (const std::string& name : CodeSounds()) asked_.insert(name);
}

std::vector<std::string> SoundCoverage::CodeSounds() {
    std::set<std::string> names = {
        // GameManager, the level buttons, the cartoons.
        "musicMenu", "musicGame",
        // SoundManager::Click.
        "button_1", "button_2",
        // Shutter.
        "curtainClose", "curtainOpen",
        // Stones, ice monsters and the hat; cookies; portals; elevators and floor buttons;
        // spikes; the background loops of Universe.
        "tapByOther", "cookie", "portal", "elevator", "spikeHit", "elevator_loop",
        "elevator_loop_2", "portal_loop",
        // The Alarmy booster (GameMenu), the award pop-up (AwardGUI).
        "alarmClock", "ui_award"};
    for (int count = 0; count <= kMostCandies; ++count) {
        const std::string candy = CoinsAnimation::SoundFor(count);
        if (!candy.empty()) names.insert(candy);
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> SoundCoverage::EventSounds(const AnimEvent& event) {
    const std::string& name = event.arg.s;
    if (event.arg.kind != OperationArg::Kind::String) return {};
    if (event.call == "PlaySound")
        return name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name};
    if (event.call == "PlaySoundRnd") return Variants(name, SoundPlay::RndVariant);
    if (event.call == "PlaySoundRnd2") return Variants(name, SoundPlay::Rnd2Variant);
    return {};
}

void SoundCoverage::AddObject(const GameObject& object) {
    auto ask = [this](const std::string& name) {
        if (!name.empty()) asked_.insert(name);
    };
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (auto* play = dynamic_cast<const SoundPlay*>(c)) {
            ask(play->soundName);
        } else if (auto* source = dynamic_cast<const AudioSource*>(c)) {
            ask(source->clip);
        } else if (auto* manager = dynamic_cast<const SoundManager*>(c)) {
            library_.insert(manager->sounds.begin(), manager->sounds.end());
            if (manager->playMusicOnStart) ask(manager->startMusic);
        }
    }
}

void SoundCoverage::AddController(const AnimController& controller) {
    for (const AnimClip& clip : controller.clips)
        for (const AnimEvent& event : clip.events)
            for (const std::string& name : EventSounds(event)) asked_.insert(name);
}

std::vector<SoundCoverage::Unplayed> SoundCoverage::UnplayedOf(
    const std::set<std::string>& clips) const {
    std::vector<Unplayed> unplayed;
    for (const std::string& clip : clips) {
        if (clip == kStartMusic) continue;
        if (!asked_.count(clip))
            unplayed.push_back({clip,
                                "nothing plays it: no code, SoundPlay or animation event "
                                "asks for it"});
        else if (!library_.count(clip))
            unplayed.push_back({clip,
                                "no SoundManager lists it in its sounds, so it is never "
                                "found"});
    }
    return unplayed;
}

}  // namespace wr
