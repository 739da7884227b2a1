/*
 * Loads the drawings by id and checks that each has visible content, then breaks ids in a copy of
 * the game's content to see that the check reports them.
 */
#include "app/Pictures.h"

#include "app/Wiring.h"
#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, EveryDrawingShowsSomething) {
    StartWithManagers();
    std::vector<std::string> ids{"HullIcons/Kestrel"};
    const std::filesystem::path folder = ContentFolder() / "pictures";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            // An id is the path below the folder without its extension, such as "Icons/Railgun".
            ids.push_back(file.path().lexically_relative(folder).replace_extension());
        }
    }
    for (const std::string& id : ids) {
        const Engine::SpritePtr sprite = LoadPicture(id);
        ASSERT_TRUE(sprite) << id;
        const auto& pixels = sprite->Texture->GetPicture().Pixels;
        // More than a tenth of the pixels must be fully opaque, which for 100 x 100 means at least
        // 1001. An empty or nearly clear picture fails.
        EXPECT_GT(std::ranges::count(pixels, 255, &Engine::Pixel::a), std::ssize(pixels) / 10) << id;
    }
    EXPECT_FALSE(LoadPicture("Icons/../Icons/Railgun"));
}

TEST_F(PicturesTest, TheContentCheckNamesAnIdThatStandsForNothing) {
    StartWithManagers();
    GameContent content = *GameContent::Load(ContentFolder(), Base::Files::ShareFolder() / "flags");
    content.ShipTemplates[0].Data.Icon = "HullIcons/Raft";
    content.ShipComponents[0].Icon = "Icons/Sling";
    content.CoinImage = "Glyphs/doubloon";

    ContentReader reader(ContentFolder());
    CheckPictures(reader, content);
    // All three ids are broken before a single check, so it has to go on after the first fault.
    for (const char* fault : {"hulls.json: Dart: there is no picture \"HullIcons/Raft\"", "Icons/Sling", "doubloon"}) {
        EXPECT_THAT(reader.Outcome().Message(), testing::HasSubstr(fault));
    }
}

} // namespace
} // namespace Quorvex
