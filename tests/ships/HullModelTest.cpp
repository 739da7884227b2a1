/*
 * Checks the hull shapes that HullLibrary makes from recipe files against the ship records: size,
 * slots on deck, triangle counts and distinct outlines. The first two tests use the shared library
 * with the catalogue of the started managers. The last spoils a copy of the recipes and reads it
 * into a library of its own, so the shared one stays as it was.
 */
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "ships/hulls/HullLibrary.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::HasSubstr;

class HullModelTest : public GameTest {
protected:
    // Content dereferences the GameDataManager instance, so the managers have to run before any
    // test body.
    void SetUp() override { StartWithManagers(); }

    static const Catalogue& Content() { return *GameDataManager::Instance; }
};

/// Positive for a solid whose faces look outwards.
float VolumeOf(const Engine::Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. Corners (1,0,0),
    // (0,1,0), (0,0,1) add 1/6; in reverse order they subtract it.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t index) { return mesh.Vertices()[mesh.Indices()[i + index]].Position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(HullModelTest, EachHullFitsItsRecordAndCarriesItsSlots) {
    // A copy, so that the fighter can be appended without changing the catalogue.
    std::vector<ShipDataHolder> hulls = Content().ShipTemplates;
    hulls.push_back(Content().Fighter);
    for (const auto& [hull] : hulls) {
        SCOPED_TRACE(hull.Name);
        const auto shape = HullLibrary::Get().Find(hull.Model);
        ASSERT_TRUE(shape);
        const Engine::Bounds bounds = shape->Mesh->GetBounds();
        EXPECT_LT(glm::distance(bounds.Size(), hull.ModelBounds), 0.02f);
        const auto cells = Engine::Bounds::FromCenter({}, Vector3(hull.Width, hull.Height, hull.Height));
        EXPECT_TRUE(cells.Contains(bounds.Min) && cells.Contains(bounds.Max));
        EXPECT_GT(VolumeOf(*shape->OutlineMesh), 0);

        EXPECT_GE(shape->Mesh->TriangleCount(), 300);
        EXPECT_LE(shape->Mesh->TriangleCount(), 3000);
        // Strictly less than half: a hull of 1000 triangles needs a coarsest level of at most 499.
        EXPECT_LT(shape->DetailLevels.back().Mesh->TriangleCount(), shape->Mesh->TriangleCount() / 2);
        EXPECT_GE(shape->WreckPieces.size(), 2u);
        for (const auto& slot : hull.Fields) {
            // Allows a slot from 0 to 0.03 above the deck. Where there is no deck, -1 stands in
            // for its height, so a slot at an ordinary height fails.
            EXPECT_NEAR(slot.LocalPosition.y, DeckHeight(*shape, slot.LocalPosition).value_or(-1) + 0.015f, 0.015f);
        }
    }
}

TEST_F(HullModelTest, NoTwoHullsShareAnOutline) {
    std::vector<Engine::Picture> outlines;
    for (const auto& [hull] : Content().ShipTemplates) {
        const Engine::Picture outline = HullLibrary::Get().DrawPicture(hull.IconSilouette).value();
        for (const Engine::Picture& other : outlines) {
            int both = 0;
            int either = 0;
            for (std::size_t i = 0; i < outline.Pixels.size(); ++i) {
                // Shared alpha against combined alpha: a pixel of 255 in one picture and 0 in the
                // other adds nothing to both and 255 to either. The pictures must be equally
                // large, as one index serves the two.
                both += std::min(outline.Pixels[i].a, other.Pixels[i].a);
                either += std::max(outline.Pixels[i].a, other.Pixels[i].a);
            }
            EXPECT_LT(both, 0.8 * either) << hull.Name;
        }
        outlines.push_back(outline);
    }
}

TEST_F(HullModelTest, NamesTheFaultsOfARecipe) {
    const Base::Files::TemporaryFolder folder;
    const std::filesystem::path models = folder.Path() + "/models";
    std::filesystem::copy(Base::Files::ShareFolder() / "content/models", models,
                          std::filesystem::copy_options::recursive);
    // One recipe is missing and the next has several faults, and all must turn up in one message:
    // reading may not stop at the first.
    std::filesystem::remove(models / "hulls/Pike.json");
    ASSERT_TRUE(
        Base::Files::Write(models / "hulls/Dart.json",
                           R"({"Bodies": [{"Name": "Nose", "Profile": "Egg", "Sections": [{"Skin": "Fur"}]}]})"));

    ContentReader reader(folder.Path());
    HullLibrary().Read(reader, Content());
    for (const char* fault : {"Pike.json", "Dart.json: Nose: there is no profile \"Egg\"", "there is no skin \"Fur\"",
                              "Nose: needs two sections", "Nozzles: must not be empty"}) {
        EXPECT_THAT(reader.Outcome().Message(), HasSubstr(fault));
    }
}

} // namespace
} // namespace Quorvex
