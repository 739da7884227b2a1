/*
 * Checks that stored quality settings reach the renderer and the objects of a scene, that display
 * components fit cameras and canvases to the device, and that sounds play when they should and at
 * the right volume. The managers are used through their static Instance, which has to exist before
 * a test body runs. Scene objects are created inside registered callbacks and held in references
 * that are read after the load. The audio tests watch a signal raised for played clips and judge
 * by the recorded volumes alone.
 */
#include "core/audio/AudioContoller.h"
#include "core/audio/AudioEffect.h"
#include "core/display/CameraAspectSetter.h"
#include "core/display/PlatformLayout.h"
#include "core/display/SafeArea.h"
#include "core/display/ScaleModifier.h"
#include "core/quality/AsteroidsMarker.h"
#include "core/quality/QualityManager.h"
#include "core/ui/Kit.h"
#include "data/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "platform/Preferences.h"
#include "tests/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using Engine::Object;
using Quality = CoreTest;

TEST_F(Quality, AStoredLevelOutsideThePresetsIsResetAndAppliedToEveryNewScene) {
    QualityManager& quality = *QualityManager::Instance;
    quality.LoadSettings();
    // Before this test stores a level, loading settles on the last preset in the list.
    EXPECT_EQ(&quality.GetCurrentQuality(), &quality.QualitySettingsList.back());

    for (const int level : {-1, 99}) {
        PrefsManager::SetQualitySettings({.SavedLevel = level, .TargetFps = 30});
        quality.LoadSettings();
        // Reading the raw stored text proves that the correction was saved, not just used in
        // memory. Both -1 and 99 become level 0, while the frame rate of 30 is kept.
        EXPECT_EQ(Engine::Service<Platform::Preferences>().GetString("QualitySettings"),
                  R"({"SavedLevel":0,"TargetFps":30})");
    }
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::RenderSettings::Get().RenderScale, quality.QualitySettingsList.front().ResolutionFactor);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<AsteroidsMarker> field;
    Engine::Scenes::Get().Register("Space", [&] {
        camera = Object::Create("Camera").Add<Engine::Camera>();
        camera->PostProcessing = true;
        field = Object::Create("Field").Add<AsteroidsMarker>();
    });
    Engine::Scenes::Get().LoadNow("Space");
    // The callback switched post-processing on, so finding it off shows that the level was applied
    // after the scene's objects were made.
    EXPECT_FALSE(camera->PostProcessing);
    EXPECT_FALSE(field->IsLive());
    // Saving a level changes the objects of the running scene at once, without loading it again.
    quality.SaveQualitySetting(3, 60);
    EXPECT_TRUE(camera->PostProcessing);
    EXPECT_TRUE(field->IsLive());
}

TEST_F(Quality, EveryPresetDrawsAtTheWindowsResolution) {
    QualityManager& quality = *QualityManager::Instance;
    // std::ssize gives a signed count, so it compares with the int level without a sign mismatch.
    for (int level = 0; level < std::ssize(quality.QualitySettingsList); ++level) {
        quality.SaveQualitySetting(level, 60);
        EXPECT_EQ(Engine::RenderSettings::Get().RenderScale, 1.0f) << quality.GetCurrentQuality().Name;
    }
}

TEST_F(Quality, CamerasAndCanvasesAdaptToTheDevice) {
    Game().Resize({1000, 2000});
    // The two pairs are the smallest and largest corner, so the margins are 50 on one side and
    // 2000 - 1900 = 100 on the other.
    Engine::Screen::SetSafeArea({{0, 50}, {1000, 1900}});
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> notched;
    Engine::Ref<Engine::Canvas> scaled;
    Engine::Ref<SafeArea> safe;
    Engine::Ref<PlatformLayout> appleOnly;
    Engine::Scenes::Get().Register("Phone", [&] {
        camera = Object::Create("Camera").Add<Engine::Camera>();
        camera->GetObject().Add<CameraAspectSetter>().CameraWidth = 4.0f;
        notched = Engine::Canvas::Create("Notched");
        safe = Kit::Box(*notched, "Safe").Add<SafeArea>();
        scaled = Engine::Canvas::Create("Scaled");
        scaled->GetObject().Add<ScaleModifier>();
        appleOnly = Object::Create("Apple").Add<PlatformLayout>(RuntimePlatform::IPhonePlayer);
    });
    Play("load-scene Phone\n wait 0.1");

    // The screen is twice as high as it is wide, so a width of 4 gives 4 * 2000 / 1000 = 8.
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 8.0f);
    EXPECT_NEAR(Engine::RectOf(*safe).ScreenRect().Min.y, 50.0f, 0.1f);
    EXPECT_NEAR(Engine::RectOf(*safe).ScreenRect().Max.y, 1900.0f, 0.1f);
    // The reference height grows by the two margins, 150 pixels together, converted to canvas
    // units: 1080 + 288 = 1368.
    EXPECT_NEAR(notched->ReferenceSize().y, 1080.0f + 150.0f * 1.92f, 0.1f);
    EXPECT_EQ(scaled->Fit(), Engine::CanvasFit::Width);
    EXPECT_FALSE(appleOnly->IsLive());
}

