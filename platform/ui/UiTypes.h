#pragma once

namespace wr {

class ComponentRegistry;

/// Canvas, CanvasScaler, RectTransform, Image, Text, Button, Slider and CanvasGroup for scene
/// files.
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace wr
