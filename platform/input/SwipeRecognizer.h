#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputEvents.h"

namespace wr {

/// Direction of a swipe from its start to where the pointer is now, on the screen as the
/// player sees it (Up is towards the top of the screen).
enum class SwipeDirection {
    None,
    Left,
    Right,
    Up,
    Down,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
    Other
};

enum class SwipePhase { Start, Move, End };

struct SwipeEvent {
    SwipePhase phase = SwipePhase::Start;
    int pointerId = 0;
    Vec2 startPosition;  ///< screen pixels where the pointer went down
    Vec2 position;       ///< screen pixels where it is now
    SwipeDirection direction = SwipeDirection::None;
};

/// Subscribers to one kind of swipe event. Add returns a handle for Remove; a handler may add
/// or remove handlers (itself included) while it runs: a removed handler is not called again,
/// one added is called from the next event on.
class SwipeSignal {
  public:
    using Handler = std::function<void(const SwipeEvent&)>;
    int Add(Handler handler);
    void Remove(int handle);
    void Fire(const SwipeEvent& event) const;
    size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
    int next_ = 1;
};

/// Turns pointer movement into swipes. A swipe starts when the pointer that is down moves
/// `threshold` pixels (× dpiScale) from where it went down: Start, then Move for that position
/// and every later movement, then End when it is released (a release past the threshold
/// without movement in between gives all three). One pointer at a time: the first one down. A
/// press released without passing the threshold is no swipe (it is a tap).
class SwipeRecognizer {
  public:
    float threshold = 20;  ///< pixels at 96 dpi
    float dpiScale = 1;
    /// Movements shorter than this many pixels (× dpiScale) have direction Other.
    float otherBelow = 4;

    SwipeSignal onSwipeStart;
    SwipeSignal onSwipe;
    SwipeSignal onSwipeEnd;

    void Feed(const PointerEvent& event);
    /// A swipe is under way.
    bool swiping() const { return tracking_ && swiping_; }
    /// Forgets the pointer (a swipe under way ends without an End).
    void Reset();

    /// The direction of a movement of `delta` pixels (screen, y down): None for no movement,
    /// Other for one shorter than `otherBelow`, else the nearest of eight directions (45°
    /// sectors: a diagonal when neither axis clearly dominates).
    static SwipeDirection DirectionOf(Vec2 delta, float otherBelow);

  private:
    bool tracking_ = false;
    bool swiping_ = false;
    int pointer_ = 0;
    Vec2 start_;
};

}  // namespace wr
