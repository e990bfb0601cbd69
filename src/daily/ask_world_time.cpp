/*
 * Sends one world-time request, waits for it frame by frame as a routine, and sorts the reply into
 * a single outcome for the caller. Judge does the sorting without side effects; logging and the
 * call back follow it.
 */
#include "daily/ask_world_time.h"

#include <nlohmann/json.hpp>

#include "daily/parse_date_time.h"
#include "daily/trusted_reply_date.h"
#include "daily/world_time_request.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace daily {
namespace {

// Checks run from the earliest possible failure to the last, and each returns at once. The first
// branch sets no outcome because RequestFailed is the default. Data and time are filled in before
// the later checks, so a refused reply can still be quoted.
WorldTimeAnswer Judge(const WorldTimeReply& reply) {
  using Outcome = WorldTimeAnswer::Outcome;
  WorldTimeAnswer answer;
  if (!reply.requestError.empty()) {
    answer.why = reply.requestError;
    return answer;
  }
  if (!reply.timeData) {
    answer.outcome = Outcome::BadReply;
    answer.why = reply.replyError;
    return answer;
  }
  answer.timeData = reply.timeData;
  if (reply.timeData->datetime.empty()) {
    answer.outcome = Outcome::NoDateTime;
    return answer;
  }
  std::optional<DateTime> time = ParseDateTime(reply.timeData->datetime);
  if (!time) {
    answer.outcome = Outcome::UnreadableDateTime;
    return answer;
  }
  answer.time = *time;
  if (std::optional<std::string> why = BelieveReplyDate(*time, RealTimeNow())) {
    answer.outcome = Outcome::NotBelieved;
    answer.why = *why;
    return answer;
  }
  answer.outcome = Outcome::Believed;
  return answer;
}

}  // namespace

engine::Routine AskWorldTime(engine::Scene& scene, std::function<void(const WorldTimeAnswer&)> answered) {
  // The request lives in the coroutine's frame, so the reference held by the wait condition stays
  // valid across the suspension.
  WorldTimeRequest request(scene);
  engine::WaitUntil replied{[&request] { return request.Done(); }};
  co_await replied;
  WorldTimeAnswer answer = Judge(request.Reply());
  if (answer.outcome == WorldTimeAnswer::Outcome::RequestFailed) engine::Log::Error("Eror: {}", answer.why);
  answered(answer);
}

// The cut counts bytes and may split a UTF-8 character; the replace handler then substitutes it
// where the default would throw. Dumping as JSON adds the quotes and escapes line breaks.
std::string QuotedReplyText(const std::string& text) {
  constexpr size_t kShown = 64;
  std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
  return nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double RealTimeNow() { return engine::Engine::Exists() ? engine::time::RealTime() : 0; }

}  // namespace daily
