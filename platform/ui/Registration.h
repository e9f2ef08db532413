#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the interface components of platform/ui for scene files: "Canvas",
/// "CanvasScaler", "RectTransform", "Image", "Text", "Button", "Slider", "CanvasGroup", after
/// their base Graphic (registered here first).
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace wr
