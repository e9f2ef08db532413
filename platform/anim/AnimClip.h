#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace wr {

/// What a track drives on its target object. Transform values are local (relative to the
/// parent), rotation in degrees counter-clockwise.
enum class AnimProperty {
    Position,
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Color,   ///< SpriteRenderer::color and every ColorTarget of the object
    Alpha,   ///< only the alpha of those colours
    Sprite,  ///< SpriteRenderer::sprite and every SpriteTarget of the object (step keys)
    Active,  ///< the object's own active flag (step keys)
};

/// The shape of the segment from one key to the next.
enum class AnimEase { Linear, In, Out, InOut, Step };

struct AnimKey {
    double time = 0;  ///< seconds from the clip's start
    float value[4] = {0, 0, 0, 0};
    std::string sprite;  ///< sprite tracks only
    AnimEase ease = AnimEase::Linear;
};

struct AnimTrack {
    std::string path;  ///< target: "" the animator's own object, else "child/grandchild"
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  ///< at least one, times strictly increasing
};

struct AnimEvent {
    double time = 0;
    std::string call;  ///< operation sent to the components of the animator's object
    OperationArg arg;
};

/// Where a one-shot clip continues when it ends: nowhere, a value of "state", or a clip.
struct AnimNext {
    enum class Kind { None, State, Clip };
    Kind kind = Kind::None;
    int state = 0;
    int clip = -1;  ///< index in the controller's clips
};

/// One clip of a controller: keyframed tracks and timed events. Immutable once loaded and
/// shared by every animator that plays it.
class AnimClip {
  public:
    std::string name;
    double length = 0;  ///< seconds
    bool loop = false;
    AnimNext next;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  ///< by time; events at the same time keep their file order

    /// A clip without length cannot wrap; it plays as a one-shot.
    bool Loops() const { return loop && length > 0; }

    /// The value of `track` at `time` into `out` (as many channels as the property has).
    /// Before the first key the first value holds, after the last key the last.
    static void Sample(const AnimTrack& track, double time, float out[4]);
    /// The key whose value is in effect at `time` for a step track.
    static const AnimKey& KeyAt(const AnimTrack& track, double time);
    /// Channels of a property's values: 1 (x, y, rotation, alpha, active), 2 (position,
    /// scale), 4 (colour), 0 (sprite: a name).
    static int Channels(AnimProperty property);
    /// Maps 0..1 through an easing shape (cubic for In, Out and InOut).
    static double Shape(AnimEase ease, double u);

    /// Appends the events with `from` < time <= `to` to `out`, or `from` <= time <= `to` when
    /// `includeFrom`, in time order.
    void CollectEvents(double from, double to, bool includeFrom,
                       std::vector<const AnimEvent*>& out) const;
};

}  // namespace wr
