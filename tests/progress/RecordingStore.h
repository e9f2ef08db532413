#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/StoreCache.h"

namespace wr::test {

/// Thrown by RecordingStore in place of the write at which the power goes.
struct PowerCut : std::runtime_error {
    PowerCut() : std::runtime_error("power cut") {}
};

/// A MemoryStore that logs every write with the transaction depth it happened at, and can cut
/// the power at a chosen write: that write throws PowerCut instead of happening, so the store's
/// transactions take back what they hold and whatever was written outside them stays, as after
/// a crash of the device.
class RecordingStore final : public Store {
  public:
    struct Write {
        std::string key;  ///< empty for a DeleteAll
        StoreCache::Value value;
        int depth = 0;  ///< open transactions at the time of the write
    };

    int32_t GetInt(std::string_view key) override { return memory.GetInt(key); }
    void SetInt(std::string_view key, int32_t value) override {
        Record(key, value);
        memory.SetInt(key, value);
    }
    std::string GetString(std::string_view key) override { return memory.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override {
        Record(key, std::string(value));
        memory.SetString(key, value);
    }
    void DeleteAll() override {
        Record({}, 0);
        memory.DeleteAll();
    }
    void Transaction(const std::function<void()>& writes) override {
        ++depth;
        ++transactions;
        try {
            memory.Transaction(writes);
        } catch (...) {
            --depth;
            throw;
        }
        --depth;
    }

    /// The `n`-th write from now (1 = the next one) throws PowerCut; 0 never.
    void CutPowerAtWrite(long n) {
        cutAt = n;
        counted = 0;
    }
    /// Forgets the writes logged so far.
    void ForgetLog() {
        log.clear();
        transactions = 0;
    }
    const std::vector<Write>& Log() const { return log; }
    int Transactions() const { return transactions; }
    const StoreCache::Map& Entries() const { return memory.Entries(); }

  private:
    void Record(std::string_view key, StoreCache::Value value) {
        if (cutAt > 0 && ++counted == cutAt) {
            cutAt = 0;
            throw PowerCut();
        }
        log.push_back({std::string(key), std::move(value), depth});
    }

    MemoryStore memory;
    std::vector<Write> log;
    int depth = 0;
    int transactions = 0;
    long cutAt = 0;
    long counted = 0;
};

}  // namespace wr::test
