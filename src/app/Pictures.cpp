/*
 * Turns picture ids into sprites and checks the ids that the catalogue uses. LoadPicture and
 * Exists go through the same sources in the same order: the icon font, the hull library, then a
 * file. A change to one therefore needs the same change in the other, or the check no longer
 * foretells what loading finds.
 */
#include "app/Pictures.h"

#include "app/Wiring.h"
#include "base/Files.h"
#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "engine/render/Texture.h"
#include "ships/hulls/HullLibrary.h"

namespace Quorvex {
namespace {

using Engine::Sprite;

constexpr std::string_view Glyphs = "Glyphs/";
constexpr std::string_view Flags = "Flags/";

/// Empty when there is none. An id may come from another player's record, so it cannot climb out of its folder.
std::filesystem::path FileOf(const std::string& id) {
    if (id.starts_with('/') || id.find('.') != std::string::npos) {
        return {};
    }
    // "Flags/xy" becomes flags/xy.png in the share folder, while "Medals/Gold" becomes
    // pictures/Medals/Gold.svg in the content folder.
    const auto file = id.starts_with(Flags) ? Base::Files::ShareFolder() / "flags" / (id.substr(Flags.size()) + ".png")
                                            : ContentFolder() / "pictures" / (id + ".svg");
    return Base::Files::Exists(file) ? file : std::filesystem::path();
}

bool Exists(const std::string& id) {
    // A glyph id is settled here and does not fall through to the files: "Glyphs/flag" exists
    // exactly when the icon font has "flag".
    if (id.starts_with(Glyphs)) {
        return Sprite::FromIcon(id.substr(Glyphs.size())) != nullptr;
    }
    return HullLibrary::Get().HasPicture(id) || !FileOf(id).empty();
}

} // namespace

Engine::SpritePtr LoadPicture(const std::string& id) {
    if (id.starts_with(Glyphs)) {
        return Sprite::FromIcon(id.substr(Glyphs.size()));
    }
    // The hull library is asked before the disk, so an id that it can draw wins over a file of the
    // same name. An empty result means that the id is left to the files.
    if (std::optional<Engine::Picture> picture = HullLibrary::Get().DrawPicture(id)) {
        return Sprite::FromTexture(std::make_shared<Engine::Texture>(*std::move(picture)));
    }
    const std::filesystem::path file = FileOf(id);
    return file.empty() ? nullptr : Sprite::FromTexture(Engine::Texture::Load(file));
}

void CheckPictures(ContentReader& reader, const GameContent& content) {
    // Reports each id that resolves to nothing under the given entry. The file it is reported for
    // is the one last named to Concerning, so that call has to come before its checks.
    const auto check = [&](std::string_view entry, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            reader.Require(Exists(id), entry, "there is no picture \"{}\"", id);
        }
    };
    reader.Concerning("catalogue/hulls.json");
    for (const ShipDataHolder& holder : content.ShipTemplates) {
        check(holder.Data.Name, {holder.Data.Icon, holder.Data.IconSilouette});
    }
    // The fighter is held apart from the ship templates, so the loop above does not reach it.
    check(content.Fighter.Data.Name, {content.Fighter.Data.Icon, content.Fighter.Data.IconSilouette});

    reader.Concerning("catalogue/components.json");
    for (const ResearchCateroryData& category : content.ResearchCaterories) {
        check(category.Name, {category.Icon});
    }
    for (const ShipComponentData& component : content.ShipComponents) {
        check(component.Name, {component.Icon});
    }

    reader.Concerning("catalogue/rules.json");
    for (const StatData& stat : content.StatDatas) {
        check(stat.Name, {stat.Icon});
    }

    reader.Concerning("catalogue/assets.json");
    // These pictures belong to no named record, so a fixed label stands in as the entry.
    check("Currencies", {content.CoinImage, content.CrystalImage, content.SkipAdsImage, content.EnergyImage,
                         content.ExperienceImage});
    check("Medals", {content.GoldMedal, content.SilverMedal, content.BronzeMedal});
    check("CrystalTierImages", content.CrystalTierImages);
    check("CoinTierImages", content.CoinTierImages);
    check("DailyLoginRewardIcons", content.DailyLoginRewardIcons);
    for (const AvatarData& avatar : content.Avatars) {
        check(avatar.AvatarID, {avatar.Sprite});
    }
}

} // namespace Quorvex
