#include "daily/world_time.h"

#include <nlohmann/json.hpp>

#include "daily/parse_date_time.h"
#include "daily/trusted_reply_date.h"
#include "daily/world_time_endpoint.h"
#include "daily/world_time_request.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace daily {
namespace {

WorldTime* gInstance = nullptr;

double RealTimeNow() { return engine::Engine::Exists() ? engine::time::RealTime() : 0; }

// A text from the reply, fit for one log line.
std::string Quoted(const std::string& text) {
  constexpr size_t kShown = 64;
  std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
  return nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

WorldTime::WorldTime() : ApiUrl(WorldTimeApiUrl()) { SetCurrentDateTime(DeviceNow()); }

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

void WorldTime::OnStarted() { StartRoutine(GetRealDateTimeFromApi()); }

void WorldTime::OnDestroyed() {
  if (gInstance == this) gInstance = nullptr;
}

std::optional<DateTime> WorldTime::ParseDateTime(std::string_view datetime) { return daily::ParseDateTime(datetime); }

void WorldTime::SetCurrentDateTime(DateTime dateTime) {
  _currentDateTime = dateTime;
  setAtRealTime_ = RealTimeNow();
}

DateTime WorldTime::GetCurrentDateTime() const {
  std::chrono::duration<double> elapsed(RealTimeNow() - setAtRealTime_);
  return _currentDateTime + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
}

engine::Routine WorldTime::GetRealDateTimeFromApi() {
  engine::Scene* scene = GetScene();
  if (!scene) co_return;
  WorldTimeRequest request(*scene);
  engine::WaitUntil replied{[&request] { return request.Done(); }};
  co_await replied;

  WorldTimeReply reply = request.Reply();
  if (!reply.requestError.empty()) {
    engine::Log::Error("Eror: {}", reply.requestError);
    NoTime = true;
    co_return;
  }
  if (!reply.timeData) {
    engine::Log::Error("World time: {}; the clock stays on device time", reply.replyError);
    NoTime = true;
    co_return;
  }
  if (reply.timeData->datetime.empty()) {
    engine::Log::Error("World time: the reply has no datetime; the clock stays on device time");
    NoTime = true;
    co_return;
  }
  std::optional<DateTime> serviceTime = ParseDateTime(reply.timeData->datetime);
  if (!serviceTime) {
    engine::Log::Error("World time: the reply's datetime {} holds no readable date and time; the clock stays on "
                       "device time",
                       Quoted(reply.timeData->datetime));
    NoTime = true;
    co_return;
  }
  if (std::optional<std::string> why = BelieveReplyDate(*serviceTime, RealTimeNow())) {
    engine::Log::Error("World time: the reply's datetime {} is ignored: {}; the clock keeps its last trusted time",
                       Quoted(reply.timeData->datetime), *why);
    if (std::optional<DateTime> trusted = BelievedTimeAt(RealTimeNow())) {
      SetCurrentDateTime(*trusted);
      IstimeLoaded = true;
    }
    co_return;
  }
  SetCurrentDateTime(*serviceTime);
  IstimeLoaded = true;
  engine::Log::Info("Success.");
}

void WorldTime::Describe(nlohmann::json& out) const {
  out["worldTimeLoaded"] = IstimeLoaded;
  out["worldTime"] = FormatDateTime(GetCurrentDateTime());
}

}  // namespace daily
