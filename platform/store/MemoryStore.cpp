/*
 * Passes reads and writes straight to a StoreCache. Transaction sets a mark, then releases it when
 * the function returns, or rolls back to it and rethrows; each nested level sets its own.
 */
#include "platform/store/MemoryStore.h"

namespace wr {

int32_t MemoryStore::GetInt(std::string_view key) {
    return cache.GetInt(key);
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
    cache.Set(key, value);
}

std::string MemoryStore::GetString(std::string_view key) {
    return cache.GetString(key);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    cache.Set(key, std::string(value));
}

void MemoryStore::DeleteAll() {
    cache.Clear();
}

void MemoryStore::Transaction(const std::function<void()>& writes) {
    cache.Mark();
    try {
        writes();
    } catch (...) {
        cache.RollbackToMark();
        throw;
    }
    cache.ReleaseMark();
}

}  // namespace wr
