#pragma once

#include <string_view>

#include "services/RemoteValues.h"

namespace wr {

/// The fetched remote configuration: one JSON object of the ten keys,
///
///     {"ads": true, "ab1": false, "typeDelay": "count", "delay": 60, "count": 5, ...}
///
/// Each key is checked for its type and range (booleans; "typeDelay" text of at most 32
/// bytes; "delay" 0..86400 s, "count" 0..1000, "firstTimeAdsInLevel" 0..30). A bad value keeps
/// what `values` held, with one warning naming the key; a key that is missing keeps it
/// silently; other keys are ignored.
class RemoteConfigDocument {
  public:
    /// Reads `bytes` over `values`; false, with one warning, when they are not a JSON object
    /// (`values` untouched).
    static bool Read(std::string_view bytes, RemoteValues& values);
};

}  // namespace wr
