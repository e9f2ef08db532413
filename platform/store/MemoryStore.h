#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/Store.h"
#include "platform/store/StoreCache.h"

namespace wr {

/// A Store that lives in memory only: the test double of the saved progress, and the model the
/// database store is checked against. Same semantics as SqliteStore: a key holds an integer or a
/// string (GetInt of a string reads 0, GetString of an integer reads ""), Transaction nests and
/// takes back every write of the unit whose function throws, then rethrows. One store per game
/// instance; not thread-safe.
class MemoryStore final : public Store {
  public:
    int32_t GetInt(std::string_view key) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void Transaction(const std::function<void()>& writes) override;

    /// Every key and its value, for tests that compare whole stores.
    const StoreCache::Map& Entries() const { return cache.Entries(); }

  private:
    StoreCache cache;
};

}  // namespace wr
