/*
 * Checks that the texts the app can ask for are listed in the localization table and that its
 * fonts can draw them. Keys come from two sources, string literals found in the code by a regular
 * expression and the catalogue's data, and both go through ExpectListed. The last test takes the
 * table's own files and sets each entry in both kinds of text.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "core/localization/LocalizationTable.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "tests/support/GameTest.h"

#include <regex>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

/// The keys that no walk through the screens asks for: rare messages, and the far end of the content.
class AllTexts : public GameTest {
protected:
    void ExpectListed(const std::string& key, std::string_view user) const {
        const std::string_view trimmed = Base::Text::Trim(key);
        EXPECT_TRUE(trimmed.empty() || Table.Contains(trimmed)) << user << " uses the unlisted key \"" << key << '"';
    }

    /// In a build tree it is a link into the sources.
    const fs::path Content = fs::canonical(Base::Files::ShareFolder() / "content");
    // Must stay below Content: members are initialised in the order of their declaration, and Load
    // reads from that path.
    const LocalizationTable Table = LocalizationTable::Load(Content / "texts");
};

TEST_F(AllTexts, ThatTheCodeSpellsOutAreListed) {
    // Matches one argument to skip, with its comma. In Button(card, "Ok", "Continue") it takes
    // card first and then "Ok", where the space before the quote serves as the one character it
    // needs.
    const std::string argument = R"([^,;"]+(?:"\w*")?,\s*)";
    // The three alternatives are calls whose key is the first, second or third argument. Group 1
    // is the key, and a comma or bracket must follow it, so a literal that is joined to something
    // else is passed over.
    const std::regex call(fmt::format(R"-((?:Localization::(?:GetText|Format)\(|SetCaption\(|BuildWithBack\()-"
                                      R"-(|(?:Label|SetKey|DynamicKey|StatRow|EmptyNote)\({0})-"
                                      R"-(|Kit::(?:Button|Input|Modal)\({0}{0})\s*"((?:[^"\\]|\\.)*)"\s*[,)])-",
                                      argument));
    int keys = 0;
    for (const char* folder : {"core", "data", "online", "battle", "building", "progression", "app"}) {
        for (const fs::directory_entry& file :
             fs::recursive_directory_iterator(Content.parent_path() / "src" / folder)) {
            const std::string code = file.path().extension() == ".cpp" ? *Base::Files::Read(file.path()) : "";
            // The iterator points into both code and call, so neither may be a temporary.
            for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match, ++keys) {
                // Parsing the literal as a JSON string turns escapes such as \n into the
                // characters that the key really holds.
                ExpectListed(Base::Json::Parse('"' + match->str(1) + '"')->AsString(), file.path().filename().string());
            }
        }
    }
    // Without a lower bound, a pattern that matches nothing would pass.
    EXPECT_GT(keys, 200);
}

TEST_F(AllTexts, OfTheCatalogueAreListed) {
    StartWithManagers();
    const Catalogue& catalogue = *GameDataManager::Instance;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        ExpectListed(component.Name, "a component");
        ExpectListed(component.Description, component.Name);
    }
    const Base::Json quests = *Base::Json::Parse(*Base::Files::Read(Content / "catalogue/quests.json"));
    // A std::function, so that it can call itself at any depth of the quests.
    const std::function<void(const Base::Json&)> visit = [&](const Base::Json& value) {
        std::ranges::for_each(value.Items(), visit);
        for (const auto& [name, member] : value.Members()) {
            name == "Description" ? ExpectListed(member.AsString(), "a quest") : visit(member);
        }
    };
    visit(quests);
}

TEST_F(AllTexts, HaveTheirGlyphsInBothFonts) {
    StartWithManagers();
    const Engine::RectTransform& screen = Kit::Screen("Specimen");
    for (const TextKind kind : {TextKind::Body, TextKind::Button}) {
        Engine::Text& specimen = Kit::Value(screen, "Text", kind);
        for (const std::string& file : Base::Files::List(Content / "texts", ".json")) {
            const Base::Json entries = *Base::Json::Parse(*Base::Files::Read(Content / "texts" / file));
            for (const auto& [key, translations] : entries.Members()) {
                // Key and translations are joined into one string, so a failure names the entry
                // but not the language.
                std::string all(key);
                for (const auto& [language, text] : translations.Members()) {
                    all += text.AsString();
                }
                EXPECT_FALSE(specimen.SetText(all).HasMissingGlyphs()) << file << ": " << key;
            }
        }
    }
}

} // namespace
} // namespace Quorvex
