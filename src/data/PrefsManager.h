/*
 * Gives the device settings typed getters and setters over text keys. The getters supply the
 * answer for a key that was never stored, so a fresh device needs no set-up. Bools pass through
 * GetBool and SetBool and are stored as ints, while the private accessors for int, float and text
 * reach the store. The quality settings and the password have paths of their own.
 */
#pragma once

#include "core/quality/QualitySettingsAndFpsData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex {

/// The choices and one-shot flags that stay on this device, so that no caller spells a key. Every setter saves before
/// it returns. A text that was never set reads as empty.
class PrefsManager {
public:
    // These texts are the names under which values lie on the device, so a changed spelling makes
    // a getter miss what was stored before and answer with its default. They also have to differ
    // from each other, or two settings would share one value.
    static constexpr std::string_view QualitySettingsKey = "QualitySettings";
    static constexpr std::string_view BackgroundMusicKey = "BackgroundMusic";
    static constexpr std::string_view BackgroundMusicVolumeKey = "BackgroundMusicVolume";
    static constexpr std::string_view SFXToggleKey = "SFXToggle";
    static constexpr std::string_view LevelUpKey = "LevelUp";
    static constexpr std::string_view OutlinesKey = "Outlines";
    static constexpr std::string_view ArmorMinigameKey = "ArmorMinigame";
    static constexpr std::string_view WeldingMinigameKey = "WeldingMinigame";
    static constexpr std::string_view ConnectTheWiresKey = "ConnectTheWires";
    static constexpr std::string_view FinishedTutorialKey = "FinishedTutorial";
    static constexpr std::string_view AutoBattleKey = "AutoBattle";
    static constexpr std::string_view PreferedLoginKey = "PreferedLogin";
    static constexpr std::string_view EmailKey = "Email";
    static constexpr std::string_view NewPlayerKey = "NewPlayer";
    static constexpr std::string_view InitPurchasesKey = "InitPurchases";
    static constexpr std::string_view LinkedGoogleAccountKey = "LinkedGoogleAccount";
    static constexpr std::string_view LinkedAppleAccountKey = "LinkedAppleAccount";
    static constexpr std::string_view LinkedFacebookAccountKey = "LinkedFacebookAccount";
    static constexpr std::string_view MongoDBInitialDataKey = "MongoDBInitialData";
    static constexpr std::string_view ConsecutiveLossesKey = "ConsecutiveLosses";
    static constexpr std::string_view ConsecutiveWinsKey = "ConsecutiveWins";
    static constexpr std::string_view LanguageKey = "Language";
    static constexpr std::string_view ProgressRewardFlagKey = "ProgressRewardFlag";
    static constexpr std::string_view HighlightsKey = "Highlights";
    static constexpr std::string_view ArenaRewardKey = "ArenaReward";
    static constexpr std::string_view RatingLevelKey = "RatingLevel";
    static constexpr std::string_view NewYearPromotionPopupKey = "NewYearPromotionPopup";
    static constexpr std::string_view LocalSaveLoadedKey = "LocalSaveLoaded";
    static constexpr std::string_view AdsRemovedKey = "AdsRemoved";

    // The values of "PreferedLogin".
    static constexpr const char* DeviceIDLogin = "DeviceID";
    // The login texts are stored as they are, so changing one leaves devices with a value that no
    // constant matches.
    static constexpr const char* GoogleLogin = "Google";
    static constexpr const char* AppleLogin = "Apple";
    static constexpr const char* GameCenterLogin = "GameCenter";
    static constexpr const char* FacebookLogin = "Facebook";
    static constexpr const char* EmailPasswordLogin = "EmailPassword";

    /// Only a stored 1 is true; `defaultValue` stands in for an absent key.
    static bool GetBool(std::string_view id, int defaultValue) { return GetInt(id, defaultValue) == 1; }
    // Writes the 1 that GetBool looks for, or 0. A stored 2 would read as false, even where the
    // default is 1.
    static void SetBool(std::string_view id, bool value) { SetInt(id, value ? 1 : 0); }
    // Afterwards the getters fall back to their defaults: music and effects on, volume 1.0, rating
    // level 10.
    static void DeleteAll();

    /// Nothing when none is stored, or what is stored cannot be read.
    static std::optional<QualitySettingsAndFpsData> GetQualitySettings();
    static void SetQualitySettings(const QualitySettingsAndFpsData& settings);

    // Answers with the device login until a login has been stored.
    static std::string GetPreferedLogin() { return GetString(PreferedLoginKey, DeviceIDLogin); }
    static void SetPreferedLogin(std::string_view preferedLogin);

    /// The password of the e-mail login is kept in the protected credential store.
    static std::string GetPassword();
    static void SetPassword(std::string_view password);

    // On until it is switched off, as the default is 1; the same holds for the effects and the
    // outlines.
    static bool GetBackgroundMusicToggle() { return GetBool(BackgroundMusicKey, 1); }
    static void SetBackgroundMusicToggle(bool value) { SetBool(BackgroundMusicKey, value); }

    // Kept apart from the toggle, so switching the music off and on again does not lose the
    // volume. The figure is not clamped here.
    static float GetBackgroundMusicVolume() { return GetFloat(BackgroundMusicVolumeKey, 1.0f); }
    static void SetBackgroundMusicVolume(float value) { SetFloat(BackgroundMusicVolumeKey, value); }

    static bool GetSFX() { return GetBool(SFXToggleKey, 1); }
    static void SetSFX(bool value) { SetBool(SFXToggleKey, value); }

    // AnnounceLevel sets it when the level-up screen does not open. It is stored on the device and
    // so outlasts a restart; reading it does not clear it, which takes a call with false.
    static bool GetLevelUpFlag() { return GetBool(LevelUpKey, 0); }
    static void SetLevelUpFlag(bool value) { SetBool(LevelUpKey, value); }

