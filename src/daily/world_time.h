// The menu scene's world clock. When it starts it asks the world-time
// service for the date and time once; from then on it tells that answer
// advanced by the real time elapsed since it arrived. Until an answer has
// arrived, and for good if none can be had, it runs on the device's clock.
//
// Put it on an object of the menu scene. The live clock is reached through
// WorldTime::Instance(); screens that need the service's time wait until
// IstimeLoaded is true and then read GetCurrentDateTime().
#pragma once

#include <string>
#include <string_view>

#include <optional>

#include "daily/date_time.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace daily {

struct WorldTimeAnswer;

class WorldTime : public engine::Component {
 public:
  // Takes the endpoint in use (WorldTimeApiUrl()) and the device time now.
  WorldTime();
  ~WorldTime() override;

  // The clock of the current menu scene; nullptr when there is none.
  static WorldTime* Instance();

  // The request URL of this clock.
  const std::string ApiUrl;
  // True once a reply has been read.
  bool IstimeLoaded = false;
  // True once the request ended without a usable reply: the clock runs on
  // the device's time for this visit.
  bool NoTime = false;

  // The time the clock was last set to, advanced by the engine's real time
  // (which runs on while the game is paused) elapsed since then.
  DateTime GetCurrentDateTime() const;

  static std::optional<DateTime> ParseDateTime(std::string_view datetime);

  // Registers this clock as Instance() unless a live one is registered.
  void Singleton();
  // The one request of this clock: logs "Eror: " and the error text when it
  // fails, "Success." when the clock is set from the reply.
  void GetRealDateTimeFromApi();

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void SetCurrentDateTime(DateTime dateTime);
  void TakeAnswer(const WorldTimeAnswer& answer);

  DateTime _currentDateTime;
  double setAtRealTime_ = 0;  // the engine's real time when _currentDateTime was set
};

}  // namespace daily
