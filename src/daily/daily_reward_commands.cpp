/*
 * Registers a read-only console command that reports the calendar's saved progress straight from
 * the preference store, together with whether its panel is on screen.
 */
#include "daily/daily_reward_commands.h"

#include <nlohmann/json.hpp>

#include "data/daily_pref_key.h"
#include "data/data_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/pref_store.h"

namespace daily {

void RegisterDailyRewardCommands(engine::Console& console) {
  console.Register("daily", "daily", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(0, "daily");
    // The saved values are read rather than the live calendar component, so the command can answer
    // where no calendar has been built.
    engine::store::PrefStore& store = data::DataPool::Instance().Store();
    nlohmann::json out{{"SaveDay", store.GetInt(PrefKey::saveDay)},
                       {"DailyDay", store.GetInt(PrefKey::dailyDay)},
                       {"dailyState", store.GetText(PrefKey::dailyState)},
                       {"dailyRestart", store.GetInt(PrefKey::dailyRestart)},
                       {"endDay", store.GetInt(PrefKey::endDay)}};
    // Without a running engine, or when nothing is found at this path, `shown` comes out false.
    engine::GameObject* panel = engine::Engine::Exists() ? engine::Engine::Current().Scenes().Find("Canvas/DailyReward")
                                                         : nullptr;
    out["shown"] = panel && panel->ActiveInHierarchy();
    return out;
  });
}

}  // namespace daily
