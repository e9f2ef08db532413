#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

class Component;
class Resources;

/// Tuning values kept in one table (assets/tuning.json), each with its unit and a note:
///
///     {"format": 1, "GameManager": {
///         "countOfEnergy": {"value": 5, "unit": "points", "about": "..."}}}
///
/// Apply writes the section named after the component's registered type into the component's
/// fields through their registered readers, which hold each field's range: the file holds
/// values only. A value outside its range, an unknown field or key, or a bad file is refused
/// with a SceneError naming the file, the section, the field and the reason; the component
/// keeps its values.
class Tuning {
  public:
    static void Apply(Resources& resources, const std::string& file, Component& component);
};

}  // namespace wr
