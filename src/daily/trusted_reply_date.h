// Which world-time replies the clock believes. A reply dated before 2020 or
// after 2100, or earlier than the last reply believed in this run, is not
// believed: the clock keeps the time it had, and nothing that pays by the
// date (the daily calendar, the driver job) counts it.
#pragma once

#include <optional>
#include <string>

#include "daily/date_time.h"

namespace daily {

// Nullopt when a reply dated `replyTime`, read at the engine's real time
// `realTime`, is believed (it becomes the last believed one); otherwise why
// it is not.
std::optional<std::string> BelieveReplyDate(DateTime replyTime, double realTime);

// The last believed reply's time advanced to the real time `realTime`;
// nullopt before any reply was believed in this run.
std::optional<DateTime> BelievedTimeAt(double realTime);

// Forgets the last believed reply (a new game run; tests).
void ForgetBelievedReplies();

}  // namespace daily
