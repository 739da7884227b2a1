/*
 * Loads the component templates at start: each entry is matched to its class, read strictly, and
 * added to the assets under its full id. A faulty entry is reported and left out, and the rest
 * still load.
 */
#include "ships/components/ComponentTemplates.h"

#include "base/Files.h"
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "ships/components/ComponentCheck.h"

namespace Quorvex {

void ComponentTemplates::Register(ContentReader& content) {
    const std::string folder = "templates/components/";
    const std::map<std::string, Reader> classes = Classes();
    std::set<std::string> ids;
    for (const std::string& file : Base::Files::List(content.Folder() + "/" + folder, ".json")) {
        Base::Json entries;
        content.Read(folder + file, entries);
        for (const auto& [id, entry] : entries.Members()) {
            content.Require(ids.insert(id).second, id, "is defined twice");
            const auto reader = classes.find(entry["Class"].AsString());
            if (!content.Require(reader != classes.end(), id, "there is no class named {}", entry["Class"].Dump())) {
                continue;
            }
            // The prefab's name is what follows the last slash: "Components/NaniteHull" gives
            // "NaniteHull". Without a slash, npos + 1 wraps to 0 and the whole id is kept.
            const Base::Result<Prefab> prefab = reader->second(id.substr(id.rfind('/') + 1), entry);
            if (content.Require(prefab.Ok(), id, "{}", prefab.Message())) {
                Engine::Assets::Get().Add(id, *prefab);
            }
        }
    }
    // Deferred, because the check needs the catalogue's content as well.
    GameDataManager::AddContentLoader(CheckComponentTemplates);
}

Base::Result<> ComponentTemplates::ReadValues(const Base::Json& entry, ShipComponent& values) {
    return Base::ReadJsonInto(entry, values, Base::StrictJson);
}

} // namespace Quorvex
