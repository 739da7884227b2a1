/*
 * Runs the authors' scene as a cycle of rebuilds: a click changes the shared `Workshop` record and
 * reloads the scene, and `BuildScene` reads the record afresh to build the chosen bench. `Open`
 * has to run first, since it provides that record as a service and makes sure that it names a
 * hull. `BuildPanel` puts the tabs and, on request, the arrows on the screen, so the handlers that
 * start the next rebuild come with the panel.
 */
#include "tools/authoring/workshop/Workshop.h"

#include "app/FirstScene.h"
#include "app/Wiring.h"
#include "core/loading/SceneLoader.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/camera/Camera.h"
#include "engine/scene/World.h"
#include "tools/authoring/components/TextToJson.h"
#include "tools/authoring/workshop/Benches.h"
#include "tools/drive/Arena.h"

namespace Quorvex::Authoring {
namespace {

using Engine::Object;
using Engine::RectTransform;

constexpr float PanelWidth = 520.0f;
// The order here is the order in which the tabs are added. Each name is the label and also the
// start of the button's object name, such as `SlotsBench`.
constexpr std::pair<Bench, const char*> Tabs[] = {{Bench::Slots, "Slots"},
                                                  {Bench::Trial, "Trial"},
                                                  {Bench::Research, "Research"},
                                                  {Bench::Normals, "Normals"},
                                                  {Bench::Lead, "Lead"}};

// Usable only once `Open` has provided the record. The handlers look it up at each click instead
// of holding a reference.
Workshop& Work() {
    return Engine::Service<Workshop>();
}

// Adding `count` once keeps C++'s remainder from going negative: with 5 entries, -1 gives 4 % 5 =
// 4, and 5 gives 10 % 5 = 0. `index` must be at least `-count`, and `count` must not be zero.
int Wrap(std::ptrdiff_t index, std::ptrdiff_t count) {
    return static_cast<int>((index + count) % count);
}

void Browse(Arrows arrows, int step) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    if (arrows == Arrows::Categories) {
        Work().Category = Wrap(Work().Category + step, std::ssize(catalogue.ResearchCaterories));
    } else {
        const auto& hulls = catalogue.ShipTemplates;
        const auto shown = std::ranges::find(hulls, Work().Hull, [](const auto& hull) { return hull.Data.TemplateID; });
        // The record keeps an ID and not an index, so the position is found first and then
        // stepped. From the last of 4 hulls, 3 + 1 wraps to 0.
        Work().Hull = hulls.begin()[Wrap(shown - hulls.begin() + step, std::ssize(hulls))].Data.TemplateID;
        // The components were chosen for the hull just left. An empty list has the new one fitted
        // automatically.
        Work().Fit.clear();
    }
    SceneLoader::ReloadScene();
}

void BuildTopBar(RectTransform& screen) {
    const Kit::TopBarParts bar = Kit::TopBar(screen);
    for (const auto& [bench, name] : Tabs) {
        ThemedButton& tab = Kit::Button(bar.Left, fmt::format("{}Bench", name), name, ButtonStyle::Card);
        tab.GetRect().SetSize({240.0f, Theme::SmallControl});
        // Set once per build, which is enough because choosing another tab reloads the scene.
        tab.SetChosen(bench == Work().Bench);
        tab.OnClick.AddUnowned([bench] {
            Work().Bench = bench;
            SceneLoader::ReloadScene();
        });
    }
    ThemedButton& reload = Kit::Button(bar.Right, "Reload", "Reload content", ButtonStyle::Primary, "refresh");
    reload.GetRect().SetSize({400.0f, Theme::SmallControl});
    // Ends the run, where the tabs only reload the scene. The record survives it, so bench, hull
    // and category are kept.
    reload.OnClick.AddUnowned([] { Engine::World::Current().Quit(true); });
}

void BuildScene() {
    // Looked up for every bench, even those that take no hull, so `Hull` must name an existing
    // template whenever the scene loads.
    const ShipData& hull = *GameDataManager::Instance->FindTemplate(Work().Hull);
    switch (Work().Bench) {
    case Bench::Slots:
        return BuildSlotsBench(hull);
    case Bench::Trial:
        return BuildTrialBench(hull, Work().Fit);
    case Bench::Research:
        return BuildResearchBench(Work().Category);
    case Bench::Normals:
        return BuildNormalsBench(hull);
    case Bench::Lead:
        return BuildLeadBench();
    }
}

} // namespace

