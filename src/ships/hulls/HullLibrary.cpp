/*
 * Reads the hull style and recipes, checks them, and turns them into shapes and pictures on
 * demand. Read has to come first: it empties the library, reports problems through the
 * ContentReader and files an entry for each recipe it could load. Find builds an entry's shape at
 * the first request and hands out the same one afterwards. DrawPicture maps a picture's id back to
 * its model's id and goes through Find, so it may build a shape too.
 */
#include "ships/hulls/HullLibrary.h"

#include "data/records/Catalogue.h"
#include "data/records/ContentReader.h"
#include "engine/render/MeshRaster.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {
namespace {

constexpr Engine::Vector2Int IconSize{384, 256};
constexpr Engine::Vector2Int SilhouetteSize{128, 128};
/// From ahead and above, with the bow to the right.
constexpr Engine::Vector3 IconView{32, -124, 0};
/// Turned so that a long hull fills the square's diagonal.
constexpr Engine::Vector3 SilhouetteView{90, -45, 0};

Engine::PerRun<HullLibrary> library;

/// Empty for an id that is no picture of a hull.
std::string ModelOfPicture(std::string_view id) {
    for (const std::string_view prefix : {HullLibrary::IconPrefix, HullLibrary::SilhouettePrefix}) {
        if (id.starts_with(prefix)) {
            return fmt::format("{}{}", HullLibrary::ModelPrefix, id.substr(prefix.size()));
        }
    }
    return {};
}

} // namespace

HullLibrary& HullLibrary::Get() {
    return *library;
}

void HullLibrary::Read(ContentReader& reader, const Catalogue& catalogue) {
    *this = {};
    if (!reader.Read("models/hull-style.json", _style)) {
        return;
    }
    // HullPlating looks paints up with at(), which throws for a missing key, so the style has to
    // give a finish for each value of the enum.
    for (const Base::EnumEntry& paint : NamesOf(HullPaint{})) {
        reader.Require(_style.Paints.contains(static_cast<HullPaint>(paint.Value)), paint.Name,
                       "is missing from Paints");
    }
    // RingOf mirrors the half profile, so two points make a ring of four corners, while one would
    // make a mere line.
    for (const auto& [name, half] : _style.Profiles) {
        reader.Require(half.size() >= 2, name, "needs two points or more");
    }
    for (const ShipDataHolder& holder : catalogue.ShipTemplates) {
        ReadRecipe(reader, holder.Data);
    }
    ReadRecipe(reader, catalogue.Fighter.Data);
}

std::shared_ptr<const HullShape> HullLibrary::Find(std::string_view modelId) {
    const auto found = _entries.find(modelId);
    if (found == _entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.Shape) {
        // The entry holds its own copy of the ship's data, so a late build does not need the
        // catalogue's records to be alive.
        entry.Shape = std::make_shared<const HullShape>(BuildHull(entry.Recipe, _style, *entry.Hull));
    }
    return entry.Shape;
}

bool HullLibrary::HasPicture(std::string_view id) const {
    return _entries.contains(ModelOfPicture(id));
}

std::optional<Engine::Picture> HullLibrary::DrawPicture(std::string_view id) {
    const auto shape = Find(ModelOfPicture(id));
    if (!shape) {
        return std::nullopt;
    }
    if (id.starts_with(IconPrefix)) {
        return Engine::MeshRaster::Portrait(*shape->Mesh, Engine::FromEuler(IconView), IconSize);
    }
    return Engine::MeshRaster::Silhouette(*shape->OutlineMesh, Engine::FromEuler(SilhouetteView), SilhouetteSize);
}

void HullLibrary::ReadRecipe(ContentReader& reader, const ShipData& hull) {
    reader.Concerning("catalogue/hulls.json");
    HullRecipe recipe;
    if (!reader.Require(hull.Model.starts_with(ModelPrefix), hull.Name, "there is no model \"{}\"", hull.Model) ||
        !reader.Read(fmt::format("models/hulls/{}.json", hull.Model.substr(ModelPrefix.size())), recipe)) {
        return;
    }
    // Small parts are left out of the coarse mesh, which gives the hull its collider.
    reader.Require(std::ranges::count(recipe.Bodies, false, &HullPart::Small) > 0, "Bodies",
                   "needs one that is not Small");
    reader.Require(!recipe.Nozzles.empty(), "Nozzles", "must not be empty");
    // The plating divides by this to count its panels.
    reader.Require(recipe.PanelSize > 0, "PanelSize", "must be above 0");
    for (const auto* parts : {&recipe.Bodies, &recipe.Wings}) {
        for (const HullPart& part : *parts) {
            CheckPart(reader, part);
        }
    }
    // Hulls that name the same model share one entry, and the last one read decides where its
    // sockets go.
    _entries[hull.Model] = {std::move(recipe), std::make_shared<const ShipData>(hull), nullptr};
}

// Two sections make one span, the least a loft can cover. Profiles and skins are looked up with
// at() during the build, so unknown names have to be caught here.
void HullLibrary::CheckPart(ContentReader& reader, const HullPart& part) const {
    reader.Require(part.Sections.size() >= 2, part.Name, "needs two sections or more");
    reader.Require(_style.Profiles.contains(part.Profile), part.Name, "there is no profile \"{}\"", part.Profile);
    for (const HullSection& section : part.Sections) {
        reader.Require(_style.Skins.contains(section.Skin), part.Name, "there is no skin \"{}\"", section.Skin);
    }
}

} // namespace Quorvex
