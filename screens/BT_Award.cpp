/*
 * Reads the store on each Update and touches the badge object only when its state differs from the
 * stored value.
 */
#include "screens/BT_Award.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

void BT_Award::Update() {
    if (!newItem) return;
    const bool lit = runtime().store().GetInt("newItem") > 0;
    if (newItem->activeSelf() != lit) newItem->SetActive(lit);
}

}  // namespace wr
