/*
 * Steps a stored list position forward on each call.
 */
#include "services/PromoRotation.h"

#include "platform/store/Store.h"

namespace wr {

std::optional<int> NextPromoPosition(Store& store, std::string_view key, int entries) {
    if (entries < 2) return std::nullopt;
    const int stored = store.GetInt(key);
    // With 4 entries: 1, 2, 3, then stored 4 restarts at 1.
    const int position = stored <= 0 || stored >= entries ? 1 : stored;
    store.SetInt(key, position + 1);
    return position;
}

}  // namespace wr
