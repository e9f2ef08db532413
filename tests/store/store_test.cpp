// Behaviour every Store must share, run against the in-memory store and the database store.
// The database store is also reopened after each case, so what it shows from its cache must be
// what it wrote to disk.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// Reopen does nothing, as a MemoryStore keeps nothing to load again; the tests then simply read
// the same object twice.
struct MemoryBackend {
    std::unique_ptr<MemoryStore> store = std::make_unique<MemoryStore>();
    Store& Get() { return *store; }
    void Reopen() {}
};

struct SqliteBackend {
    // Declared before `store`, so it is built first and destroyed last: the store closes before
    // its folder is removed.
    testing::TempDir dir;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(dir.Path() / "wobbleroot.db");
    Store& Get() { return *store; }
    void Reopen() {
        // Close first, open second: Open runs before the assignment would release the old store,
        // and the new one would find the file still in use.
        store.reset();
        store = SqliteStore::Open(dir.Path() / "wobbleroot.db");
        ASSERT_TRUE(store->IsPersistent());
    }
};

// A type of its own, so EXPECT_THROW can tell the body's exception from a runtime_error raised by
// a store.
struct Oops : std::runtime_error {
    Oops() : std::runtime_error("oops") {}
};

// What both getters must give for one key. The getter that does not fit the stored type gives its
// default, so the string "12" expects number 0 and text "12".
struct Read {
    std::string key;
    int32_t number;
    std::string text;
};

struct Case {
    const char* name;
    std::function<void(Store&)> act;
    std::vector<Read> expected;
};

// UTF-8 sequences of two, three and four bytes. The literal is split after \xA7 because a hex
// escape swallows the hex digits that follow, here the a of "ais".
const std::string kUnicode =
    "Fran\xC3\xA7"
    "ais \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8D\xAA";
// The length 3 is needed: built from the pointer alone, the string would end at the NUL and hold
// just "a".
const std::string kWithNul("a\0b", 3);
const std::string kLong(100000, 'x');

