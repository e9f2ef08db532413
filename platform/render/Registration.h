#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the rendering components of platform/render for scene files: "Camera",
/// "SpriteRenderer", "ParticleEmitter". Needs no base type.
void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace wr
