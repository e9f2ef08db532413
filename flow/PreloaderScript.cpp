/*
 * Loads the main scene behind a waiting text and then plays a fixed run of messages. Start
 * launches LoadGame, which requests the scene and hands the operation to CheckIfLoaded; that
 * sequence starts itself anew until the load is done, then goes on to the messages.
 */
#include "flow/PreloaderScript.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {
constexpr double kFirstWaitSeconds = 0.1;  ///< real time
constexpr double kPollSeconds = 0.5;       ///< real time
constexpr const char* kMainScene = "Game";
}  // namespace

const char* const PreloaderScript::kMessages[9] = {
    "Caching graphics..", "Generating landscapes..",  "Searching monsters..",
    "Creating levels..",  "Creating the game mood..", "Drinking a coffee..",
    "Almost loaded..",    "A few moments, please..",  "Almost done..",
};

void PreloaderScript::Start() {
    StartSequence(LoadGame());
}

void PreloaderScript::SetMessage(const char* message) {
    Text* line = loading ? loading->GetComponent<Text>() : nullptr;
    if (line) line->text = message;
}

Sequence PreloaderScript::LoadGame() {
    co_await WaitRealSeconds(kFirstWaitSeconds);
    if (loading) loading->SetActive(true);
    SetMessage(kLoadingMessage);
    StartSequence(CheckIfLoaded(runtime().scenes().LoadSceneAsync(kMainScene)));
}

Sequence PreloaderScript::CheckIfLoaded(std::shared_ptr<AsyncOperation> operation) {
    co_await WaitRealSeconds(kPollSeconds);
    if (!operation->isDone) {
        // The next look is a new sequence with its own 0.5 s wait, so a load that takes 1.2 s is
        // noticed at about 1.5 s.
        StartSequence(CheckIfLoaded(operation));
        co_return;
    }
    if (operation->failed) spdlog::error("the main scene '{}' did not load", kMainScene);
    if (dots) dots->SetActive(true);
    SetMessage("");
    if (loading) loading->SetActive(true);
    // With `time` at 1, the blank line lasts 1 s and the nine messages 9 s.
    co_await WaitRealSeconds(time);
    for (const char* message : kMessages) {
        SetMessage(message);
        co_await WaitRealSeconds(time);
    }
    SetMessage("");
}

}  // namespace wr
