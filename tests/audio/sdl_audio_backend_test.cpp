// The device backend on SDL's dummy driver (no sound card needed), and its fallback.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

/// Sets SDL's audio driver for one test and puts the old choice back.
class AudioDriver {
  public:
    // Must be made before the backend is opened, since SDL takes the driver from the environment
    // when audio starts. The old value is copied because setenv may invalidate the pointer getenv
    // gave.
    explicit AudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        // Empty stands for "was not set", so the variable is removed again.
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

  private:
    std::string previous_;
};

// A 440 Hz sine at half of full scale, the same in every channel. 0.2 s at 44100 in stereo is 8820
// frames or 17640 values.
std::shared_ptr<const AudioClip> Tone(int rate, int channels, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    const size_t frames = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(static_cast<int16_t>(
                0.5f * AudioClip::kFullScale * std::sin(2 * 3.14159265f * 440 * i / rate)));
    return clip;
}

TEST(SdlAudioBackend, PlaysOnTheDummyDeviceAndHoldsItAlone) {
    AudioDriver driver("dummy");
    auto backend = SdlAudioBackend::Open();
    ASSERT_TRUE(backend) << "the dummy driver is always there";
    EXPECT_STREQ(backend->name(), "sdl");
    EXPECT_GT(backend->deviceFrequency(), 0);
    EXPECT_GT(backend->deviceChannels(), 0);

    {
        // The first backend is still open here, so the second Open has to return null and log one
        // warning.
        testing::LogCapture log;
        EXPECT_FALSE(SdlAudioBackend::Open()) << "SDL_mixer has one device per process";
        EXPECT_EQ(log.Lines("warning").size(), 1u);
    }

    const auto stereo = Tone(44100, 2, 0.2);
    const auto mono = Tone(22050, 1, 0.2);  // needs conversion to the device's format
    const auto loopVoice = backend->Start(stereo, true, 0.5f);
    const auto oneShot = backend->Start(mono, false, 1.0f);
    // 0 is the answer for "no voice", so real voices have to differ from it as well as from each
    // other.
    EXPECT_NE(loopVoice, 0u);
    EXPECT_NE(oneShot, 0u);
    EXPECT_NE(loopVoice, oneShot);
    backend->SetGain(loopVoice, 0.0f);
    backend->Pause(loopVoice);
    backend->Resume(loopVoice);
    backend->Stop(loopVoice);
    backend->Stop(loopVoice);  // a second stop finds nothing
    // Unlike Stop, this reports a natural end, which may come while the device still has some of
    // the tail to play.
    backend->Finished(oneShot);

    EXPECT_EQ(backend->Start(std::make_shared<AudioClip>(), false, 1.0f), 0u)
        << "an empty clip has nothing to play";

    // More voices at once than the first channels: the backend grows them.
    for (int i = 0; i < 40; ++i) EXPECT_NE(backend->Start(stereo, true, 0.1f), 0u);
    EXPECT_GE(backend->channelCount(), 40);

    // The device is given back when the backend is destroyed, so this has to come before the next
    // Open.
    backend.reset();
    auto again = SdlAudioBackend::Open();
    EXPECT_TRUE(again) << "closing gives the device back";
}

TEST(SdlAudioBackend, NoDeviceFallsBackToSilenceWithOneLine) {
    AudioDriver driver("wobbleroot_no_such_driver");
    testing::LogCapture log;
    // true asks for a device; with a driver SDL does not know, the silent backend must come back
    // instead of null.
    auto backend = AudioSystem::MakeBackend(true);
    ASSERT_TRUE(backend);
    EXPECT_STREQ(backend->name(), "silent");
    EXPECT_EQ(log.Lines("warning").size(), 1u);
    // With false silence is asked for outright, so it is no fallback.
    EXPECT_STREQ(AudioSystem::MakeBackend(false)->name(), "silent");
}

}  // namespace
}  // namespace wr
