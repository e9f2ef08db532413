#include "flow/CurtainDemo.h"

#include "flow/Shutter.h"

namespace wr {

void CurtainDemo::Start() {
    if (shutter) StartSequence(c_Cycle());
}

Sequence CurtainDemo::c_Cycle() {
    shutter->Hide(0.2f, nullptr, 0);
    while (true) {
        co_await WaitRealSeconds(shutter->timeToHide + openSeconds);
        // Closed: wait, then open again, as a scene change behind the curtain would.
        shutter->Show([this] { shutter->Hide(closedSeconds, nullptr, 0); }, 0);
        co_await WaitRealSeconds(shutter->timeToShow + closedSeconds);
    }
}

}  // namespace wr
