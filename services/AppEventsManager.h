#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// The app events: an activation at every start and resume, the ad events of the ad
/// controller, and the deep link the game was started with (logged, never acted on). Events go
/// through the runtime's Analytics (the local event log, and the collector when there is
/// one); without it they are only printed. No access token exists here, and nothing secret is
/// logged.
///
/// Main thread only; `instance` belongs to this thread's game.
class AppEventsManager : public Component {
  public:
    static thread_local AppEventsManager* instance;

    /// Sets `instance` and starts (activates) the app events.
    void Awake() override;
    void OnDestroy() override;
    /// A resume activates the app again; a pause sends nothing.
    void OnApplicationPause(bool paused) override;

    /// Sends the app event `type` with the one parameter "content" (empty when it is "").
    void LogAdsEvent(const std::string& type, const std::string& content);

  private:
    void StartSdk();
    void OnInitComplete();
    void ActivateApp();

    bool initialised_ = false;
};

}  // namespace wr
