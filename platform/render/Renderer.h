#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Something the world cameras draw: sprites and particle emitters. Renderers on objects whose
/// layer a camera culls are skipped by that camera; the rest are drawn in the order of
/// sortingLayer, then sortingOrder, then creation (later on top).
class Renderer : public Component {
  public:
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace wr
