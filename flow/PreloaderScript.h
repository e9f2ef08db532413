#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace wr {

class GameObject;
struct AsyncOperation;

/// Loads the main scene "Game" on top of the preloader and, under a row of animated dots,
/// cycles a line of joke progress messages, all on real time: "Please Wait. Loading.." while
/// the load runs (looked at every 0.5 s), then a blank line, then each message for `time`
/// seconds, then a blank line again.
class PreloaderScript : public Component {
  public:
    /// Background picture; nothing here touches it.
    GameObject* bg = nullptr;
    /// The animated dots, switched on once "Game" has loaded.
    GameObject* dots = nullptr;
    /// The message line: an object with a Text.
    GameObject* loading = nullptr;
    /// Seconds (real time) each message stays.
    float time = 1;

    /// Starts LoadGame.
    void Start() override;

    /// The messages shown after the load, in order.
    static const char* const kMessages[9];
    static constexpr const char* kLoadingMessage = "Please Wait. Loading..";

  private:
    Sequence LoadGame();
    Sequence CheckIfLoaded(std::shared_ptr<AsyncOperation> operation);
    void SetMessage(const char* message);
};

}  // namespace wr