class Audio : public CoreTest {
protected:
    Audio() {
        Engine::AudioSource::OnAnyPlayed().AddUnowned(
            [this](const Engine::AudioClip&, float volume) { Played.push_back(volume); });
    }

    // Volumes in the order played; the size serves as a count of sounds, and an empty list means
    // silence.
    std::vector<float> Played;
};

TEST_F(Audio, EffectsAreSilentUntilSwitchedOnAndThenFadeWithDistance) {
    Object::Create("Camera").Add<Engine::Camera>();
    auto& effect = Object::Create("Gun").Add<AudioEffect>("Cannon", 1.0f);
    // Comes before effects are switched on, so it must leave no entry in Played.
    AudioContoller::Instance->PlayClickSfx();
    AudioContoller::Instance->ResetSFXToDefault();
    // The three distances stand for full volume, half volume and out of reach: 1 gives 0.3, 13.5
    // gives 0.15, and at 25 nothing is played at all.
    for (const float distance : {1.0f, 13.5f, 25.0f}) {
        effect.GetTransform().SetPosition({distance, 0.0f, 0.0f});
        effect.Play();
        Game().Step();
    }
    EXPECT_THAT(Played, testing::ElementsAre(testing::FloatEq(0.3f), testing::FloatEq(0.15f)));
}

TEST_F(Audio, ATrackStartsOnlyWhenOneIsDueAndMusicIsOn) {
    AudioContoller& audio = *AudioContoller::Instance;
    // Asks for background music and returns the number of tracks started so far, so an unchanged
    // result means that the request started nothing.
    const auto comeHome = [&] {
        audio.PlayBackground();
        Game().Step();
        return Played.size();
    };
    audio.MuteBackgroundMusic();
    EXPECT_EQ(comeHome(), 0U);
    audio.UnmuteBackgroundMusic();
    // Unmuting does not start a track by itself; the next request does.
    EXPECT_TRUE(Played.empty());
    EXPECT_EQ(comeHome(), 1U);
    // A track is already playing, so this request is ignored. Only after the stop below is another
    // one due.
    EXPECT_EQ(comeHome(), 1U);
    audio.StopBackgroundMusic();
    EXPECT_EQ(comeHome(), 2U);
}

TEST_F(Audio, TheMusicVolumeScalesTheTracksOwnVolumeAsAfterARestart) {
    AudioContoller& audio = *AudioContoller::Instance;
    audio.PlayBackground();
    Game().Step();
    ASSERT_EQ(Played.size(), 1U);
    // Taken from the first playback at full music volume, so the test need not know the track's
    // own volume.
    const float trackVolume = Played.back();
    const auto& music = *audio.GetObject().FindDescendant("Music")->Get<Engine::AudioSource>();

    audio.SetBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(music.Volume, 0.5f * trackVolume);
    audio.StopBackgroundMusic();
    audio.PlayBackground();
    Game().Step();
    // The setting must also hold for a newly started track, not just for the one that was playing
    // when it changed.
    EXPECT_FLOAT_EQ(Played.back(), 0.5f * trackVolume);
}

TEST_F(Audio, AButtonClicksOnceEvenIfItThenGoesButNotWhileDisabled) {
    AudioContoller::Instance->ResetSFXToDefault();
    ThemedButton& button = Kit::Card(Kit::Screen("Screen"), "Dismiss", {200, 100});
    // The button destroys itself inside its own click, so the click sound must not depend on the
    // button surviving its handlers.
    button.OnClick.AddUnowned([&button] { button.GetObject().DestroyNow(); });
    button.SetInteractable(false);
    Play("press 50%,50%\n release");
    EXPECT_TRUE(Played.empty());
    button.SetInteractable(true);
    Play("tap Dismiss\n expect-no Dismiss");
    EXPECT_THAT(Played, testing::ElementsAre(1.0f));
}

} // namespace
} // namespace Quorvex
