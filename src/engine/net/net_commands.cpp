#include "engine/net/net_commands.h"

#include "engine/net/reachability.h"

namespace engine::net {

void RegisterNetCommands(Console& console) {
  console.Register("net", "net [online|offline]", [](const CommandArgs& a) {
    a.ExpectAtMost(1, "net [online|offline]");
    if (a.Count() == 1) {
      const std::string& state = a.Word(0, "online|offline");
      if (state == "online")
        ForceOnline(true);
      else if (state == "offline")
        ForceOnline(false);
      else
        throw CommandError("expected online or offline, got '" + state + "'");
    }
    return nlohmann::json{{"online", IsDeviceOnline()}};
  });
}

}  // namespace engine::net
