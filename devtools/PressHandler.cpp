#include "devtools/PressHandler.h"

namespace wr {

void PressHandler::OnPointerDown(const PointerEventData& /*data*/) {
    OnPress.Fire();
}

}  // namespace wr
