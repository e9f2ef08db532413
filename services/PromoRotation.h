#pragma once

#include <optional>
#include <string_view>

namespace wr {

class Store;

/// The rotation of a promotion document's list of games across runs: the stored position p
/// (under `key`) is used when it is 1..entries-1, else 1, and the used position + 1 is stored,
/// so positions 1 to entries-1 come in turn and position 0 never. A list of fewer than two
/// entries has nothing to show: nullopt, and nothing stored.
std::optional<int> NextPromoPosition(Store& store, std::string_view key, int entries);

}  // namespace wr
