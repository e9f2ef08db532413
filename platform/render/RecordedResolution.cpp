/*
 * Logs each resolution request and, when a device was given, copies the size to it immediately.
 */
#include "platform/render/RecordedResolution.h"

namespace wr {

void RecordedResolution::SetResolution(int width, int height, bool fullScreen) {
    requests.push_back({width, height, fullScreen});
    if (device_) {
        device_->screenWidth = width;
        device_->screenHeight = height;
    }
}

}  // namespace wr
