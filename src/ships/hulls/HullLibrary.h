#pragma once

#include "engine/render/Picture.h"
#include "ships/hulls/HullBuilder.h"

namespace Quorvex {

class Catalogue;
class ContentReader;

/// The recipes of content/models/hulls, and the shapes made from them. A shape is built when first asked for, and kept.
class HullLibrary {
public:
    /// A recipe's file name stands behind each of these in an asset id.
    static constexpr std::string_view ModelPrefix = "Hulls/";
    static constexpr std::string_view IconPrefix = "HullIcons/";
    static constexpr std::string_view SilhouettePrefix = "HullSilhouettes/";

    /// The run's own, which is filled with the rest of the content.
    static HullLibrary& Get();

    /// Reads and checks the style, and the recipe that each hull names as its `Model`.
    void Read(ContentReader& reader, const Catalogue& catalogue);

    /// For a model id such as "Hulls/Kestrel"; null if there is none.
    std::shared_ptr<const HullShape> Find(std::string_view modelId);
    /// Whether this is the id of a hull's icon or silhouette.
    bool HasPicture(std::string_view id) const;
    /// An icon is a three-quarter view, 3 wide to 2 high; a silhouette is square, white and seen from above.
    std::optional<Engine::Picture> DrawPicture(std::string_view id);

private:
    struct Entry {
        HullRecipe Recipe;
        std::shared_ptr<const ShipData> Hull;
        std::shared_ptr<const HullShape> Shape;
    };

    void ReadRecipe(ContentReader& reader, const ShipData& hull);
    void CheckPart(ContentReader& reader, const HullPart& part) const;

    HullStyle _style;
    /// By model id.
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Quorvex
