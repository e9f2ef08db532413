#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

class Component;
class Resources;

/// Tuning values kept in one table (assets/tuning.json), each with its unit and range:
///
///     {"format": 1, "GameManager": {
///         "countOfEnergy": {"value": 5, "unit": "points", "min": 1, "max": 20, "about": "..."}}}
///
/// Apply writes the section named after the component's registered type into the component's
/// fields. A value outside its range, an unknown field or a bad file is refused with a
/// SceneError naming the file, the field and the reason; the component keeps its values.
class Tuning {
  public:
    static void Apply(Resources& resources, const std::string& file, Component& component);
};

}  // namespace wr
