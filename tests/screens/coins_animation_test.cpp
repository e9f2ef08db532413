/*
 * Checks the candies that burst from a controller one after another, fly to a counter and turn
 * invisible there, with one sound for the whole burst. Fly builds a controller with its candies
 * and Start launches it; Reset has to come after the count and time are set, because it shows that
 * many candies and hands each its delay and time, and before ManualStart. The tests then move the
 * clock to chosen moments and read positions, alpha and the sounds played.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "screens/Coin.h"
#include "screens/CoinsAnimation.h"
#include "screens/RewardsFixture.h"

namespace wr::test {
namespace {

class CoinsAnimationTest : public ::testing::Test {
  protected:
    /// A controller at (100, 50) with `candies` candies spread around it and the counter at
    /// (400, 300).
    CoinsAnimation& Fly(int candies) {
        counter = g.Build("counter", [](GameObject& o) { o.local.position = {400, 300}; });
        // Kept inactive until the end, so that the controller finds its list and target filled in
        // when it first becomes active.
        GameObject* root = g.Build(
            "coins", [](GameObject&) {}, nullptr, false);
        root->local.position = {100, 50};
        std::vector<GameObject*> list;
        for (int i = 0; i < candies; ++i)
            list.push_back(g.Build(
                "candy" + std::to_string(i + 1),
                [&](GameObject& o) {
                    // Each candy gets a place of its own relative to the root: the second one
                    // stands at (40, -10).
                    o.local.position = {float(20 * (i + 1)), float(-10 * i)};
                    // Starts visible, so an alpha of 0 read later must have been set by the code
                    // under test.
                    o.AddComponent<Image>()->color.a = 1;
                    o.AddComponent<Coin>();
                },
                root));
        auto* fly = root->AddComponent<CoinsAnimation>();
        fly->coins = list;
        fly->moveToObject = counter;
        root->SetActive(true);
        return *fly;
    }
    static Coin& CoinOf(GameObject* o) { return *o->GetComponent<Coin>(); }
    static float Alpha(GameObject* o) { return o->GetComponent<Image>()->color.a; }

    // The delay is the wait before the burst; the time is passed on to each candy by Reset.
    void Start(CoinsAnimation& fly, int count, float delay = 1.0f, float time = 0.5f) {
        fly.countOfCoins = count;
        fly.delay = delay;
        fly.time = time;
        fly.Reset();
        fly.ManualStart();
    }

    RewardsGame g;
    GameObject* counter = nullptr;
};

TEST_F(CoinsAnimationTest, SoundFollowsTheCount) {
    struct Case {
        int count;
        const char* sound;
    };
    // The bands are tested at both ends: 1 to 4, 5 to 9, and 10 alone. Zero, negative counts and
    // counts above ten get an empty name.
    const Case cases[] = {{0, ""},        {1, "candy_1"},  {4, "candy_1"}, {5, "candy_2"},
                          {9, "candy_2"}, {10, "candy_3"}, {11, ""},       {-3, ""}};
    for (const Case& c : cases) EXPECT_EQ(CoinsAnimation::SoundFor(c.count), c.sound) << c.count;
}

TEST_F(CoinsAnimationTest, CreationRemembersEachPlaceAndHidesEveryCandy) {
    CoinsAnimation& fly = Fly(3);
    EXPECT_EQ(fly.countOfCoins, 0);
    for (int i = 0; i < 3; ++i) {
        Coin& coin = CoinOf(fly.coins[static_cast<size_t>(i)]);
        // The remembered place is local to the controller, so it needs TransformPoint before it
        // can be compared with a world position.
        EXPECT_EQ(coin.moveToPosition, (Vec2{float(20 * (i + 1)), float(-10 * i)}));
        EXPECT_EQ(coin.parentObject, &fly.gameObject());
        EXPECT_FALSE(fly.coins[static_cast<size_t>(i)]->activeSelf());
    }
}

TEST_F(CoinsAnimationTest, ResetShowsTheCountWithGrowingDelays) {
    struct Case {
        int candies, count, shown;
    };
    // A count above the list's size is capped: 12 asked of 10 candies shows 10.
    for (const Case& c : {Case{10, 10, 10}, Case{10, 6, 6}, Case{10, 12, 10}, Case{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.candies);
        // Each pass builds a new controller and a new counter, and `counter` then points at the
        // one this controller was given.
        CoinsAnimation& fly = Fly(c.candies);
        fly.countOfCoins = c.count;
        fly.time = 0.7f;
        fly.Reset();
        for (int i = 0; i < c.candies; ++i) {
            GameObject* o = fly.coins[static_cast<size_t>(i)];
            ASSERT_EQ(o->activeSelf(), i < c.shown) << i;
            if (i >= c.shown) continue;
            // The delays grow by 0.03 s a candy, from 0.03 for the first to 0.3 for the tenth.
            EXPECT_NEAR(CoinOf(o).delay, 0.03 * (i + 1), 1e-5);
            EXPECT_FLOAT_EQ(CoinOf(o).time, 0.7f);
            EXPECT_EQ(CoinOf(o).moveToObject, counter);
            EXPECT_EQ(o->WorldPosition(), fly.gameObject().WorldPosition());
            EXPECT_FLOAT_EQ(Alpha(o), 0);
        }
    }
}

TEST_F(CoinsAnimationTest, TenCandiesBurstInTurnFlyToTheCounterAndPlayTheBigSound) {
    CoinsAnimation& fly = Fly(10);
    g.game.runtime.SetTimeScale(0);  // the win screen freezes the game
    Start(fly, 10);
    g.RunFor(0.9);
    EXPECT_TRUE(g.LevelSounds().empty()) << "nothing before the delay";
    g.RunFor(0.15);
    // SoundFor gives "candy_3" for ten; the sound that is played has "sound_" in front.
    EXPECT_EQ(g.LevelSounds(), std::vector<std::string>{"sound_candy_3"});
    g.RunFor(0.3);
    // 0.25 s after the burst began: the first candies are on their way, the last one waits.
    EXPECT_NE(fly.coins[0]->WorldPosition(), fly.gameObject().WorldPosition());
    // Ends at 2.85 s. The last candy needs about 2.3: 1 s of delay, 0.3 of its own, 0.5 for the
    // burst and 0.5 for the flight.
    g.RunFor(1.5);
    for (GameObject* o : fly.coins) {
        EXPECT_NEAR(o->WorldPosition().x, 400, 1e-3) << o->name;
        EXPECT_NEAR(o->WorldPosition().y, 300, 1e-3) << o->name;
        EXPECT_FLOAT_EQ(Alpha(o), 0) << "invisible at the counter";
    }
}

TEST_F(CoinsAnimationTest, ACandyReachesItsPlaceBeforeItFlies) {
    CoinsAnimation& fly = Fly(1);
    Start(fly, 1, 0.0f, 2.0f);
    g.Frames(2);
    EXPECT_EQ(g.LevelSounds(), std::vector<std::string>{"sound_candy_1"});
    // The candy's own delay, the burst and a moment more. The tolerance of 3 units below covers
    // the little it has flown by then.
    g.RunFor(0.03 + 0.5 + 0.02);
    const Vec2 place = fly.gameObject().TransformPoint(CoinOf(fly.coins[0]).moveToPosition);
    EXPECT_NEAR(fly.coins[0]->WorldPosition().x, place.x, 3);
    EXPECT_NEAR(fly.coins[0]->WorldPosition().y, place.y, 3);
    EXPECT_FLOAT_EQ(Alpha(fly.coins[0]), 1) << "faded in during the burst";
}

TEST_F(CoinsAnimationTest, SixCandiesPlayTheMiddleSoundAndTheRestStayHidden) {
    CoinsAnimation& fly = Fly(10);
    Start(fly, 6);
    g.RunFor(1.05);
    EXPECT_EQ(g.LevelSounds(), std::vector<std::string>{"sound_candy_2"});
    for (size_t i = 6; i < 10; ++i) EXPECT_FALSE(fly.coins[i]->activeSelf()) << i;
}

TEST_F(CoinsAnimationTest, NoCandyAndTooManyCandiesPlayNoSound) {
    // The sound goes by the count asked for, not by the candies shown, so 12 stays silent although
    // all ten candies fly.
    for (int count : {0, 12}) {
        SCOPED_TRACE(count);
        CoinsAnimation& fly = Fly(10);
        Start(fly, count);
        g.RunFor(3);
        EXPECT_TRUE(g.LevelSounds().empty());
        for (GameObject* o : fly.coins) {
            if (count == 0) {
                EXPECT_FALSE(o->activeSelf());
            } else {
                EXPECT_NEAR(o->WorldPosition().x, 400, 1e-3) << "every candy of the list flew";
            }
        }
    }
}

TEST_F(CoinsAnimationTest, DestroyDuringTheWaitStopsEveryBurst) {
    CoinsAnimation& fly = Fly(5);
    Start(fly, 5);
    g.RunFor(0.5);
    // Comes halfway through the 1 s delay, so the candies stay as Reset left them: on the
    // controller with alpha 0. The controller and its list can still be read afterwards.
    fly.Destroy();
    g.RunFor(2);
    for (GameObject* o : fly.coins) {
        EXPECT_EQ(o->WorldPosition(), fly.gameObject().WorldPosition());
        EXPECT_FLOAT_EQ(Alpha(o), 0);
    }
    EXPECT_TRUE(g.LevelSounds().empty());
}

TEST_F(CoinsAnimationTest, DestroyMidFlightStopsTheCandiesWhereTheyAre) {
    CoinsAnimation& fly = Fly(5);
    Start(fly, 5, 0.0f, 2.0f);
    // The first candy finished its burst at about 0.53 s and is now on its 2 s flight.
    g.RunFor(1.0);
    fly.Destroy();
    const Vec2 at = fly.coins[0]->WorldPosition();
    g.RunFor(3);
    EXPECT_EQ(fly.coins[0]->WorldPosition(), at);
    // Covers the other candies too, since no tween may be left running.
    EXPECT_EQ(g.tweens->activeCount(), 0u);
}

}  // namespace
}  // namespace wr::test
