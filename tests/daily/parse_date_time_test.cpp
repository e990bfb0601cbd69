/*
 * Feeds ParseDateTime a table of texts and compares what it reads, written out again by
 * FormatDateTime, with the expected text or a refusal. A second test compares DateTime values
 * directly to catch fractions.
 */
#include "daily/parse_date_time.h"

#include <gtest/gtest.h>

namespace daily {
namespace {

TEST(ParseDateTime, ReadsTheWallClockDateAndTimeAndIgnoresTheRest) {
  struct Case {
    const char* text;
    const char* read;  // nullptr: refused
  };
  // Fields need their full digits and the date must open the text, but what stands between date
  // and time is free, as in ", at ". 29 February is read for 2020, a leap year, and refused for
  // 2021.
  const Case cases[] = {
      {"2021-03-04T09:05:07.123456+03:00", "2021-03-04 09:05:07"},
      {"2020-12-31T23:59:59.999+01:00", "2020-12-31 23:59:59"},  // the offset does not move the time
      {"2020-12-31T23:59:59-11:30", "2020-12-31 23:59:59"},
      {"2021-01-01T00:00:00Z", "2021-01-01 00:00:00"},
      {"2020-02-29 12:00:00", "2020-02-29 12:00:00"},
      {"2021-03-04, at 09:05:07", "2021-03-04 09:05:07"},
      {"", nullptr},
      {"2021-03-04", nullptr},
      {"2021-03-04T09:05", nullptr},
      {"2021-03-04T9:05:07", nullptr},
      {"09:05:07", nullptr},
      {" 2021-03-04T09:05:07", nullptr},
      {"2021-3-04T09:05:07", nullptr},
      {"2021-02-29T00:00:00", nullptr},
      {"2021-13-01T00:00:00", nullptr},
      {"2021-00-10T00:00:00", nullptr},
      {"2021-04-31T00:00:00", nullptr},
      {"2021-03-04T24:00:00", nullptr},
      {"2021-03-04T23:60:00", nullptr},
      {"2021-03-04T23:59:60", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> read = ParseDateTime(c.text);
    if (!c.read) {
      // The message is built only when the check fails, that is when read holds a value, so *read
      // is valid there.
      EXPECT_FALSE(read) << "'" << c.text << "' read as " << FormatDateTime(*read);
      continue;
    }
    ASSERT_TRUE(read) << "'" << c.text << "'";
    EXPECT_EQ(FormatDateTime(*read), c.read) << "'" << c.text << "'";
  }
}

TEST(ParseDateTime, KeepsWholeSecondsOnly) {
  // FormatDateTime shows no fractions, so only comparing the values can reveal a leftover .999.
  EXPECT_EQ(ParseDateTime("2020-12-31T23:59:59.999+01:00"), MakeDateTime(2020, 12, 31, 23, 59, 59));
}

}  // namespace
}  // namespace daily
