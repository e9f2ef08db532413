/*
 * Checks the mixer from the conversion of decibels up to the gain a group finally has. A volume is
 * set by group or by an exposed parameter that names one, is held between -80 and 20 dB, and is
 * multiplied with those of the parents up to Master. Wrong names are refused or fall back to
 * Master, and a version number tells of changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

// The gain is 10^(dB / 20): -20 gives 0.1 and -40 gives 0.01. From -80 down it is exactly 0, which
// -79.9 just misses; above 20 it is held at 10, and NaN gives 0.
TEST(AudioMixer, DecibelsToGainTable) {
    struct Case {
        float decibels;
        float gain;
        // 0 asks for the exact value.
        float tolerance;
    };
    const Case cases[] = {
        {-200.0f, 0.0f, 0.0f},  {-80.0f, 0.0f, 0.0f},    {-79.9f, 1.0116e-4f, 1e-7f},
        {-40.0f, 0.01f, 1e-6f}, {-20.0f, 0.1f, 1e-6f},   {-6.0f, 0.50119f, 1e-4f},
        {0.0f, 1.0f, 0.0f},     {6.0f, 1.99526f, 1e-4f}, {20.0f, 10.0f, 1e-4f},
        {40.0f, 10.0f, 1e-4f},  {NAN, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.tolerance)
            << c.decibels << " dB";
    }
    // A gain of 0 has no finite logarithm, so the floor is returned.
    EXPECT_EQ(AudioMixer::GainToDecibels(0.0f), -80.0f);
    EXPECT_EQ(AudioMixer::GainToDecibels(1.0f), 0.0f);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3);
    for (float db : {-60.0f, -12.5f, -1.0f, 3.0f})
        EXPECT_NEAR(AudioMixer::GainToDecibels(AudioMixer::DecibelsToGain(db)), db, 1e-3);
}

TEST(AudioMixer, ExposedVolumesSetTheirGroupsAndReadBack) {
    AudioMixer mixer;
    // Starts at 1 so that the 0 read below must have been written by GetFloat.
    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("VolumeMusic", db));
    EXPECT_EQ(db, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("VolumeSFX", db));
    EXPECT_EQ(db, 0.0f);

    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", -80));
    EXPECT_EQ(mixer.GroupGain("Music"), 0.0f);
    EXPECT_EQ(mixer.GroupGain("SFX"), 1.0f);
    EXPECT_EQ(mixer.GroupGain("Master"), 1.0f);
    ASSERT_TRUE(mixer.GetFloat("VolumeMusic", db));
    EXPECT_EQ(db, -80.0f);

    EXPECT_TRUE(mixer.SetFloat("VolumeSFX", -6));
    EXPECT_NEAR(mixer.GroupGain("SFX"), 0.5012f, 1e-4);
    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", 0));
    EXPECT_EQ(mixer.GroupGain("Music"), 1.0f);

    // Out of range values are held at the ends.
    mixer.SetFloat("VolumeSFX", -500);
    mixer.GetFloat("VolumeSFX", db);
    EXPECT_EQ(db, -80.0f);
    mixer.SetFloat("VolumeSFX", 100);
    mixer.GetFloat("VolumeSFX", db);
    EXPECT_EQ(db, 20.0f);
}

TEST(AudioMixer, GainsMultiplyDownTheTree) {
    AudioMixer mixer;
    // The parent has to exist already, as the refused "Orphan" shows.
    ASSERT_TRUE(mixer.AddGroup("SFXUI", "SFX"));
    EXPECT_FALSE(mixer.AddGroup("SFXUI", "Music")) << "names are unique";
    EXPECT_FALSE(mixer.AddGroup("Orphan", "NoSuchParent"));
    mixer.SetFloat("VolumeSFX", -20);
    mixer.SetGroupVolume("SFXUI", -20);
    mixer.SetGroupVolume("Master", -6);
    // 0.1 for SFX times 0.1 for SFXUI is 0.01, and Master's -6 dB brings it to about 0.005. Music
    // has only Master above it.
    EXPECT_NEAR(mixer.GroupGain("SFXUI"), 0.01f * 0.50119f, 1e-6);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.50119f, 1e-5);
    // A muted parent silences everything under it.
    mixer.SetFloat("VolumeSFX", -80);
    EXPECT_EQ(mixer.GroupGain("SFXUI"), 0.0f);
    // Unknown and empty names play through Master.
    EXPECT_NEAR(mixer.GroupGain(""), 0.50119f, 1e-5);
    EXPECT_NEAR(mixer.GroupGain("Nope"), 0.50119f, 1e-5);
}

TEST(AudioMixer, ParametersCanBeAddedAndUnknownOnesAreRefusedOnce) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("SFX1", "SFX"));
    EXPECT_TRUE(mixer.ExposeParameter("VolumeSFX1", "SFX1"));
    EXPECT_FALSE(mixer.ExposeParameter("VolumeSFX1", "Music")) << "already names SFX1";
    EXPECT_FALSE(mixer.ExposeParameter("VolumeNone", "NoGroup"));
    // Still reaches SFX1, so the refused second naming left the first in place.
    EXPECT_TRUE(mixer.SetFloat("VolumeSFX1", -20));
    EXPECT_NEAR(mixer.GroupGain("SFX1"), 0.1f, 1e-6);

    testing::LogCapture log;
    float db = 7;
    EXPECT_FALSE(mixer.SetFloat("VolumeVoice", 0));
    EXPECT_FALSE(mixer.SetFloat("VolumeVoice", -3));
    EXPECT_FALSE(mixer.GetFloat("VolumeVoice", db));
    // A failed read leaves the caller's value alone.
    EXPECT_EQ(db, 7.0f);
    // Two refused writes and a refused read of one name make one warning.
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

TEST(AudioMixer, VersionChangesWithEveryVolumeChange) {
    AudioMixer mixer;
    // Only compared for being different, so the size of the step is left open; reading a gain must
    // not change it.
    unsigned v = mixer.version();
    mixer.SetFloat("VolumeMusic", -10);
    EXPECT_NE(mixer.version(), v);
    v = mixer.version();
    mixer.SetGroupVolume("Master", -1);
    EXPECT_NE(mixer.version(), v);
    v = mixer.version();
    mixer.GroupGain("Music");
    EXPECT_EQ(mixer.version(), v);
}

}  // namespace
}  // namespace wr