    static bool GetOutlines() { return GetBool(OutlinesKey, 1); }
    static void SetOutlines(bool value) { SetBool(OutlinesKey, value); }

    // The stored key is "ArmorMinigame", not the method's name; the welding and wires flags differ
    // from their keys in the same way. All three start as false.
    static bool GetArmorRepairTutorial() { return GetBool(ArmorMinigameKey, 0); }
    static void SetArmorRepairTutorial(bool value) { SetBool(ArmorMinigameKey, value); }

    static bool GetWeldingTutorial() { return GetBool(WeldingMinigameKey, 0); }
    static void SetWeldingTutorial(bool value) { SetBool(WeldingMinigameKey, value); }

    static bool GetWiresTutorial() { return GetBool(ConnectTheWiresKey, 0); }
    static void SetWiresTutorial(bool value) { SetBool(ConnectTheWiresKey, value); }

    static bool GetFinishedTutorial() { return GetBool(FinishedTutorialKey, 0); }
    static void SetFinishedTutorial(bool value) { SetBool(FinishedTutorialKey, value); }

    static bool GetAutoBattle() { return GetBool(AutoBattleKey, 0); }
    static void SetAutoBattle(bool value) { SetBool(AutoBattleKey, value); }

    // Empty when no address is stored; the form of the text is not checked here.
    static std::string GetEmail() { return GetString(EmailKey, ""); }
    static void SetEmail(std::string_view value) { SetString(EmailKey, value); }

    static bool GetNewPlayerFlag() { return GetBool(NewPlayerKey, 0); }
    static void SetNewPlayerFlag(bool value) { SetBool(NewPlayerKey, value); }

    static bool GetInitPurchases() { return GetBool(InitPurchasesKey, 0); }
    static void SetInitPurchases(bool value) { SetBool(InitPurchasesKey, value); }

    // The three linked-account flags are independent: setting one leaves the others as they are.
    static bool GetLinkedGoogleAcc() { return GetBool(LinkedGoogleAccountKey, 0); }
    static void SetLinkedGoogleAcc(bool value) { SetBool(LinkedGoogleAccountKey, value); }

    static bool GetLinkedAppleAcc() { return GetBool(LinkedAppleAccountKey, 0); }
    static void SetLinkedAppleAcc(bool value) { SetBool(LinkedAppleAccountKey, value); }

    static bool GetLinkedFacebookAcc() { return GetBool(LinkedFacebookAccountKey, 0); }
    static void SetLinkedFacebookAcc(bool value) { SetBool(LinkedFacebookAccountKey, value); }

    static bool GetInitialMongoDBData() { return GetBool(MongoDBInitialDataKey, 0); }
    static void SetInitialMongoDBData(bool value) { SetBool(MongoDBInitialDataKey, value); }

    // The setter stores the figure it is given and does not count. To go from 2 to 3, a caller
    // reads 2 and writes 3. Storing a number of wins does not reset the losses, so a caller that
    // wants both has to write both.
    static int GetConsecutiveLosses() { return GetInt(ConsecutiveLossesKey, 0); }
    static void SetConsecutiveLosses(int value) { SetInt(ConsecutiveLossesKey, value); }

    static int GetConsecutiveWins() { return GetInt(ConsecutiveWinsKey, 0); }
    static void SetConsecutiveWins(int value) { SetInt(ConsecutiveWinsKey, value); }

    // Empty means that no language is stored on this device, so callers have to handle that case.
    static std::string GetLanguage() { return GetString(LanguageKey, ""); }
    static void SetLanguage(std::string_view value) { SetString(LanguageKey, value); }

    static bool GetProgressRewardFlag() { return GetBool(ProgressRewardFlagKey, 0); }
    static void SetProgressRewardFlag(bool value) { SetBool(ProgressRewardFlagKey, value); }

    // Handed through as text, so parsing it is the caller's part, and so is the empty text of a
    // fresh device.
    static std::string GetHighlightsJson() { return GetString(HighlightsKey, ""); }
    static void SetHighlightsJson(std::string_view value) { SetString(HighlightsKey, value); }

    static bool GetArenaRewardGranted() { return GetBool(ArenaRewardKey, 0); }
    static void SetArenaRewardGranted(bool value) { SetBool(ArenaRewardKey, value); }

    // Unlike the two counters above, it reads as 10 and not 0 before anything is stored.
    static int GetRatingLevel() { return GetInt(RatingLevelKey, 10); }
    static void SetRatingLevel(int value) { SetInt(RatingLevelKey, value); }

    static bool GetNewYearPromotion() { return GetBool(NewYearPromotionPopupKey, 0); }
    static void SetNewYearPromotion(bool value) { SetBool(NewYearPromotionPopupKey, value); }

    static bool GetLocalSaveLoaded() { return GetBool(LocalSaveLoadedKey, 0); }
    static void SetLocalSaveLoaded(bool value) { SetBool(LocalSaveLoadedKey, value); }

    static bool GetAdsRemoved() { return GetBool(AdsRemovedKey, 0); }
    static void SetAdsRemoved(bool value) { SetBool(AdsRemovedKey, value); }

private:
    // The inline methods above can call these before their declaration, because bodies inside a
    // class are compiled as if they stood after it.
    static int GetInt(std::string_view id, int defaultValue);
    static void SetInt(std::string_view id, int value);
    static float GetFloat(std::string_view id, float defaultValue);
    static void SetFloat(std::string_view id, float value);
    // Returns a string of its own, so the result stays valid when the stored text changes.
    static std::string GetString(std::string_view id, std::string_view defaultValue);
    static void SetString(std::string_view id, std::string_view value);
};

} // namespace Quorvex
