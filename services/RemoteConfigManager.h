#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "services/RemoteValues.h"

namespace wr {

/// The remote values that tune the game: the ad pacing pushed into AdsManager, the stage-1 ad
/// exemption of the win screen, and the A/B switches that enlarge a level's pop allowance.
/// Until a fetch succeeds (and for the whole run when none does) the fields hold the scene's
/// values, which are also the defaults registered with the remote service.
///
/// The service behind it is the runtime's Analytics (without it the dependency check fails
/// and the scene's values hold) and one HTTPS document at the deployment's remote-config
/// address, fetched once, 1 s of game time after start, capped at 64 KiB
/// (RemoteConfigDocument). A fetch that fails or never arrives keeps the defaults. Main
/// thread only; `instance` belongs to this thread's game.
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

    static constexpr size_t kMaxDocumentBytes = 64 * 1024;

    /// Where the one fetch of a run is: not asked yet, asked and waiting for its answer, or
    /// ended (answered, refused, or never to be asked: no address, no analytics). A level tool
    /// that plays with the fetched values waits for the end.
    enum class Fetch { NotAsked, Asked, Ended };
    Fetch fetch() const { return fetch_; }

    void Awake() override;
    /// The dependency check, then analytics on with the login event, the defaults registered
    /// and the fetch 1 s later.
    void Start() override;
    void OnDestroy() override;

    /// Asks for the document (nothing when the deployment names none).
    void FetchDataAsync();
    /// The fetched values, read in the remote keys' order into the fields, then ChangeGameData.
    void GrabData();
    /// Pushes the pacing values into AdsManager when its getRemoteConfig is set.
    void ChangeGameData();

  private:
    void InitAnalytics();
    void InitRemoteConfig();
    /// The fetch's answer: the document read over the defaults and applied, or a failure that
    /// keeps the fields as they are.
    void FetchComplete(bool ok, const std::string& body);
    RemoteValues Values() const;

    RemoteValues defaults_;
    RemoteValues fetched_;
    Fetch fetch_ = Fetch::NotAsked;
    /// Answers arriving after this manager is gone find it expired.
    std::shared_ptr<RemoteConfigManager*> self_ = std::make_shared<RemoteConfigManager*>(this);
};

}  // namespace wr
