/*
 * Runs a clock as a base time plus the engine's real time elapsed since that base was set.
 * OnCreated starts it on device time and registers it, OnStarted sends the request, and TakeAnswer
 * later moves the base or marks the visit as having no service time. The registered clock is a
 * plain pointer, which the clock itself clears when it goes away.
 */
#include "daily/world_time.h"

#include <nlohmann/json.hpp>

#include "daily/ask_world_time.h"
#include "daily/parse_date_time.h"
#include "daily/trusted_reply_date.h"
#include "daily/world_time_endpoint.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace daily {
namespace {

WorldTime* gInstance = nullptr;

}  // namespace

WorldTime::WorldTime() : ApiUrl(WorldTimeApiUrl()) { SetCurrentDateTime(DeviceNow()); }

// Cleared here as well as in OnDestroyed, and only by the registered clock, so a second clock
// going away does not unregister the first.
WorldTime::~WorldTime() {
  if (gInstance == this) gInstance = nullptr;
}

WorldTime* WorldTime::Instance() { return gInstance; }

void WorldTime::Singleton() {
  if (!gInstance) gInstance = this;
}

void WorldTime::OnCreated() {
  SetCurrentDateTime(DeviceNow());
  IstimeLoaded = false;
  Singleton();
}

void WorldTime::OnStarted() { GetRealDateTimeFromApi(); }

void WorldTime::OnDestroyed() {
  if (gInstance == this) gInstance = nullptr;
}

std::optional<DateTime> WorldTime::ParseDateTime(std::string_view datetime) { return daily::ParseDateTime(datetime); }

// Both values must change together, as GetCurrentDateTime adds the time since setAtRealTime_ to
// this base: 12:00:00 set at 5.0 reads 12:00:30 at 35.0.
void WorldTime::SetCurrentDateTime(DateTime dateTime) {
  _currentDateTime = dateTime;
  setAtRealTime_ = RealTimeNow();
}

DateTime WorldTime::GetCurrentDateTime() const {
  std::chrono::duration<double> elapsed(RealTimeNow() - setAtRealTime_);
  return _currentDateTime + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
}

void WorldTime::GetRealDateTimeFromApi() {
  engine::Scene* scene = GetScene();
  if (!scene) return;
  // The callback holds a bare `this`, so it may run only while this clock exists.
  StartRoutine(AskWorldTime(*scene, [this](const WorldTimeAnswer& answer) { TakeAnswer(answer); }));
}

void WorldTime::TakeAnswer(const WorldTimeAnswer& answer) {
  using Outcome = WorldTimeAnswer::Outcome;
  // A case that breaks goes on to set NoTime at the end; one that returns skips it.
  switch (answer.outcome) {
    case Outcome::RequestFailed:
      break;
    case Outcome::BadReply:
      engine::Log::Error("World time: {}; the clock stays on device time", answer.why);
      break;
    case Outcome::NoDateTime:
      engine::Log::Error("World time: the reply has no datetime; the clock stays on device time");
      break;
    case Outcome::UnreadableDateTime:
      engine::Log::Error("World time: the reply's datetime {} holds no readable date and time; the clock stays on "
                         "device time",
                         QuotedReplyText(answer.timeData->datetime));
      break;
    case Outcome::NotBelieved:
      engine::Log::Error("World time: the reply's datetime {} is ignored: {}; the clock keeps its last trusted time",
                         QuotedReplyText(answer.timeData->datetime), answer.why);
      // The believed time may stem from an earlier clock of this run while this one still shows
      // device time, so the base is set again from that record.
      if (std::optional<DateTime> trusted = BelievedTimeAt(RealTimeNow())) {
        SetCurrentDateTime(*trusted);
        IstimeLoaded = true;
      }
      return;
    case Outcome::Believed:
      SetCurrentDateTime(answer.time);
      IstimeLoaded = true;
      engine::Log::Info("Success.");
      return;
  }
  NoTime = true;
}

void WorldTime::Describe(nlohmann::json& out) const {
  out["worldTimeLoaded"] = IstimeLoaded;
  out["worldTime"] = FormatDateTime(GetCurrentDateTime());
}

}  // namespace daily
