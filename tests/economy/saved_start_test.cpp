/*
 * Checks how the start of a timed period is written to the save, read back and turned into a
 * countdown. A start is saved as local time with its UTC offset, so the text names one instant in
 * any time zone. SavedStart reads that text through the getter and setter of Progress and may
 * write a corrected value back. The last test joins the steps: an EnergyTimer counts from a saved
 * start across a clock change.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/Countdown.h"
#include "economy/SavedStart.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

using namespace std::chrono;

struct IsoCase {
    const char* text;
    std::optional<sys_seconds> instant;
};

class IsoDateTime : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoDateTime, ReadsTheInstantOrNothing) {
    const IsoCase c = GetParam();
    EXPECT_EQ(ParseIsoDateTime(c.text), c.instant) << c.text;
}

constexpr sys_days kChristmas{year{2026} / 12 / 25};

// The instant is the written time minus its offset: 10:00 at +01:00 is 09:00 UTC, 10:00 at -05:30
// is 15:30 UTC, and midnight at +14:00 is 10:00 UTC the day before. Whatever does not match in
// full is refused, down to a day that does not exist, hour 24 or a trailing space.
INSTANTIATE_TEST_SUITE_P(
    Clock, IsoDateTime,
    ::testing::Values(IsoCase{"2026-12-25T10:00:00+01:00", kChristmas + 9h},
                      IsoCase{"2026-12-25T10:00:00Z", kChristmas + 10h},
                      IsoCase{"2026-12-25T10:00:00-05:30", kChristmas + 15h + 30min},
                      IsoCase{"2026-12-25T00:00:00+14:00", kChristmas - 14h},
                      IsoCase{"2024-02-29T12:00:00+00:00", sys_days{year{2024} / 2 / 29} + 12h},
                      IsoCase{"", std::nullopt},
                      IsoCase{"2026-12-25 10:00:00", std::nullopt},  // the old local form
                      IsoCase{"2026-12-25T10:00:00", std::nullopt},  // no offset
                      IsoCase{"2026-12-25T10:00+01:00", std::nullopt},
                      IsoCase{"2026-02-30T10:00:00+01:00", std::nullopt},
                      IsoCase{"2026-12-25T24:00:00+01:00", std::nullopt},
                      IsoCase{"2026-12-25T10:00:00+01:00 ", std::nullopt},
                      IsoCase{"25/12/2026 10:00:00", std::nullopt}));

TEST(Clock, AStartWrittenInOneTimeZoneReadsTheSameInstantInAnother) {
    const sys_seconds start = kChristmas + 9h;
    std::string text;
    {
        // Confined to this block, so that Berlin time has ended before New York time begins.
        test::TimeZone berlin("Europe/Berlin");
        text = FormatIsoDateTime(start);
        EXPECT_EQ(text, "2026-12-25T10:00:00+01:00");
    }
    test::TimeZone newYork("America/New_York");
    EXPECT_EQ(FormatIsoDateTime(start), "2026-12-25T04:00:00-05:00");
    // The text still says 10:00+01:00 while the local zone is now at -05:00; its own offset
    // decides, which gives 09:00 UTC again.
    EXPECT_EQ(ParseIsoDateTime(text), start);
}

struct CountdownCase {
    seconds left;
    CountdownForm form;
    const char* text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, ShowsTwoDigitComponentsBelowTheLargestUnit) {
    const CountdownCase c = GetParam();
    EXPECT_EQ(CountdownText(c.left, c.form), c.text);
}

// What exceeds the largest unit of the form is dropped, not carried: 90 minutes show as "30:00"
// and 24 h 30 min as "00:30:00". A negative rest shows as zero.
INSTANTIATE_TEST_SUITE_P(
    Economy, Countdown,
    ::testing::Values(CountdownCase{90min, CountdownForm::MinutesSeconds, "30:00"},
                      CountdownCase{10min, CountdownForm::MinutesSeconds, "10:00"},
                      CountdownCase{59s, CountdownForm::MinutesSeconds, "00:59"},
                      CountdownCase{0s, CountdownForm::MinutesSeconds, "00:00"},
                      CountdownCase{-5s, CountdownForm::MinutesSeconds, "00:00"},
                      CountdownCase{44min + 30s, CountdownForm::HoursMinutesSeconds, "00:44:30"},
                      CountdownCase{23h + 59min + 59s, CountdownForm::HoursMinutesSeconds,
                                    "23:59:59"},
                      CountdownCase{24h + 30min, CountdownForm::HoursMinutesSeconds, "00:30:00"},
                      CountdownCase{0s, CountdownForm::HoursMinutesSeconds, "00:00:00"}));

/// What a saved start reads as at 10:00 on Christmas Day, and what stays saved.
struct LoadCase {
    const char* name;
    std::string stored;
    std::optional<WallTime> read;
    std::string savedAfter;
    bool logged;
};

class SavedStartLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SavedStartLoad, ReadsNoneTheStartOrNow) {
    const LoadCase c = GetParam();
    test::EconomyGame game;
    Progress::SetTime0(c.stored);
    const SavedStart saved("time0", &Progress::Time0, &Progress::SetTime0);
    testing::LogCapture log;
    EXPECT_EQ(saved.Load(test::At(10, 0)), c.read);
    EXPECT_EQ(Progress::Time0(), c.savedAfter);
    EXPECT_EQ(log.Lines("warning").size(), c.logged ? 1u : 0u) << log.All();
}

// A start later than now is pulled back: 11:00 read at 10:00 gives 10:00, and that is saved
// without a warning. Text that cannot be read counts as no start, is cleared from the save and
// logs one warning. An empty save is simply no start.
INSTANTIATE_TEST_SUITE_P(
    Economy, SavedStartLoad,
    ::testing::Values(LoadCase{"None", "", std::nullopt, "", false},
                      LoadCase{"Earlier", FormatIsoDateTime(test::At(9, 15)), test::At(9, 15),
                               FormatIsoDateTime(test::At(9, 15)), false},
                      LoadCase{"Later", FormatIsoDateTime(test::At(11, 0)), test::At(10, 0),
                               FormatIsoDateTime(test::At(10, 0)), false},
                      LoadCase{"OldLocalForm", "2026-12-25 09:15:00", std::nullopt, "", true},
                      LoadCase{"Garbage", "tomorrow", std::nullopt, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedStart, APeriodAcrossTheChangeToSummerTimeLastsItsRealLength) {
    test::TimeZone berlin("Europe/Berlin");
    test::EconomyGame game;
    // 01:50 winter time; the clocks jump from 02:00 to 03:00 that night.
    const WallTime start = test::Local(2026, 3, 29, 1, 50);
    game.SetNow(start);
    Progress::SetEnergy(4);
    Progress::SetTime(FormatIsoDateTime(start));
    EXPECT_EQ(Progress::Time(), "2026-03-29T01:50:00+01:00");
    EnergyTimer& timer = game.Create<EnergyTimer>();
    // 01:50+01:00 is 00:50 UTC and 03:05+02:00 is 01:05 UTC, so 15 minutes have passed, though the
    // clock faces differ by 75. The 30-minute period has 15:00 left and no energy is due yet.
    game.SetNow(test::Local(2026, 3, 29, 3, 5));  // 15 minutes later
    game.Frames(2);
    EXPECT_EQ(Progress::Energy(), 4);
    EXPECT_EQ(timer.CurrentTimer(), "15:00");
}

}  // namespace
}  // namespace wr
