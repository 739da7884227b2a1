/*
 * Builds tutorial hints out of a few parts: a hidden box registered with `TutorialFleetScene`, a
 * highlight frame with an optional shade, and a callout. `PointAt` joins these for a control found
 * by name, while other helpers add click areas, stages and a drag animation. `CompleteOn` links a
 * screen's event back to `TutorialTaskManager`, which can then start the next hint. Hints have to
 * be built before the scene component's `OnStart`, because that walks the registered list once.
 */
#include "progression/tutorial/hints/HintKit.h"

#include "core/ui/EaseIn.h"
#include "core/ui/widgets/InverseMaskObject.h"
#include "progression/tutorial/TutorialFleetScene.h"
#include "progression/tutorial/overlays/TutorialMarkers.h"

namespace Quorvex {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

HintKit::HintKit()
    : _canvas(Kit::Screen("Hints", Theme::Order::Popup - 2)), _scene(_canvas.Add<TutorialFleetScene>()) {}

RectTransform& HintKit::Control(std::string_view name) const {
    for (const Object* root : _canvas.GetObject().GetScene().Roots()) {
        if (Object* control = root->FindDescendant(name)) {
            return Engine::RectOf(*control);
        }
    }
    // Thrown while the hints are being built, so a renamed control shows up at once; the control
    // must exist before its hint does.
    throw std::logic_error(fmt::format("A hint points at {}, which its scene lacks", name));
}

Object& HintKit::Hint(const std::string& taskID, Kit::Parent parent) const {
    Object& hint = Kit::Box(parent, "Hint_" + taskID).GetObject();
    hint.SetActive(false);
    _scene.TutorialSceneDatas.push_back({taskID, hint});
    return hint;
}

Object& HintKit::PointAt(const std::string& taskID, std::string_view control, Anchor side, std::string_view key,
                         Shade shade) const {
    Object& hint = Hint(taskID);
    TutorialCallout::Build(Frame(hint, &Control(control), shade), side, key);
    return hint;
}

Object& HintKit::Stage(Object& hint, std::string name, bool first) {
    Object& stage = Kit::Box(hint, std::move(name)).GetObject();
    stage.SetActive(first);
    return stage;
}

void HintKit::SwitchOn(Engine::Event<>& event, Object& from, Object& to) {
    event.Add(from, [&from, &to] {
        from.SetActive(false);
        to.SetActive(true);
    });
}

void HintKit::CompleteOn(Engine::Event<>& event, Kit::Parent host, std::vector<std::string> tasks, std::string next,
                         bool provisional) {
    // Copied here because `tasks` is moved from on the next line.
    const std::string first = tasks.front();
    auto& completion = host.Object.Add<TutorialCompleteEvent>(std::move(tasks), provisional);
    event.Add(completion, [&completion, first, next] {
        // The screens go on raising their events long after the tutorial.
        if (!TutorialTaskManager::Instance->IsComplete(first)) {
            // Completion comes first: it can meet a dependency of `next` and free the blocking
            // slot, without which `StartTask` could find the new hint held back.
            completion.Event_Complete();
            TutorialTaskManager::Instance->StartTask(next);
        }
    });
}

// The target may be null, as for the fleet editor's frames that are handed to another component.
// `Shade::None` adds no mask, `Light` gives an alpha of 0.3 and any other value 0.6.
TutorialHighlight& HintKit::Frame(Kit::Parent parent, RectTransform* target, Shade shade, Vector2 padding) {
    Engine::Shape& outline = Kit::Fill(parent, "HintFrame", Theme::Amber);
    outline.Thickness = 2.0f * Theme::LineWidth;
    outline.GlowSize = 20.0f;
    outline.GlowColor = Theme::Amber.WithAlpha(0.55f);
    RectTransform& rect = outline.GetRect().Place(Anchor::Center, {}, {});
    if (shade != Shade::None) {
        RectTransform& mask = Kit::Box(rect, "Shade");
        mask.Add<InverseMaskObject>(Theme::Scrim.WithAlpha(shade == Shade::Light ? 0.3f : 0.6f));
        mask.Add<EaseIn>();
    }
    return rect.Add<TutorialHighlight>(target, padding);
}

Object& HintKit::CatchPointer(TutorialHighlight& frame) {
    // Not the frame's own object, to which the taps on its shade would rise.
    return Kit::Box(frame, "Catcher").Add<Engine::HitArea>().GetObject();
}

Engine::Event<>& HintKit::CatchClick(TutorialHighlight& frame) {
    Engine::Event<>& click = CatchPointer(frame).Add<Engine::Button>().OnClick;
    // The click sound is added here, ahead of the listeners that the caller adds to the returned
    // event.
    click.AddUnowned(Kit::PlayClick);
    return click;
}

void HintKit::ShowDrag(const TutorialCallout& callout, Engine::Transform& from, Engine::Transform& to) {
    constexpr float HandSide = 104.0f;
    RectTransform& tip = Kit::Box(callout.Shown(), "Hand").Place(Anchor::Center, {}, Vector2(48.0f));
    Kit::Fill(tip, "Touch", Theme::Amber.WithAlpha(0.6f), Engine::ShapeForm::Circle);
    // The glyph's fingertip is up and left of its middle.
    const Vector2 middle{0.08f * HandSide, -0.42f * HandSide};
    // The middle works out at (0.08 * 104, -0.42 * 104), or (8.32, -43.68), which brings the
    // fingertip to the touch circle. This first, darker copy is the shadow, moved on to (11.32,
    // -46.68), and must be added before the hand to lie beneath it.
    Kit::Icon(tip, "cursor-pointer", HandSide, Theme::Ground)
        .GetRect()
        .Place(Anchor::Center, middle + Vector2(3.0f, -3.0f), Vector2(HandSide));
    Kit::Icon(tip, "cursor-pointer", HandSide).GetRect().Place(Anchor::Center, middle, Vector2(HandSide));
    tip.Add<TutorialDragAnimation>(from, to);
}

} // namespace Quorvex
