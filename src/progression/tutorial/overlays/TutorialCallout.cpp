#include "progression/tutorial/overlays/TutorialCallout.h"

#include "building/fleet/preview/NameTagLayout.h"
#include "building/ship/SlotLook.h"
#include "core/ui/EaseIn.h"
#include "core/ui/Kit.h"
#include "core/ui/widgets/InverseMaskObject.h"
#include "core/ui/widgets/StatFigure.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::RectTransform;

constexpr float BubbleWidth = 720.0f;
constexpr float PortraitSide = 104.0f;
constexpr Vector2 ArrowSize{48.0f, 32.0f};
/// Between the frame and the bubble; the arrow bobs in it.
constexpr float Distance = 64.0f;
constexpr float BobReach = 7.0f;
constexpr float BobRadiansPerSecond = 6.0f;
/// How often it looks again at what it covers, while its frame stands still, and while it moves.
constexpr double SettleSeconds = 0.5;
constexpr double MovingSettleSeconds = 0.1;
/// What covering one square unit costs. Nothing may hide the frame or the main button. A text that is partly hidden
/// can no longer be read, so touching one costs as much as hiding all of it.
constexpr float FrameCost = 1000.0f;
constexpr float MainButtonCost = 1000.0f;
constexpr float ControlCost = 4.0f;
constexpr float TextCost = 8.0f;
/// A move must save this much to be made, so that it does not flit between two near equals.
constexpr float Stickiness = 0.6f;
constexpr float PanelCost = 1.0f;
/// A ship shown behind the screens, which a hint about it leaves in sight where there is free room: cheaper than
/// anything else, so that it never pushes the bubble onto a panel, a text or a control.
constexpr float ModelCost = 0.5f;
/// A panel of a ship's figures is read as a whole while the player weighs what the hint asks for: touching it costs
/// as much as hiding all of it, as with a text.
constexpr float FiguresCost = 8.0f;
/// How much of a panel a hint that blocks nothing may cover before it steps aside, as a share of the bubble.
constexpr float MostOverPanels = 0.15f;

float Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    const Vector2 size = glm::max(glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min), Vector2(0.0f));
    return size.x * size.y;
}

struct Obstacle {
    Engine::Rect Place;
    float Cost = 0.0f;
    /// Touched at all, it costs as much as if all of it were covered.
    bool Whole = false;
    bool Panel = false;
};

