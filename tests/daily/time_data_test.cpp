/*
 * Checks the two steps that turn a world-time reply into usable values. DecodeTimeData takes the
 * JSON body to a struct of texts or gives an error message, and ParseDayOfYear takes one such text
 * to a number or to nothing.
 */
#include "daily/time_data.h"

#include <gtest/gtest.h>

namespace daily {
namespace {

TEST(DecodeTimeData, KeepsEveryFieldAsTextAndLeavesMissingOnesEmpty) {
  std::string error;
  // Numbers and booleans must come out as their JSON spelling, 366 as "366" and false as "false".
  // A null (dst_from) and an absent key (dst_until, week_number) both become empty, and the
  // unknown key "extra" does no harm.
  std::optional<TimeData> d = DecodeTimeData(
      R"({"abbreviation":"CET","client_ip":"10.0.0.7","datetime":"2020-12-31T23:59:59.999+01:00",)"
      R"("day_of_week":4,"day_of_year":366,"dst":false,"dst_from":null,"raw_offset":3600,)"
      R"("timezone":"Europe/Somewhere","unixtime":1609455599,"utc_offset":"+01:00","extra":[1]})",
      error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->datetime, "2020-12-31T23:59:59.999+01:00");
  EXPECT_EQ(d->abbreviation, "CET");
  EXPECT_EQ(d->client_ip, "10.0.0.7");
  EXPECT_EQ(d->day_of_week, "4");
  EXPECT_EQ(d->day_of_year, "366");
  EXPECT_EQ(d->dst, "false");
  EXPECT_EQ(d->dst_from, "");
  EXPECT_EQ(d->raw_offset, "3600");
  EXPECT_EQ(d->unixtime, "1609455599");
  EXPECT_EQ(d->utc_offset, "+01:00");
  EXPECT_EQ(d->dst_until, "");
  EXPECT_EQ(d->week_number, "");
}

// A body cut off before its closing brace is no JSON, while an array or a bare string is valid
// JSON of the wrong kind and gets the other message.
TEST(DecodeTimeData, RefusesBodiesThatAreNoJsonObject) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "the reply is not JSON"},
      {"<html>Bad gateway</html>", "the reply is not JSON"},
      {R"({"datetime": "2020-12-31T23:59:59")", "the reply is not JSON"},
      {R"(["2020-12-31T23:59:59"])", "the reply is not a JSON object"},
      {R"("2020-12-31T23:59:59")", "the reply is not a JSON object"},
  };
  for (auto [body, expected] : cases) {
    // Fresh for each body, so a message left from the case before cannot pass.
    std::string error;
    EXPECT_FALSE(DecodeTimeData(body, error)) << body;
    EXPECT_EQ(error, expected) << body;
  }
}

// Both ends, 1 and 366, are accepted and their neighbours 0 and 367 refused. Signs, spaces, a
// decimal point, trailing letters and quotes are refused even around a valid number.
TEST(ParseDayOfYear, AcceptsOnlyADayNumberOfTheYear) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 1},           {"366", 366},        {"45", 45},          {"0", std::nullopt},
      {"367", std::nullopt}, {"", std::nullopt}, {"-5", std::nullopt}, {"+5", std::nullopt},
      {" 5", std::nullopt},  {"5.0", std::nullopt}, {"12a", std::nullopt}, {"\"5\"", std::nullopt},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(ParseDayOfYear(text), expected) << "'" << text << "'";
}

}  // namespace
}  // namespace daily
