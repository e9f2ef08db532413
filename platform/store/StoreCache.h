#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace wr {

/// The key-value map behind both stores, with an undo log so that a unit of work (a store
/// Transaction, possibly nested) can be taken back in memory exactly as the database takes it
/// back. Not thread-safe; owned by one store.
class StoreCache {
  public:
    /// A key holds either an integer or a string, never both.
    using Value = std::variant<int32_t, std::string>;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    /// The integer under `key`; 0 when the key is missing or holds a string.
    int32_t GetInt(std::string_view key) const;
    /// The string under `key`; "" when the key is missing or holds an integer.
    std::string GetString(std::string_view key) const;
    /// nullptr when the key is missing. Valid until the next change.
    const Value* Find(std::string_view key) const;

    /// Stores `value` under `key`. Returns false, and changes nothing, when the key already
    /// holds exactly this value (same kind, same contents).
    bool Set(std::string_view key, Value value);
    /// Removes every key.
    void Clear();
    /// Replaces the whole contents without recording anything for undo (loading from disk).
    void Reset(Map entries);

    const Map& Entries() const { return entries; }

    /// Opens a unit of work; units nest.
    void Mark();
    /// Takes back every change since the innermost open unit and closes it.
    void RollbackToMark();
    /// Closes the innermost open unit keeping its changes; they become part of the enclosing
    /// unit, or final when it was the outermost.
    void ReleaseMark();
    /// How many units are open.
    size_t Depth() const { return marks.size(); }

    /// Whether the open units, taken together, cleared the map.
    bool ClearedInUnits() const;
    /// The keys the open units, taken together, have changed (each once).
    std::vector<std::string> KeysChangedInUnits() const;

  private:
    struct Undo {
        /// Empty for the undo of a Clear.
        std::string key;
        /// The key's value before the change; monostate when it was missing.
        std::variant<std::monostate, int32_t, std::string> before;
        /// The whole map before a Clear.
        Map cleared;
        bool isClear = false;
    };

    Map entries;
    std::vector<Undo> undo;
    /// Undo log length at the start of each open unit.
    std::vector<size_t> marks;
};

}  // namespace wr