Engine::Rect InRoom(const RectTransform& room, const Engine::Rect& screenRect) {
    const Vector2 a = room.ScreenToLocal(screenRect.Min);
    const Vector2 b = room.ScreenToLocal(screenRect.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// What the screens show outside the hint, with what covering each would cost, in the space of `room`: texts,
/// controls, and the panels, which stop the pointer, apart from what covers most of the screen. It looks through a
/// hint's shade, which hides nothing.
std::vector<Obstacle> Obstacles(const RectTransform& room, const Engine::Object& hints) {
    const Vector2 screen(Engine::Screen::Size());
    const float most = 0.5f * screen.x * screen.y;
    std::vector<const Engine::Object*> figurePanels;
    for (const Engine::Object* root : hints.GetScene().Roots()) {
        for (const StatFigure* figure : root->GetAllInChildren<StatFigure>()) {
            if (const auto* panel = figure->GetObject().GetInParents<Engine::Shape>(); figure->IsLive() && panel) {
                figurePanels.push_back(&panel->GetObject());
            }
        }
    }
    std::vector<Obstacle> found;
    const auto add = [&](const Engine::Rect& place, float cost, bool whole, bool panel) {
        if (place.Width() > 0.0f && place.Height() > 0.0f && place.Width() * place.Height() < most) {
            found.push_back({InRoom(room, place), cost, whole, panel});
        }
    };
    for (const Engine::Object* root : hints.GetScene().Roots()) {
        for (const Engine::Graphic* graphic : root->GetAllInChildren<Engine::Graphic>()) {
            const Engine::Object& object = graphic->GetObject();
            if (!graphic->IsLive() || object.IsUnder(hints) || object.GetInParents<Engine::Canvas>() == nullptr) {
                continue;
            }
            if (const auto* text = dynamic_cast<const Engine::Text*>(graphic)) {
                if (!text->GetText().empty()) {
                    const Engine::Rect lines = text->ShownRect();
                    const Vector2 a = text->GetRect().LocalToScreen(lines.Min);
                    const Vector2 b = text->GetRect().LocalToScreen(lines.Max);
                    add({glm::min(a, b), glm::max(a, b)}, TextCost, true, false);
                }
            } else if (const auto* control = object.Get<Engine::Selectable>();
                       control != nullptr && control->IsLive() && object.Get<Engine::ScrollRect>() == nullptr) {
                const auto* button = object.Get<ThemedButton>();
                const bool main = button != nullptr && button->Style() == ButtonStyle::Primary;
                add(graphic->GetRect().ScreenRect(), main ? MainButtonCost : ControlCost, false, false);
            } else if (dynamic_cast<const Engine::Shape*>(graphic) != nullptr && graphic->RaycastTarget &&
                       object.GetInParents<Engine::Selectable>() == nullptr) {
                const bool figures = std::ranges::find(figurePanels, &object) != figurePanels.end();
                add(graphic->GetRect().ScreenRect(), figures ? FiguresCost : PanelCost, figures, true);
            }
        }
    }
    return found;
}

RectTransform& BuildBubble(Kit::Parent parent, std::string_view key) {
    Engine::Shape& panel = Kit::Panel(parent, "Bubble", PanelStyle::Solid);
    panel.OutlineColor = Theme::Amber;
    panel.RaycastTarget = false;
    RectTransform& bubble = panel.GetRect().Place(Anchor::Center, {}, {BubbleWidth, 0.0f});
    bubble.Add<Engine::HorizontalLayoutGroup>(24.0f, 24.0f);
    bubble.Add<Engine::ContentSizeFitter>(Engine::FitAxes::Height);

    Engine::Shape& window = Kit::Fill(bubble, "Portrait", Theme::Raised);
    window.Corners = Kit::CutCorners(14.0f);
    window.GetRect().Place(Anchor::Center, {}, Vector2(PortraitSide)).Add<Engine::Mask>();
    SlotLook::LoadIcon(Kit::Picture(window, "Picture"), "Avatars/Engineer");

    Engine::Text& words = Kit::Label(bubble, key).SetFontSize(34.0f);
    words.GetObject().SetName("HintText");
    Kit::GrowWide(words);
    return bubble;
}

} // namespace

TutorialCallout& TutorialCallout::Build(TutorialHighlight& frame, Anchor side, std::string_view key) {
    const Engine::BuildScope scope;
    auto& callout = Kit::Box(*frame.GetObject().Parent(), "Callout").Add<TutorialCallout>();
    callout._frame = frame;
    callout._askedDirection = 2.0f * Engine::PointOf(side) - 1.0f;
    callout._shown = Kit::Box(callout, "Shown").GetObject();
    callout._shown->SetActive(false);
    callout._bubble = BuildBubble(*callout._shown, key);
    callout._shown->Add<EaseIn>().Growing = callout._bubble->GetTransform();

    callout._arrow = Kit::Fill(*callout._shown, "Arrow", Theme::Amber, Engine::ShapeForm::Triangle).GetRect();
    callout._arrow->Place(Anchor::Center, {}, ArrowSize);
    callout.PointTo(callout._askedDirection);
    return callout;
}

void TutorialCallout::PointTo(Vector2 direction) {
    _direction = direction;
    const float degrees = glm::degrees(std::atan2(direction.x, -direction.y));
    _arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void TutorialCallout::Settle(const Engine::Rect& frame) {
    if (_bubble->Size().x <= 0.0f) {
        _shown->SetActive(true);
        Engine::Layout::RebuildNow(*_bubble);
    }
    const RectTransform& room = Engine::RectOf(*this);
    // The hint's own frame and bubble are no obstacles; it may lie in the screen that it points into.
    const Engine::Object& hints = *GetObject().Parent();
    std::vector<Obstacle> obstacles = Obstacles(room, hints);
    obstacles.push_back({frame, FrameCost});
    // Nor the other places that the hints mark, such as the slot that a part is to be dragged onto.
    for (const Engine::Object* root : hints.GetScene().Roots()) {
        for (const TutorialHighlight* marked : root->GetAllInChildren<TutorialHighlight>()) {
            if (marked != _frame.Get() && marked->IsLive() && marked->IsShowing()) {
                obstacles.push_back({InRoom(room, Engine::RectOf(*marked).ScreenRect()), FrameCost});
            }
        }
    }

    if (Engine::Camera::Main() != nullptr) {
        for (const Ship* ship : Ship::All()) {
            if (ship->IsLive() && ship->ShipData) {
                obstacles.push_back({InRoom(room, NameTagLayout::HullOnScreen(*ship)), ModelCost});
            }
        }
    }

    const Vector2 half = _bubble->Size() / 2.0f;
    const Vector2 farthest = glm::max(room.Size() / 2.0f - half - Theme::Gap, Vector2(0.0f));
    const auto centreFor = [&](Vector2 direction, Vector2 slide) {
        const Vector2 edge = frame.Center() + direction * frame.Size() / 2.0f;
        return glm::clamp(edge + direction * (half + Distance) + slide, -farthest, farthest);
    };
    float overPanels = 0.0f;
    const auto cost = [&](Vector2 direction, Vector2 slide) {
        const Vector2 centre = centreFor(direction, slide);
        const Engine::Rect bubble{centre - half, centre + half};
        float total = 0.0f;
        overPanels = 0.0f;
        for (const Obstacle& obstacle : obstacles) {
            const float covered = Overlap(bubble, obstacle.Place);
            const Vector2 size = obstacle.Place.Size();
            total += obstacle.Cost * (obstacle.Whole && covered > 0.0f ? size.x * size.y : covered);
            overPanels += obstacle.Panel ? covered : 0.0f;
        }
        // The arrow must still reach the bubble across the gap.
        const Vector2 across = glm::abs(Vector2(direction.y, direction.x));
        const Vector2 edge = frame.Center() + direction * frame.Size() / 2.0f;
        const Vector2 reach = glm::abs(centre - edge) * across;
        return reach.x > half.x || reach.y > half.y ? total + FrameCost * half.x * half.y : total;
    };

    const Vector2 asked = _askedDirection;
    const std::array<Vector2, 4> sides{asked, -asked, Vector2(asked.y, asked.x), -Vector2(asked.y, asked.x)};
    constexpr std::array<float, 13> Slides{0.0f,  -0.15f, 0.15f,  -0.3f, 0.3f,  -0.45f, 0.45f,
                                           -0.6f, 0.6f,   -0.75f, 0.75f, -0.9f, 0.9f};
    Vector2 bestDirection = _direction;
    Vector2 bestSlide = _slide;
    float best = Stickiness * cost(_direction, _slide);
    for (const Vector2& side : sides) {
        const Vector2 across = glm::abs(Vector2(side.y, side.x));
        for (const float share : Slides) {
            const Vector2 slide = share * across * half * 2.0f;
            if (const float price = cost(side, slide); price < best) {
                best = price;
                bestDirection = side;
                bestSlide = slide;
            }
        }
    }
    _slide = bestSlide;
    if (bestDirection != _direction) {
        PointTo(bestDirection);
    }
    // A hint that blocks nothing steps aside while it would lie over an open panel, since the player is reading that.
    cost(_direction, _slide);
    _yielding = _frame->GetObject().GetInChildren<InverseMaskObject>() == nullptr &&
                overPanels > MostOverPanels * 4.0f * half.x * half.y;
}

void TutorialCallout::OnLateFrame() {
    if (!_frame->IsShowing()) {
        _shown->SetActive(false);
        return;
    }
    const RectTransform& room = Engine::RectOf(*this);
    const Engine::Rect frame = Engine::RectOf(*_frame).RectIn(room);
    const double now = Engine::Time::RealNow();
    // Never from under a finger that is about to tap it.
    const bool moved = frame.Min != _settledFrame.Min || frame.Max != _settledFrame.Max;
    const double since = now - _settledAt;
    if (_settledAt < 0.0 ||
        (!Engine::Input::PointerHeld() && (since >= SettleSeconds || (moved && since >= MovingSettleSeconds)))) {
        _settledAt = now;
        _settledFrame = frame;
        Settle(frame);
    }
    _shown->SetActive(!_yielding);
    const Vector2 edge = frame.Center() + _direction * frame.Size() / 2.0f;
    const float bob = BobReach * std::sin(BobRadiansPerSecond * static_cast<float>(now));
    _arrow->SetAnchoredPosition(edge + _direction * (Distance / 2.0f + bob));

    const Vector2 half = _bubble->Size() / 2.0f;
    const Vector2 farthest = glm::max(room.Size() / 2.0f - half - Theme::Gap, Vector2(0.0f));
    _bubble->SetAnchoredPosition(glm::clamp(edge + _direction * (half + Distance) + _slide, -farthest, farthest));
}

} // namespace Quorvex
