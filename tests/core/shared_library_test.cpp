/*
 * Opens shared libraries by name, looks up functions in them, and checks that a missing library or
 * function is reported without an exception.
 */
#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wr {
namespace {

TEST(SharedLibraryTest, FindsTheFunctionsOfALibraryAndSaysWhatIsMissing) {
    const SharedLibrary& c = SharedLibrary::Get("libc.so.6");
    ASSERT_TRUE(c.loaded()) << c.error();
    EXPECT_EQ(&c, &SharedLibrary::Get("libc.so.6"));  // opened once

    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(c.Find(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(c.Failure(true), "");

    // Starts out non-null to show that a failed lookup clears the pointer, so a stale function
    // cannot be called by mistake.
    decltype(&std::strlen) none = &std::strlen;
    EXPECT_FALSE(c.Find(none, "wr_no_such_function"));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(c.Failure(false).find("libc.so.6"), std::string::npos);

    const SharedLibrary& missing = SharedLibrary::Get("libwr-no-such-library.so.0");
    EXPECT_FALSE(missing.loaded());
    EXPECT_FALSE(missing.Find(length, "strlen"));
    EXPECT_EQ(length, nullptr);
    EXPECT_FALSE(missing.Failure(true).empty());
}

}  // namespace
}  // namespace wr
