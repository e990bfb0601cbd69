/*
 * Registers two console commands that answer in JSON, one from a single stored key and one from
 * the whole pool; either builds the pool if it does not exist yet.
 */
#include "data/data_commands.h"

#include "data/data_pool.h"
#include "data/data_pool_json.h"

namespace data {

void RegisterDataCommands(engine::Console& console) {
  console.Register("pref", "pref KEY", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(1, "pref KEY");
    const std::string& key = a.Word(0, "KEY");
    // The launch builds the pool first; a script may ask before that.
    engine::store::PrefStore& store = DataPool::Instance().Store();
    std::optional<engine::store::PrefValue> value = store.Get(key);
    // The value starts as null and stays so when the store returns nothing for the key, so the
    // answer has the same three fields either way.
    nlohmann::json answer{{"key", key}, {"kind", engine::store::KindName(store.KindOf(key))}, {"value", nullptr}};
    if (value) {
      if (const int32_t* i = std::get_if<int32_t>(&*value))
        answer["value"] = *i;
      else if (const float* f = std::get_if<float>(&*value))
        answer["value"] = FloatJson(*f);
      else
        answer["value"] = std::get<std::string>(*value);
    }
    return answer;
  });
  console.Register("pool", "pool", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(0, "pool");
    return nlohmann::json{{"pool", DescribeDataPool(DataPool::Instance())}};
  });
}

}  // namespace data
