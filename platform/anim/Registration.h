#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the animation components of platform/anim for scene files: "Animator". Needs no
/// base type.
void RegisterAnimTypes(ComponentRegistry& registry);

}  // namespace wr
