/*
 * Exercises the stores that keep their data in a folder, using a temporary one made afresh for
 * each test. Several tests write through one object and check through a second one opened on the
 * same path, so what they compare has come from disk and not from memory. Others plant a file by
 * hand, to see how broken or misspelt content is treated.
 */
#include "base/Files.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    Base::Files::TemporaryFolder _temporary;
    // Declared after the temporary folder because it is opened inside it; neither new nor data
    // exists yet, so Open has to create both.
    DataFolder _folder = *DataFolder::Open(_temporary.Path() + "/new/data");
};

TEST_F(Storage, FilesAreReplacedWholeAndStayInTheFolder) {
    ASSERT_TRUE(_folder.Write("/save.dat", "a long first text"));
    ASSERT_TRUE(_folder.Write("save.dat", "short"));
    EXPECT_EQ(*_folder.Read("/save.dat"), "short");
    EXPECT_THAT(_folder.List(), ElementsAre("save.dat"));
    EXPECT_FALSE(_folder.Write("/../outside", "x"));

    EXPECT_THAT(DataFolder::Open(_folder.Path() + "/save.dat/below").Message(), HasSubstr("save.dat/below"));
    EXPECT_TRUE(_folder.Delete("save.dat"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(_folder.Delete("save.dat"));
    EXPECT_THAT(_folder.Read("save.dat").Message(), HasSubstr("No such file"));
}

TEST_F(Storage, PreferencesOutliveTheRun) {
    Preferences first(_folder.Path());
    first.SetInt("Wins", 3);
    first.SetFloat("Volume", 0.3f);
    first.SetString("Language", "日本語");
    ASSERT_TRUE(first.Save());

    Preferences second(_folder.Path());
    EXPECT_EQ(second.GetInt("Wins"), 3);
    EXPECT_EQ(second.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(second.GetString("Language"), "日本語");
    // A text asked for as a number gives the caller's default, 7.
    EXPECT_EQ(second.GetInt("Language", 7), 7);
    second.DeleteAll();
    ASSERT_TRUE(second.Save());
    EXPECT_FALSE(Preferences(_folder.Path()).HasKey("Wins"));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    for (const char* damage : {"{\"Wins\":", "[]"}) {
        ASSERT_TRUE(_folder.Write(Preferences::FileName, damage));
        Preferences preferences(_folder.Path());
        preferences.SetInt("Wins", 1);
        EXPECT_TRUE(preferences.Save());
    }
    // The first damaged file keeps its copy; the second goes under a numbered name instead of
    // replacing it.
    EXPECT_EQ(*_folder.Read("preferences.json.damaged"), "{\"Wins\":");
    EXPECT_EQ(*_folder.Read("preferences.json.damaged2"), "[]");
}

TEST_F(Storage, TheSettingsFileOverridesDefaultsAndIsChecked) {
    ASSERT_TRUE(Settings::Load(_folder.Path()));
    ASSERT_TRUE(_folder.Write("settings.json", R"({"TitleId": "7"})"));
    EXPECT_EQ(Settings::Load(_folder.Path())->TitleId, "7");
    EXPECT_EQ(Settings::Load(_folder.Path())->SavePassPhrase, Settings().SavePassPhrase);
    ASSERT_TRUE(_folder.Write("settings.json", R"({"TitelId": "7"})"));
    EXPECT_THAT(Settings::Load(_folder.Path()).Message(), HasSubstr("settings.json: unknown member \"TitelId\""));
}

TEST_F(Storage, WithoutASecretServiceThePasswordLastsForTheRun) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + _folder.Path() + "/no-bus").c_str(), 1);
    const auto store = CredentialStore::OpenSystem(_folder.Path());
    EXPECT_FALSE(store->Get());
    store->Set("hunter2");
    EXPECT_EQ(store->Get(), "hunter2");
    // A second store on the same folder finds nothing, so the password did not outlast the first.
    EXPECT_FALSE(CredentialStore::OpenSystem(_folder.Path())->Get());
}

} // namespace
} // namespace Platform
