/*
 * Reads the stored "open" value; anything but 1 leaves the badge showing.
 */
#include "screens/PlateNew.h"

#include "platform/core/GameObject.h"
#include "progress/Progress.h"

namespace wr {

void PlateNew::OnEnable() {
    if (Progress::LoadLevel(stage, level, "open") == 1) gameObject().SetActive(false);
}

}  // namespace wr
