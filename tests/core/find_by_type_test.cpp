#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

class Shape : public Component {};
class Round : public Shape {};
class Plain : public Component {};

TEST(FindByTypeTest, ABaseClassFindsEveryDerivedOneBeforeAndAfterItsFirstSearch) {
    // The runtime remembers each class's answer: a class met once must keep getting it, and a
    // class answered "no" for one list must still be answered anew for another.
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Test");
    GameObject* first = game.runtime.CreateObject("first");
    auto* round = first->AddComponent<Round>();
    first->AddComponent<Plain>();
    EXPECT_EQ(game.runtime.FindObjectsOfType<Shape>(), std::vector<Shape*>{round});
    EXPECT_EQ(game.runtime.FindObjectsOfType<Plain>().size(), 1u);

    GameObject* second = game.runtime.CreateObject("second");
    auto* shape = second->AddComponent<Shape>();
    auto* later = second->AddComponent<Round>();
    second->AddComponent<Plain>();
    EXPECT_EQ(game.runtime.FindObjectsOfType<Shape>(), (std::vector<Shape*>{round, shape, later}));
    EXPECT_EQ(game.runtime.FindObjectsOfType<Round>(), (std::vector<Round*>{round, later}));
    EXPECT_EQ(game.runtime.FindObjectsOfType<Plain>().size(), 2u);

    game.runtime.Destroy(first);
    game.Frames(1);
    EXPECT_EQ(game.runtime.FindObjectsOfType<Shape>(), (std::vector<Shape*>{shape, later}));
    EXPECT_EQ(game.runtime.FindObjectsOfType<Round>(), std::vector<Round*>{later});
}

}  // namespace
}  // namespace wr
