#pragma once

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace wr {

/// The display's resolution, as the preloader sees it: the display's own (native) size and a
/// way to ask for another rendering resolution. A runtime system, found with
/// `runtime.GetSystem<DisplayResolution>()`: WindowResolution for a game with a window,
/// RecordedResolution for a headless one. Main thread only.
class DisplayResolution : public RuntimeSystem {
  public:
    /// The display's own resolution, pixels.
    virtual Vec2 NativeResolution() const = 0;
    /// Asks for a rendering resolution of `width` × `height` pixels.
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

}  // namespace wr
