/*
 * Exposes the live clock on the console and carries out the start-up steps of world time. The
 * `worldtime` command looks the clock up each time it runs, because the registered clock can
 * change or be gone. SetUpWorldTime is where the other commands are registered too.
 */
#include "daily/world_time_commands.h"

#include "daily/daily_reward_commands.h"
#include "daily/trusted_reply_date.h"
#include "daily/world_time.h"
#include "daily/world_time_settings.h"
#include "engine/net/net_commands.h"

namespace daily {

void RegisterWorldTimeCommands(engine::Console& console) {
  console.Register("worldtime", "worldtime", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(0, "worldtime");
    WorldTime* clock = WorldTime::Instance();
    if (!clock) throw engine::CommandError("no world clock in this scene");
    return nlohmann::json{{"loaded", clock->IstimeLoaded}, {"worldTime", FormatDateTime(clock->GetCurrentDateTime())}};
  });
}

void SetUpWorldTime(engine::Console& console, const std::filesystem::path& dataDir) {
  // A new run believes any reply in range again.
  ForgetBelievedReplies();
  // Has to come before a clock is built: its ApiUrl is a copy taken in the constructor and does
  // not follow later endpoint changes.
  ApplyWorldTimeSettings(dataDir);
  RegisterWorldTimeCommands(console);
  RegisterDailyRewardCommands(console);
  engine::net::RegisterNetCommands(console);
}

}  // namespace daily
