/*
 * Pauses a running level and checks that game time, taps, delayed calls, effects and music all
 * stop together and come back together. The fixture starts a looping effect and the music first,
 * so there is something audible to pause.
 */
#include <gtest/gtest.h>

#include "PlayScreensFixture.h"
#include "audio/SoundCell.h"
#include "platform/audio/AudioSource.h"

namespace wr {
namespace {

class PauseScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        game.gm->currentStage = 3;
        game.gm->currentLevel = 12;
        level = &game.StartLevel();
        game.sound->PlayFX("elevator_loop", SoundFXChannel::First, true);
        game.sound->PlayMusic("musicGame", true);
        game.Frames(2);
    }
    // SetUp starts the loop on the first effects channel, so the front clip is that sound.
    AudioSource& LevelSound() { return *game.sound->soundClips_ch1.front()->source(); }
    test::PlayScreensGame game;
    Universe* level = nullptr;
};

TEST_F(PauseScreen, FreezesGameTimeTapsAndSounds) {
    bool fired = false;
    // The probe is due after 0.5 s of game time. The 2 s spent paused must not count towards it;
    // the 0.4 s and 0.6 s after resuming do.
    level->Invoke("probe", 0.5, [&] { fired = true; });
    game.hud->BT_Pause();
    EXPECT_TRUE(game.pause->gameObject().activeSelf());
    EXPECT_FALSE(game.hud->gameObject().activeSelf());
    EXPECT_EQ(game.pause->currentLevel->text, "3-12");
    EXPECT_FALSE(level->canTap);
    const double frozenAt = game.gameTime();
    game.RunFor(2);
    EXPECT_EQ(game.gameTime(), frozenAt);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(LevelSound().isPaused());
    EXPECT_TRUE(game.sound->musicAudioOut->isPaused());

    game.pause->BT_Play();
    EXPECT_TRUE(game.pause->gameObject().activeSelf());  // the closing animation plays
    game.RunFor(0.4);
    EXPECT_FALSE(game.pause->gameObject().activeSelf());
    EXPECT_TRUE(game.hud->gameObject().activeSelf());
    EXPECT_TRUE(level->canTap);
    EXPECT_EQ(game.game.runtime.timeScale(), 1);
    EXPECT_TRUE(LevelSound().isPlaying());
    EXPECT_TRUE(game.sound->musicAudioOut->isPlaying());
    game.RunFor(0.6);
    EXPECT_TRUE(fired);
}

TEST_F(PauseScreen, ClosingItPutsTheStatusBarAway) {
    game.status->Show();
    game.hud->BT_Pause();
    game.pause->A_Hide();
    // The bar's animator holds 0 while shown, so 1 here means it has been told to close.
    EXPECT_EQ(game.status->ani->GetInteger("state"), 1);
}

}  // namespace
}  // namespace wr