void Workshop::Open(const std::shared_ptr<Workshop>& work) {
    Engine::World::Current().Provide<Workshop>(work);
    // Comes before the first use of the manager instances below.
    LoadFirstScene(Engine::Scenes::Get(), BuildPersistentObjects);
    if (work->Hull.empty()) {
        // Written back into the record, so that `BuildScene` and `Browse` need no case for an
        // empty hull.
        work->Hull = GameDataManager::Instance->ShipTemplates.front().Data.TemplateID;
    }
    // Trying the fit here makes a bad one stop `Open` before the scene is registered. Only the
    // exception's type changes; the message stays.
    try {
        Drive::Arena::Fit(work->Hull, work->Fit);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what());
    }
    PersistentData::Instance->CreatePlayerData();
    if (!work->Names.empty()) {
        // The exchange empties `Names`, so a later run with the same record does not create the
        // converter again.
        Object::Create("TextToJson").Add<TextToJson>().ShipNamesFile = std::exchange(work->Names, {});
    }

    // The managers need a frame to move to the persistent area.
    constexpr int FramesToSettle = 2;
    // The name has to be registered before the delayed `Load` asks for it.
    Engine::Scenes::Get().Register(SceneName, BuildScene);
    PersonalUtility::DelayByFrames([] { Engine::Scenes::Get().Load(SceneName); }, FramesToSettle,
                                   *PersistentData::Instance);
}

// Returns the column below the title and note, for the caller to fill with its own controls.
RectTransform& BuildPanel(std::string_view title, std::string_view note, Arrows arrows) {
    RectTransform& screen = Kit::Screen("Workshop");
    BuildTopBar(screen);
    Engine::Shape& panel = Kit::Panel(screen, "Panel");
    panel.GetRect().DockRight(PanelWidth, {0.0f, Theme::TopBarHeight + Theme::Margin, Theme::Margin, Theme::Margin});
    RectTransform& column = Kit::Column(panel, "Column", Theme::Gap, Theme::Padding).Stretch();

    RectTransform& head = Kit::Row(column, "Head").SetHeight(Theme::SmallControl);
    // The title takes the spare width, which leaves the arrows at the end of the row.
    Kit::GrowWide(Kit::Value(head, "Title", TextKind::Heading).SetText(title));
    if (arrows != Arrows::None) {
        Kit::IconButton(head, "Previous", "chevron-left").OnClick.AddUnowned([arrows] { Browse(arrows, -1); });
        Kit::IconButton(head, "Next", "chevron-right").OnClick.AddUnowned([arrows] { Browse(arrows, 1); });
    }
    Kit::Value(column, "Note", TextKind::Small).SetText(note);
    return column;
}

Engine::Camera& BuildTopCamera(float halfHeight) {
    constexpr float Height = 20.0f;
    // In half heights of the picture.
    constexpr Vector2 Shift(0.5f, 0.09f);
    auto& camera = Object::Create("Camera").Add<Engine::Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = halfHeight;
    camera.Clear = Engine::ClearMode::Color;
    camera.AntiAliasing = Engine::AntiAliasingMode::Multisample;
    // Scaling the shift by `halfHeight` keeps the world's origin at the same place in the picture
    // at any zoom. A half height of 10 puts the camera at x = 5 and z = 0.9. The projection is
    // orthographic, so `Height` does not change the scale.
    camera.GetTransform().SetPositionAndRotation({Shift.x * halfHeight, Height, Shift.y * halfHeight},
                                                 Engine::FromEuler(90.0f, 0.0f, 0.0f));
    return camera;
}

} // namespace Quorvex::Authoring
