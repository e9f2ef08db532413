#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimClip.h"
#include "platform/core/FieldCodec.h"

namespace wr {

class Resources;

using AnimIntegers = std::map<std::string, int, std::less<>>;
using AnimBools = std::map<std::string, bool, std::less<>>;

/// One row of a controller's state table: the clip that plays while the parameters match.
struct AnimStateEntry {
    std::optional<int> state;  ///< value of "state"; none: any value
    std::vector<std::pair<std::string, int>> integerConditions;
    std::vector<std::pair<std::string, bool>> boolConditions;
    int clip = -1;
};

/// A state machine read from assets/anim/NAME.json (format in assets/anim/README.md): initial
/// parameter values, the state table and the clips. Immutable once loaded; one copy per file
/// is shared by every animator of a runtime.
class AnimController {
  public:
    std::string file;  ///< "anim/NAME.json", for messages
    bool useRealTime = false;
    AnimIntegers integers;  ///< initial values; always holds "state"
    AnimBools bools;
    std::vector<AnimStateEntry> states;
    std::vector<AnimClip> clips;
    int defaultClip = -1;  ///< played when nothing in the table matches at the start

    /// Index of the clip named `name`, -1 when there is none.
    int FindClip(std::string_view name) const;
    /// The first table row that the parameters match, -1 when none does. Parameters missing
    /// from the maps read 0 / false.
    int Select(const AnimIntegers& integers, const AnimBools& bools) const;

    /// "anim/NAME.json".
    static std::string FileFor(const std::string& name) { return "anim/" + name + ".json"; }
    /// Checks and builds a controller from a parsed document. Throws SceneError naming `file`,
    /// the clip, the track or event and the field.
    static std::shared_ptr<const AnimController> Parse(const Json& document,
                                                       const std::string& file);
    /// Reads assets/anim/NAME.json through `resources` (its parse is cached there) and builds
    /// it. Throws SceneError when the file is missing, does not parse or is invalid.
    static std::shared_ptr<const AnimController> Load(Resources& resources,
                                                      const std::string& name);
};

}  // namespace wr
