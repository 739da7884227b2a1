#pragma once

#include "engine/scene/Template.h"
#include "ships/components/ShipComponent.h"

#include <map>

namespace Quorvex {

class ContentReader;

/// Turns the entries of content/templates/components/ into the assets that `ComponentPrefab` ids name. An entry gives
/// its "Class" and the values that this class lists in `Fields`:
///
///     "Components/NaniteHull": {"Class": "NaniteHullComponent", "OverTime": 1}
class ComponentTemplates {
public:
    /// Reads every file, and adds a `Template<ShipComponent>` for each entry to the run's assets.
    static void Register(ContentReader& content);

private:
    using Prefab = Engine::Template<ShipComponent>;
    using Reader = Base::Result<Prefab> (*)(const std::string& name, const Base::Json& entry);

    /// Every class that an entry may name: in ComponentClasses.cpp.
    static std::map<std::string, Reader> Classes();

    template <class T>
    static Base::Result<Prefab> Read(const std::string& name, const Base::Json& entry) {
        const auto values = std::make_shared<T>();
        if (const Base::Result<> read = ReadValues(entry, *values); !read) {
            return read.GetError();
        }
        return Prefab(name, [values](Engine::Object& object) -> ShipComponent& {
            ShipComponent& component = object.Add<T>(*values);
            component.BuildParts();
            return component;
        });
    }

    static Base::Result<> ReadValues(const Base::Json& entry, ShipComponent& values);
};

} // namespace Quorvex
