/*
 * Keeps one process-wide record of the latest believed reply and the real time it was read at.
 * BelieveReplyDate replaces the record when a reply passes and leaves it untouched when it refuses
 * one. BelievedTimeAt projects the record forward without changing it.
 */
#include "daily/trusted_reply_date.h"

#include <algorithm>

namespace daily {
namespace {

struct Believed {
  DateTime time;
  double realTime = 0;  // when it was read
};

std::optional<Believed>& Last() {
  static std::optional<Believed> last;
  return last;
}

}  // namespace

std::optional<std::string> BelieveReplyDate(DateTime replyTime, double realTime) {
  static const DateTime kEarliest = MakeDateTime(2020, 1, 1);
  static const DateTime kLatest = MakeDateTime(2101, 1, 1);
  if (replyTime < kEarliest) return "it is dated before 2020";
  if (replyTime >= kLatest) return "it is dated after 2100";
  std::optional<Believed>& last = Last();
  // An equal time passes, so the same reply can be believed twice.
  if (last && replyTime < last->time)
    return "it is earlier than the reply read before (" + FormatDateTime(last->time) + ")";
  last = Believed{replyTime, realTime};
  return std::nullopt;
}

std::optional<DateTime> BelievedTimeAt(double realTime) {
  const std::optional<Believed>& last = Last();
  if (!last) return std::nullopt;
  // Real time counts in seconds: a 12:00:00 reply read at 10.0 gives 12:01:00.5 at 70.5. The max
  // stops a smaller `realTime` from moving the result back.
  std::chrono::duration<double> elapsed(std::max(0.0, realTime - last->realTime));
  return last->time + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
}

void ForgetBelievedReplies() { Last().reset(); }

}  // namespace daily
