#pragma once

#include <string>

namespace wr {

/// The ten remote values, under their remote keys' names.
struct RemoteValues {
    bool ads = false;
    bool ab1 = false;
    bool ab2 = false;
    bool ab3 = false;
    bool ab4 = false;
    std::string typeDelay;
    int delay = 0;  ///< seconds
    int count = 0;
    int firstTimeAdsInLevel = 0;
    bool useBanners = false;
};

}  // namespace wr
