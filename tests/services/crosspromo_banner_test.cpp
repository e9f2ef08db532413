// Where the cross-promotion banner stands on the win screen of the shipped main scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/MainSceneFixture.h"
#include "flow/Menu.h"

namespace wr {
namespace {

struct Box {
    Vec2 low, high;  ///< screen pixels
};

Box ScreenBox(const std::vector<UiNode>& nodes, const GameObject* object) {
    const UiNode* node = UiLayout::Find(nodes, object);
    if (!node) return {};
    const Vec2 a = node->toScreen.Apply(node->rectMin);
    const Vec2 b = node->toScreen.Apply(node->rectMin + node->rectSize);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

struct ScreenSize {
    int width, height;
    bool bannerShown = true;
    bool bannerSmaller = false;
};

void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class CrossPromoBannerPlace : public ::testing::TestWithParam<ScreenSize> {};

// The banner stands beside the panel, whole on the screen, touching nothing: full size on a
// wide screen, smaller on a narrower one, and not at all where it would be too small to read.
TEST_P(CrossPromoBannerPlace, BesideTheWinPanelOrNotAtAll) {
    const ScreenSize size = GetParam();
    test::MainSceneGame game;
    game.game.runtime.device().screenWidth = size.width;
    game.game.runtime.device().screenHeight = size.height;
    game.StartMainScene();
    game.manager().currentStage = 1;
    game.manager().currentLevel = 8;  // past the levels that show no banner
    game.menus().winMenu->Show();
    game.RunFor(1.5);

    GameObject* banner = game.Find("Canvas/winMenu/crossPromoBanner/Promo");
    ASSERT_TRUE(banner);
    ASSERT_EQ(banner->activeInHierarchy(), size.bannerShown);
    if (!size.bannerShown) return;
    EXPECT_EQ(game.Find("Canvas/winMenu/crossPromoBanner")->local.scale.x < 1, size.bannerSmaller);
    const Vec2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
    const auto nodes = UiLayout::Build(game.game.runtime, screen);
    const Box promo = ScreenBox(nodes, banner);
    EXPECT_GE(promo.low.x, 0);
    EXPECT_GE(promo.low.y, 0);
    EXPECT_LE(promo.high.x, screen.x);
    EXPECT_LE(promo.high.y, screen.y);
    for (const char* path :
         {"Canvas/winMenu/Panel", "Canvas/winMenu/Ribbon", "Canvas/winMenu/Buttons/NextButton"}) {
        const Box other = ScreenBox(nodes, game.Find(path));
        ASSERT_GT(other.high.x, other.low.x) << path << " is not on the screen";
        const bool apart = other.high.x <= promo.low.x || promo.high.x <= other.low.x ||
                           other.high.y <= promo.low.y || promo.high.y <= other.low.y;
        EXPECT_TRUE(apart) << "the banner covers " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrossPromoBannerPlace,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{640, 360}, ScreenSize{1080, 720, true, true},
                                           ScreenSize{1024, 768, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace wr
