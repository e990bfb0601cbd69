// Asking the world-time service for the date, as the clock and the daily
// calendar both do: one request, its reply decoded and judged, and a call
// back with what it came to. A failed request logs "Eror: " and its error
// text; what else to say and do is the asker's.
//
//   StartRoutine(daily::AskWorldTime(*GetScene(), [this](const daily::WorldTimeAnswer& a) { ... }));
//
// Started as a routine of the asking component, it stops with that
// component, and the call back never comes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "daily/date_time.h"
#include "daily/time_data.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace daily {

struct WorldTimeAnswer {
  enum class Outcome {
    RequestFailed,       // no connection, time-out, an HTTP error status
    BadReply,            // a reply that is not a JSON object
    NoDateTime,          // a reply without a datetime
    UnreadableDateTime,  // a datetime that is no date and time
    NotBelieved,         // a date the clock does not believe (see trusted_reply_date.h)
    Believed,
  };
  Outcome outcome = Outcome::RequestFailed;
  // RequestFailed: the request's error; BadReply: what is wrong with the
  // reply; NotBelieved: why the date is not believed.
  std::string why;
  // The decoded reply, from NoDateTime on.
  std::optional<TimeData> timeData;
  // The reply's date and time, for NotBelieved and Believed.
  DateTime time{};
};

engine::Routine AskWorldTime(engine::Scene& scene, std::function<void(const WorldTimeAnswer&)> answered);

// A text from a reply, fit for one log line: quoted, at most 64 characters.
std::string QuotedReplyText(const std::string& text);

// The engine's real time now, 0 while no engine runs.
double RealTimeNow();

}  // namespace daily
