/*
 * Keeps the store's values in a hash map and, while a unit is open, logs how to reverse each
 * change. A unit is a position in the undo log: Mark records the log's length, RollbackToMark
 * undoes entries back to it, and ReleaseMark forgets it, which hands the entries to the enclosing
 * unit. With no unit open nothing is logged and changes are final.
 */
#include "platform/store/StoreCache.h"

#include <unordered_set>
#include <utility>

namespace wr {

int32_t StoreCache::GetInt(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return 0;
    const int32_t* number = std::get_if<int32_t>(value);
    return number != nullptr ? *number : 0;
}

std::string StoreCache::GetString(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return {};
    const std::string* text = std::get_if<std::string>(value);
    return text != nullptr ? *text : std::string();
}

const StoreCache::Value* StoreCache::Find(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

bool StoreCache::Set(std::string_view key, Value value) {
    auto it = entries.find(key);
    // The variant compares kind as well as contents, so the integer 5 and the string "5" differ
    // and the write goes through.
    if (it != entries.end() && it->second == value) return false;
    // Logged before the map is touched. For a new key `before` stays monostate, which tells
    // RollbackToMark to erase it.
    if (!marks.empty()) {
        Undo change;
        change.key = std::string(key);
        if (it != entries.end()) {
            if (const int32_t* number = std::get_if<int32_t>(&it->second)) {
                change.before = *number;
            } else {
                change.before = std::get<std::string>(it->second);
            }
        }
        undo.push_back(std::move(change));
    }
    if (it != entries.end()) {
        it->second = std::move(value);
    } else {
        entries.emplace(std::string(key), std::move(value));
    }
    return true;
}

void StoreCache::Clear() {
    if (!marks.empty()) {
        Undo change;
        change.isClear = true;
        change.cleared = std::move(entries);
        undo.push_back(std::move(change));
    }
    entries = Map();
}

// Drops open units too, so a later RollbackToMark or ReleaseMark finds no mark and does nothing.
void StoreCache::Reset(Map newEntries) {
    entries = std::move(newEntries);
    undo.clear();
    marks.clear();
}

void StoreCache::Mark() {
    marks.push_back(undo.size());
}

void StoreCache::RollbackToMark() {
    if (marks.empty()) return;
    const size_t mark = marks.back();
    marks.pop_back();
    // Newest first: with a = 1, setting 2 then 3 logs 1 and 2, and undoing restores 2, then 1.
    while (undo.size() > mark) {
        Undo& change = undo.back();
        if (change.isClear) {
            entries = std::move(change.cleared);
        } else if (std::holds_alternative<std::monostate>(change.before)) {
            entries.erase(change.key);
        } else if (const int32_t* number = std::get_if<int32_t>(&change.before)) {
            entries.insert_or_assign(std::move(change.key), Value(*number));
        } else {
            entries.insert_or_assign(std::move(change.key),
                                     Value(std::move(std::get<std::string>(change.before))));
        }
        undo.pop_back();
    }
}

void StoreCache::ReleaseMark() {
    if (marks.empty()) return;
    marks.pop_back();
    // Outside every unit nothing can be taken back any more.
    if (marks.empty()) undo.clear();
}

bool StoreCache::ClearedInUnits() const {
    if (marks.empty()) return false;
    for (size_t i = marks.front(); i < undo.size(); ++i) {
        if (undo[i].isClear) return true;
    }
    return false;
}

std::vector<std::string> StoreCache::KeysChangedInUnits() const {
    std::vector<std::string> keys;
    if (marks.empty()) return keys;
    // The views point into the undo log, which stays unchanged during the loop; views into `keys`
    // could dangle when it grows.
    std::unordered_set<std::string_view> seen;
    for (size_t i = marks.front(); i < undo.size(); ++i) {
        if (undo[i].isClear) continue;
        if (seen.insert(undo[i].key).second) keys.push_back(undo[i].key);
    }
    return keys;
}

}  // namespace wr
