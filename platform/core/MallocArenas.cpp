/*
 * Sets glibc's arena limit through mallopt, which applies to the whole process.
 */
#include "platform/core/MallocArenas.h"

#include <malloc.h>

namespace wr {

void KeepOneMallocArena() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace wr