// Built once, on the first call, and shared by the tests of both backends. The act lambdas capture
// nothing and work on the store passed in, so a case can run again on a fresh one.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"missing keys read 0 and empty", [](Store&) {}, {{"coins", 0, ""}, {"", 0, ""}}},
        {"integer", [](Store& s) { s.SetInt("coins", 40); }, {{"coins", 40, ""}}},
        {"string",
         [](Store& s) { s.SetString("time", "2026-12-23 06:47:00"); },
         {{"time", 0, "2026-12-23 06:47:00"}}},
        {"overwrite integer",
         [](Store& s) {
             s.SetInt("coins", 40);
             s.SetInt("coins", 7);
         },
         {{"coins", 7, ""}}},
        {"overwrite string",
         [](Store& s) {
             s.SetString("lang", "en");
             s.SetString("lang", "de");
         },
         {{"lang", 0, "de"}}},
        {"keys are case-sensitive",
         [](Store& s) {
             s.SetInt("coins", 1);
             s.SetInt("Coins", 2);
             s.SetInt("COINS", 3);
         },
         {{"coins", 1, ""}, {"Coins", 2, ""}, {"COINS", 3, ""}, {"cOins", 0, ""}}},
        {"numbers inside keys are distinct keys",
         [](Store& s) {
             // The keys share a prefix, so a match on part of a key would show. The stored 0 of
             // stage_3_openLevel27 looks the same as a missing key to GetInt.
             s.SetInt("stage_3_openLevel2", 1);
             s.SetInt("stage_3_openLevel27", 0);
         },
         {{"stage_3_openLevel2", 1, ""},
          {"stage_3_openLevel27", 0, ""},
          {"stage_3_openLevel", 0, ""}}},
        {"a string replaces an integer",
         [](Store& s) {
             s.SetInt("k", 5);
             s.SetString("k", "five");
         },
         {{"k", 0, "five"}}},
        {"an integer replaces a string",
         [](Store& s) {
             s.SetString("k", "five");
             s.SetInt("k", 5);
         },
         {{"k", 5, ""}}},
        {"a digit string is not an integer",
         [](Store& s) { s.SetString("k", "12"); },
         {{"k", 0, "12"}}},
        {"int32 extremes",
         [](Store& s) {
             s.SetInt("min", std::numeric_limits<int32_t>::min());
             s.SetInt("max", std::numeric_limits<int32_t>::max());
             s.SetInt("minus", -1);
         },
         {{"min", std::numeric_limits<int32_t>::min(), ""},
          {"max", std::numeric_limits<int32_t>::max(), ""},
          {"minus", -1, ""}}},
        {"unicode keys and values",
         [](Store& s) {
             s.SetString("lang", kUnicode);
             s.SetInt(kUnicode, 3);
         },
         {{"lang", 0, kUnicode}, {kUnicode, 3, ""}}},
        {"empty key and empty value",
         [](Store& s) {
             s.SetString("", "nameless");
             s.SetString("time", "running");
             // The empty string must replace "running"; a store that skipped empty values would
             // still return the old one.
             s.SetString("time", "");
         },
         {{"", 0, "nameless"}, {"time", 0, ""}}},
        {"long and NUL-bearing strings",
         [](Store& s) {
             s.SetString("long", kLong);
             s.SetString("nul", kWithNul);
         },
         {{"long", 0, kLong}, {"nul", 0, kWithNul}}},
        {"DeleteAll removes every key and writes go on",
         [](Store& s) {
             s.SetInt("coins", 40);
             s.SetString("lang", "en");
             s.SetInt("tale2", 1);
             s.DeleteAll();
             s.SetInt("started", 1);
         },
         {{"coins", 0, ""}, {"lang", 0, ""}, {"tale2", 0, ""}, {"started", 1, ""}}},
        {"a transaction's writes are kept",
         [](Store& s) {
             s.Transaction([&] {
                 s.SetInt("coins", 10);
                 s.SetString("time", "now");
             });
         },
         {{"coins", 10, ""}, {"time", 0, "now"}}},
        {"reads inside a transaction see its writes",
         [](Store& s) {
             s.SetInt("coins", 1);
             s.Transaction([&] {
                 // Starts from 1, makes 2 here and 3 in the nested call, and `copy` takes the 3
                 // before anything is committed.
                 s.SetInt("coins", s.GetInt("coins") + 1);
                 s.Transaction([&] { s.SetInt("coins", s.GetInt("coins") + 1); });
                 EXPECT_EQ(s.GetInt("coins"), 3);
                 s.SetInt("copy", s.GetInt("coins"));
             });
         },
         {{"coins", 3, ""}, {"copy", 3, ""}}},
        {"nested transactions commit together",
         [](Store& s) {
             s.Transaction([&] {
                 s.SetInt("a", 1);
                 s.Transaction([&] {
                     s.SetInt("b", 2);
                     s.Transaction([&] { s.SetInt("c", 3); });
                 });
                 s.SetInt("d", 4);
             });
         },
         {{"a", 1, ""}, {"b", 2, ""}, {"c", 3, ""}, {"d", 4, ""}}},
        {"a throw takes back the whole transaction and reaches the caller",
         [](Store& s) {
             s.SetInt("coins", 1);
             s.SetString("lang", "en");
             // DeleteAll is undone like the other writes: coins goes from 1 to 2, is removed, and
             // is 1 again after the throw, while fresh and afterClear are gone.
             EXPECT_THROW(s.Transaction([&] {
                 s.SetInt("coins", 2);
                 s.SetString("lang", "fr");
                 s.SetInt("fresh", 5);
                 s.DeleteAll();
                 s.SetInt("afterClear", 9);
                 throw Oops();
             }),
                          Oops);
         },
         {{"coins", 1, ""}, {"lang", 0, "en"}, {"fresh", 0, ""}, {"afterClear", 0, ""}}},
        {"a throw from a nested transaction takes back the outer one too",
         [](Store& s) {
             EXPECT_THROW(s.Transaction([&] {
                 s.SetInt("outer", 1);
                 // Nothing catches the exception between the two levels, so it leaves the outer
                 // body as well and both levels are taken back.
                 s.Transaction([&] {
                     s.SetInt("inner", 2);
                     throw Oops();
                 });
             }),
                          Oops);
         },
         {{"outer", 0, ""}, {"inner", 0, ""}}},
        {"a nested throw caught inside takes back only the nested writes",
         [](Store& s) {
             s.SetInt("a", 7);
             s.Transaction([&] {
                 s.SetInt("a", 1);
                 try {
                     // Key a goes 7, 1, 3, "text" and must return to the outer transaction's 1,
                     // not to the 7 from before it. The change of type has to be undone too.
                     s.Transaction([&] {
                         s.SetInt("a", 3);
                         s.SetInt("b", 2);
                         s.SetString("a", "text");
                         throw Oops();
                     });
                 } catch (const Oops&) {
                 }
                 EXPECT_EQ(s.GetInt("a"), 1);
                 s.SetInt("c", 4);
             });
         },
         {{"a", 1, ""}, {"b", 0, ""}, {"c", 4, ""}}},
        {"DeleteAll inside a committed transaction",
         [](Store& s) {
             s.SetInt("old", 1);
             s.Transaction([&] {
                 s.DeleteAll();
                 s.SetInt("new", 2);
             });
         },
         {{"old", 0, ""}, {"new", 2, ""}}},
        {"transactions work after a rolled-back one",
         [](Store& s) {
             // If the rollback left a transaction open, the writes after it could be missing once
             // the database store is reopened.
             EXPECT_THROW(s.Transaction([&] {
                 s.SetInt("a", 1);
                 throw Oops();
             }),
                          Oops);
             s.Transaction([&] { s.SetInt("b", 2); });
             s.SetInt("c", 3);
         },
         {{"a", 0, ""}, {"b", 2, ""}, {"c", 3, ""}}},
    };
    return cases;
}

