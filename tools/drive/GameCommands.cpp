#include "engine/scene/PerRun.h"
#include "platform/Preferences.h"
#include "tools/drive/CommandTable.h"

namespace Quorvex::Drive {
namespace {

void SetPreference(const Call& call) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(call.Text(0), call.Text(1));
    preferences.Save();
}

} // namespace

void AddGameCommands(CommandTable& table) {
    table.Add("preference KEY TEXT", "stores a text among the player's preferences", SetPreference);
}

} // namespace Quorvex::Drive
