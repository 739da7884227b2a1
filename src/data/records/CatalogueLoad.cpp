/*
 * Builds a Catalogue from a content folder, or returns the faults found on the way. The entry
 * types extend the catalogue's records with what the files nest inside them, and are cut back to
 * plain records once read. Load reads rules, tables, hulls and components in turn through one
 * ContentReader, which gathers their faults, so one answer can cover several files.
 */
#include "data/records/Catalogue.h"
#include "data/records/CatalogueCheck.h"
#include "data/records/ContentReader.h"

// The files hold less than the records do: what follows from an entry's place in its file is filled in here.
namespace Quorvex {
namespace {

/// A slot has no member for a component, so templates never carry any.
struct SlotEntry : ShipData::ShipFieldData {
    void Fields(Base::JsonFields& fields) {
        fields("FieldTypes", FieldTypes, Base::Required);
        JSON_MEMBERS(fields, LocalPosition, LocalRotation, UI_FieldOffset);
    }
};

struct HullEntry : ShipData {
    std::vector<SlotEntry> Slots;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, ID, TemplateID, SizeClass, SizeName, Name, RigidbodyMass, Width, Height, MovementTactic,
                     Model, ModelScale, ModelLocalPosition, ModelLocalRotation, ModelBounds, ModelCameraDistance,
                     ModelZoomFactor, ModelSizeFactor, Icon, IconSilouette, UIFieldSize);
        fields("Fields", Slots);
        fields.Ignore("Silhouette");
    }

    // The reading method Fields hides the base record's list of the same name, so slots are read
    // into Slots and copied to that list here. Both copies keep only the base part of each entry.
    ShipDataHolder ToHolder() const {
        ShipDataHolder holder{*this};
        holder.Data.Fields.assign(Slots.begin(), Slots.end());
        return holder;
    }
};

struct HullsFile {
    std::vector<HullEntry> ShipTemplates;
    HullEntry Fighter;

    JSON_FIELDS(ShipTemplates, Fighter)
};

struct ComponentEntry : ShipComponentData {
    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, ID, Name, ComponentLevel, Description, Icon, ComponentPrefab, Tier, Level, Tags,
                     UseableByBots, RequiresAllToUnlock, SupportComponent, DebugFlag);
        // Read as plain JSON, since a map would lose the order of the statistics.
        Base::Json stats;
        fields("StatValues", stats, Base::Required);
        for (const auto& [name, value] : stats.Members()) {
            const std::optional<Stats> stat = Base::ParseEnum<Stats>(name);
            // Refuses an unknown name as well as a known one whose value is no number. The line
            // after this block dereferences stat, so it relies on this call not returning.
            if (!stat || !value.IsNumber()) {
                Base::RefuseJson(fmt::format("\"{}\" is not a statistic with a number", name));
            }
            StatValues.push_back({*stat, value.AsFloat()});
        }
    }
};

struct CategoryEntry : ResearchCateroryData {
    std::vector<ComponentEntry> Components;

    JSON_FIELDS(ID, Name, Icon, FieldType, Components)
};

// Holds a reference, so reading writes straight into the catalogue, which must outlive this
// record.
struct RulesFile {
    Catalogue& Target;

    void Fields(Base::JsonFields& fields) {
        fields("FleetGridWidth", Target.FleetGridWidth);
        fields("FleetGridHeight", Target.FleetGridHeight);
        fields("ShipSpeedFactor", Target.ShipSpeedFactor);
        fields("RangeValues", Target.RangeValues);
        fields("StatDatas", Target.StatDatas);
    }
};

void ReadHulls(ContentReader& content, Catalogue& catalogue) {
    HullsFile file;
    content.Read(CatalogueFile::Hulls, file);
    for (const HullEntry& hull : file.ShipTemplates) {
        catalogue.ShipTemplates.push_back(hull.ToHolder());
    }
    catalogue.Fighter = file.Fighter.ToHolder();
}

/// Each component leads to those of the next level in its category.
void LinkResearchTrees(std::vector<ShipComponentData>& components) {
    // Levels 1, 2, 2 and 4 in one category link the first component to both of level 2, and
    // nothing to level 4. The links are addresses of the vector's elements: adding components
    // afterwards could leave them dangling, and a copied vector's links would still point into the
    // source.
    for (ShipComponentData& earlier : components) {
        for (ShipComponentData& later : components) {
            if (later.CateogyID == earlier.CateogyID && later.Level - 1 == earlier.Level) {
                earlier.Unlocks.push_back(&later);
                later.Requires.push_back(&earlier);
            }
        }
    }
}

void ReadComponents(ContentReader& content, Catalogue& catalogue) {
    std::vector<CategoryEntry> categories;
    content.Read(CatalogueFile::Components, categories);
    for (CategoryEntry& category : categories) {
        // Taken before the loop below moves the components away; 0 marks a category without any.
        category.FirstObjectID = category.Components.empty() ? 0 : category.Components.front().ID;
        catalogue.ResearchCaterories.push_back(category);
        for (ComponentEntry& component : category.Components) {
            component.CateogyID = category.ID;
            component.CategoryName = category.Name;
            component.FieldType = category.FieldType;
            catalogue.ShipComponents.push_back(std::move(component));
        }
    }
    // Runs only once every category's components are in, since growing the vector may move its
    // elements.
    LinkResearchTrees(catalogue.ShipComponents);
}

} // namespace

Base::Result<Catalogue> Catalogue::Load(const std::string& contentFolder) {
    ContentReader content(contentFolder);
    Catalogue catalogue;
    RulesFile rules{catalogue};
    content.Read(CatalogueFile::Rules, rules);
    content.Read(CatalogueFile::Tables, catalogue.Tables);
    ReadHulls(content, catalogue);
    ReadComponents(content, catalogue);
    // The checks run only on files that were read without fault. They get the same reader, so Ok
    // is asked again afterwards to catch what they report.
    if (content.Ok()) {
        CheckCatalogue(catalogue, content);
    }
    if (!content.Ok()) {
        return content.Outcome().GetError();
    }
    return catalogue;
}

} // namespace Quorvex
