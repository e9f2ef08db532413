#pragma once

namespace wr {

/// When a promotion widget moves on to its next game: `count`, each time it is enabled; `time`,
/// on the first enabling after its period has run out.
enum class TypeOfAds { count = 0, time = 1 };

}  // namespace wr
