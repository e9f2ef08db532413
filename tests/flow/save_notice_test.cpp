// The player is told on screen, once, when the progress is not being saved and why.

#include <gtest/gtest.h>

#include "flow/InformMenu.h"
#include "flow/MenuManager.h"
#include "flow/SaveNotice.h"
#include "game/GameHost.h"
#include "i18n/LocalisedText.h"
#include "platform/core/GameObject.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace wr {
namespace {

TEST(SaveNotice, EveryKindOfProblemHasItsText) {
    for (SaveProblem::Kind kind :
         {SaveProblem::Kind::InUse, SaveProblem::Kind::ReadOnly, SaveProblem::Kind::Unusable,
          SaveProblem::Kind::Lost, SaveProblem::Kind::Refused})
        EXPECT_NE(SaveNotice::TextId(kind), nullptr) << static_cast<int>(kind);
    EXPECT_EQ(SaveNotice::TextId(SaveProblem::Kind::None), nullptr);
}

TEST(SaveNotice, ASecondGameOnTheSameProgressSaysSoOnceTheMenusAreUp) {
    testing::TempDir dir;
    // The first game: it holds the progress for as long as it runs.
    auto first = SqliteStore::Open(dir.Path() / "wobbleroot.db");
    GameOptions options;
    options.dataDir = dir.Path();
    GameHost host(options);
    ASSERT_TRUE(host.Start());
    for (int frame = 0; frame < 60 * 60 && !host.MainMenuReady(); ++frame) host.StepFrame();
    ASSERT_TRUE(host.MainMenuReady());
    for (int frame = 0; frame < 60; ++frame) host.StepFrame();

    auto* dialog = dynamic_cast<InformMenu*>(MenuManager::instance->informMenu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->onScene);
    const auto* message = dialog->info->gameObject().GetComponent<LocalisedText>();
    EXPECT_EQ(message->ID, "notice_progress_in_use");
    EXPECT_NE(dialog->info->text.find("Another game is using this progress"), std::string::npos)
        << dialog->info->text;

    // Closed, it does not come back, and the dialog's own message returns.
    dialog->BT_Close();
    for (int frame = 0; frame < 120; ++frame) host.StepFrame();
    EXPECT_FALSE(dialog->onScene);
    EXPECT_EQ(message->ID, "inform_no_video");
}

}  // namespace
}  // namespace wr
