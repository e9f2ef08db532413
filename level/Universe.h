#pragma once

#include "platform/core/Component.h"

namespace wr {

class Camera;

/// The controller of one attempt at one level: pops left, star conditions, the tap gate and
/// the outcome flags. Level objects report pops through MakePop and raise the outcome through
/// CheckStates; the per-frame step turns the outcome into the next screen.
class Universe : public Component {
public:
    /// The live level's controller (this thread's game).
    static thread_local Universe* instance;

    int countOfPops = 0;
    bool cookieCollected = false;
    bool isWin = false;
    bool isLose = false;
    Camera* mainCamera = nullptr;
    bool firstTap = false;
    bool canTap = false;
    bool preWin = false;
    bool isPopStar = false;
    bool isCookieStar = false;
    int tutorialQue = 0;
    bool isAlarmy = false;
    bool isDoings = false;
    bool stateDone = false;

    /// Reports one pop (a burst monster, a released hero, a reversed elevator).
    void MakePop();
};

}  // namespace wr