template <typename Backend>
class StoreSemanticsTest : public ::testing::Test {};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Makes each TYPED_TEST below run once per type in Backends, with that type as TypeParam. A
// further store needs a backend with Get, Reopen and a default constructor to join the list.
TYPED_TEST_SUITE(StoreSemanticsTest, Backends);

void ExpectReads(Store& store, const std::vector<Read>& expected) {
    for (const Read& read : expected) {
        SCOPED_TRACE("key \"" + read.key.substr(0, 40) + "\"");
        EXPECT_EQ(store.GetInt(read.key), read.number);
        EXPECT_EQ(store.GetString(read.key), read.text);
    }
}

TYPED_TEST(StoreSemanticsTest, TableOfCases) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new backend for each case, so keys from one never show in the next.
        TypeParam backend;
        c.act(backend.Get());
        ExpectReads(backend.Get(), c.expected);
        backend.Reopen();
        // Added to the case's own trace, it tells a value that was wrong at once from one that was
        // wrong only after the reload.
        SCOPED_TRACE("after reopening");
        ExpectReads(backend.Get(), c.expected);
    }
}

std::string NumberedKey(int i) {
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "k" + std::to_string(i).
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

TYPED_TEST(StoreSemanticsTest, MaintainKeepsEverything) {
    TypeParam backend;
    Store& store = backend.Get();
    for (int i = 0; i < 50; ++i) store.SetInt(NumberedKey(i), i);
    store.Maintain();
    store.SetString("after", "yes");
    // For the database store this destroys the object `store` refers to, so from here on reads
    // must go through backend.Get().
    backend.Reopen();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(backend.Get().GetInt(NumberedKey(i)), i);
    EXPECT_EQ(backend.Get().GetString("after"), "yes");
}

}  // namespace
}  // namespace wr
