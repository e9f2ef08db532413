#pragma once

namespace wr {

class ComponentRegistry;

/// Declares the animation components for scene files: "Animator".
void RegisterAnimTypes(ComponentRegistry& registry);

}  // namespace wr
