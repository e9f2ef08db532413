/*
 * Checks that a handler added through a Subscriptions object is called while that object exists
 * and no longer once it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/Subscriptions.h"
#include "platform/core/Event.h"

namespace wr {
namespace {

TEST(Subscriptions, AHandlerRunsWhileItsOwnerLivesAndNeverAfter) {
    Event event;
    std::string calls;
    Subscriptions staying;
    staying.To(event, [&] { calls += "staying;"; });
    {
        auto leaving = std::make_unique<Subscriptions>();
        leaving->To(event, [&] { calls += "leaving;"; });
        event.Fire();
        EXPECT_EQ(calls, "staying;leaving;") << "in the order subscribed";
    }
    calls.clear();
    // The second owner went with its scope, so only the first handler may add its word.
    event.Fire();
    EXPECT_EQ(calls, "staying;") << "the event outlived one owner";
}

}  // namespace
}  // namespace wr
