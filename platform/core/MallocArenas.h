#pragma once

namespace wr {

/// Makes every thread of the process allocate from one malloc arena. A single game draws its
/// pictures on a few worker threads, and an arena of their own would keep what each of them
/// freed apart from the rest, raising the peak by megabytes for no speed the drawing shows.
/// Processes that run many games side by side, one per thread, keep an arena per thread, so
/// as not to wait on each other. Call before the first thread starts (glibc fixes the limit
/// when the second arena is made).
void KeepOneMallocArena();

}  // namespace wr
