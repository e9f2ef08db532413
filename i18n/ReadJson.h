#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

namespace wr {

/// Reads the text resource "levels" ({"Levels": {"<level number>": {field: text}}}) at
/// creation and answers its fields. Nothing in the game asks it; it is kept for tools and
/// scenes that want a level's facts. A missing level or field is logged once and reads "".
class ReadJson : public Component {
  public:
    /// The parsed resource.
    nlohmann::json itemData;

    void Awake() override;

    /// Member `name` of level `level`, as text.
    std::string GetValue(int level, const std::string& name);

  private:
    std::set<std::string> reported_;
};

}  // namespace wr
