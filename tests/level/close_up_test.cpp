// The close-up's framing: no larger than asked, inside the backdrop at any aspect, on target.
#include <gtest/gtest.h>

#include "level/CloseUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

const WorldRect kBackdrop{{-7.5f, -5}, {7.5f, 5}};

struct FrameCase {
    const char* name;
    Vec2 target;
    float size;
    float aspect;
    /// What the frame should come to.
    Vec2 centre;
    float orthographicSize;
};

class CloseUpFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CloseUpFrame, StaysInsideTheBackdrop) {
    const FrameCase& c = GetParam();
    const CameraFrame frame = CloseUp::Frame(c.target, c.size, c.aspect, kBackdrop);
    EXPECT_NEAR(frame.orthographicSize, c.orthographicSize, 1e-4);
    EXPECT_NEAR(frame.centre.x, c.centre.x, 1e-4);
    EXPECT_NEAR(frame.centre.y, c.centre.y, 1e-4);
    const Vec2 half{frame.orthographicSize * c.aspect, frame.orthographicSize};
    EXPECT_GE(frame.centre.x - half.x, kBackdrop.min.x - 1e-4f);
    EXPECT_LE(frame.centre.x + half.x, kBackdrop.max.x + 1e-4f);
    EXPECT_GE(frame.centre.y - half.y, kBackdrop.min.y - 1e-4f);
    EXPECT_LE(frame.centre.y + half.y, kBackdrop.max.y + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseUpFrame,
    ::testing::Values(
        // Room to spare: the frame is what was asked.
        FrameCase{"Middle", {0, 0}, 3, 16.0f / 9, {0, 0}, 3},
        // Senior low on the right: moved up and in so no edge shows.
        FrameCase{"LowRight4x3", {3.4f, -2.4f}, 3, 4.0f / 3, {3.4f, -2}, 3},
        FrameCase{"LowRight16x9", {3.4f, -2.4f}, 3, 16.0f / 9, {2.1667f, -2}, 3},
        FrameCase{"LowRight21x9", {3.4f, -2.4f}, 3, 21.0f / 9, {0.5f, -2}, 3},
        // 21:9 is too wide for the level's whole height: the view shrinks to the backdrop's
        // width.
        FrameCase{"WholeLevel21x9", {0, 0}, 5, 21.0f / 9, {0, 0}, 15.0f / (2 * 21.0f / 9)},
        FrameCase{"WholeLevel4x3", {2, -2}, 5, 4.0f / 3, {0.8333f, 0}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloseUp, WithoutABackdropTheFrameIsAsAsked) {
    const CameraFrame frame = CloseUp::Frame({2, -2.4f}, 3, 21.0f / 9, std::nullopt);
    EXPECT_EQ(frame.centre, (Vec2{2, -2.4f}));
    EXPECT_EQ(frame.orthographicSize, 3);
}

TEST(CloseUp, TheBackdropIsThePictureOfTheRootObjectOfThatName) {
    test::TestRuntime game;
    Scene& level = game.runtime.scenes().CreateScene("Level_1_1");
    game.runtime.scenes().SetActiveScene(&level);
    EXPECT_EQ(CloseUp::Backdrop(level), std::nullopt);
    GameObject* backdrop = game.Build("Backdrop", [](GameObject& o) {
        o.local.position = {1, -1};
        o.local.scale = {2, 1};
        o.AddComponent<SpriteRenderer>()->size = {15, 10};
    });
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(CloseUp::Backdrop(level), (WorldRect{{-14, -6}, {16, 4}}));
}

}  // namespace
}  // namespace wr
