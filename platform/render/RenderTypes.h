#pragma once

namespace wr {

class ComponentRegistry;

/// Camera, SpriteRenderer and ParticleEmitter for scene files.
void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace wr
