#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/SynthesisedClips.h"
#include "flow/Shutter.h"
#include "platform/anim/AnimController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Resources.h"

namespace wr {
namespace {

/// A sound that starts `time` seconds into a moment.
struct Cue {
    double time;
    std::string clip;
};

/// The shipped sounds and animations, as the game renders and plays them.
class OutcomeSounds : public ::testing::Test {
  protected:
    const AnimClip& Clip(const std::string& controller, const std::string& clip) {
        controllers_.push_back(AnimController::Load(resources_, controller));
        const int index = controllers_.back()->FindClip(clip);
        EXPECT_GE(index, 0) << controller << " has no clip " << clip;
        return controllers_.back()->clips[std::max(index, 0)];
    }
    /// The named PlaySound events of a clip, `offset` seconds later.
    std::vector<Cue> Sounds(const std::string& controller, const std::string& clip,
                            double offset = 0) {
        std::vector<Cue> cues;
        for (const AnimEvent& e : Clip(controller, clip).events)
            if (e.call == "PlaySound" && !e.arg.s.empty())
                cues.push_back({offset + e.time, e.arg.s});
        return cues;
    }
    std::shared_ptr<const AudioClip> Rendered(const std::string& name) {
        auto clip = clips_->Find(name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    /// The loudest sample of the cues summed, as the sound device mixes them.
    float Peak(const std::vector<Cue>& cues) {
        std::vector<float> mix;
        for (const Cue& cue : cues) {
            auto clip = Rendered(cue.clip);
            if (!clip) continue;
            const size_t from = static_cast<size_t>(std::lround(cue.time * clip->sampleRate)) *
                                static_cast<size_t>(clip->channels);
            mix.resize(std::max(mix.size(), from + clip->samples.size()), 0.0f);
            for (size_t i = 0; i < clip->samples.size(); ++i) mix[from + i] += clip->Sample(i);
        }
        float peak = 0;
        for (float v : mix) peak = std::max(peak, std::abs(v));
        return peak;
    }

    Resources resources_{DefaultAssetsDir()};
    std::shared_ptr<AudioClipLibrary> clips_ = SynthesisedClips(DefaultAssetsDir() / "sounds");
    std::vector<std::shared_ptr<const AnimController>> controllers_;
};

TEST_F(OutcomeSounds, TheLossIsHeardToItsEndBeforeTheCurtainHasClosed) {
    // The death clip ends in DoLose, which closes the curtain; once it is closed the level
    // restarts and every effect is cleared.
    const double restart = Shutter().timeToShow;
    for (const char* hero : {"junior", "jenny"}) {
        const AnimClip& death = Clip(hero, "death");
        for (const Cue& cue : Sounds(hero, "death")) {
            if (auto clip = Rendered(cue.clip)) {
                EXPECT_LE(cue.time + clip->Seconds(), death.length + restart)
                    << hero << ": " << cue.clip;
            }
        }
    }
}

TEST_F(OutcomeSounds, WhatPlaysAtOnceStaysBelowFullScale) {
    // The win screen: the fanfare as it opens (the screen's own sound), each star's bell as
    // ShowStars lights it.
    std::vector<Cue> winScreen;
    for (const AnimEvent& e : Clip("win_menu", "show").events) {
        if (e.call == "PlaySound") winScreen.push_back({e.time, "winFanfare"});
        if (e.call == "ShowStars")
            winScreen.push_back({e.time, "winStar" + std::to_string(e.arg.i)});
    }
    ASSERT_EQ(winScreen.size(), 4u);
    std::vector<Cue> settled = Sounds("senior", "wake");
    for (const Cue& cue : Sounds("junior", "win")) settled.push_back(cue);
    std::vector<Cue> spiked = {{0, "spikeHit"}};
    for (const Cue& cue : Sounds("junior", "death")) spiked.push_back(cue);
    const std::vector<Cue> launch = Sounds("jumper", "jump");

    struct Moment {
        const char* name;
        std::vector<Cue> cues;
    };
    for (const Moment& m : {Moment{"win screen", winScreen}, Moment{"Junior settles", settled},
                            Moment{"Junior on a spike", spiked}, Moment{"jumper", launch}}) {
        EXPECT_GE(m.cues.size(), 2u) << m.name;
        EXPECT_LT(Peak(m.cues), 1.0f) << m.name << " would clip";
    }
}

}  // namespace
}  // namespace wr
