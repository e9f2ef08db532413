/*
 * Passes the end of an outcome animation on as a flag, and does nothing without a live Universe.
 */
#include "level/CheckStates.h"

#include "level/Universe.h"

namespace wr {

void CheckStates::DoWin() {
    if (Universe::instance) Universe::instance->isWin = true;
}

void CheckStates::DoLose() {
    if (Universe::instance) Universe::instance->isLose = true;
}

}  // namespace wr
