#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// The remote values that tune the game: the ad pacing pushed into AdsManager, the stage-1 ad
/// exemption of the win screen, and the A/B switches that enlarge a level's pop allowance.
/// Until a fetch succeeds (and for the whole run when none does) the fields hold the scene's
/// values, which are also the defaults registered with the remote service.
///
/// This build has no analytics and remote-configuration SDK: the dependency check reports it
/// unavailable, so the scene's values hold for the run. Main thread only; `instance` belongs
/// to this thread's game.
class RemoteConfigManager : public Component {
  public:
    static thread_local RemoteConfigManager* instance;

    bool isVerbose = false;
    /// Copied to isAdsAllowed of AdsManager.
    bool ads = false;
    /// Each makes a level's pop allowance 2 larger.
    bool ab1 = false;
    bool ab2 = false;
    /// Fetched and logged; read by nothing else.
    bool ab3 = false;
    bool ab4 = false;
    /// In stage 1, going on from a level numbered at most this shows no interstitial.
    int firstTimeAdsInLevel = 0;
    /// "delay" or "count"; any other text leaves the ad controller's mode alone.
    std::string typeDelay;
    int delay = 0;  ///< seconds, to adsDelay of AdsManager
    int count = 0;  ///< to adsCount of AdsManager
    bool useBanners = false;

    void Awake() override;
    /// The SDK's dependency check; without an SDK it reports unavailable and nothing follows.
    void Start() override;
    void OnDestroy() override;

    /// Pushes the pacing values into AdsManager when its getRemoteConfig is set.
    void ChangeGameData();
};

}  // namespace wr
