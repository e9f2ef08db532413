#pragma once

#include <vector>

#include "platform/render/DisplayResolution.h"

namespace wr {

/// The display of a headless game (and of tests): it has the native resolution it is given
/// and remembers every resolution asked for; the last one becomes the device's screen size,
/// as a real display's would.
class RecordedResolution : public DisplayResolution {
  public:
    struct Request {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool operator==(const Request&) const = default;
    };

    /// `native` in pixels; `device` (may be null) gets the size of each request.
    RecordedResolution(Vec2 native, DeviceInfo* device) : native_(native), device_(device) {}

    Vec2 NativeResolution() const override { return native_; }
    void SetResolution(int width, int height, bool fullScreen) override;

    /// Every request, in order.
    std::vector<Request> requests;

  private:
    Vec2 native_;
    DeviceInfo* device_;
};

}  // namespace wr
