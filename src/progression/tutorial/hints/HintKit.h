#pragma once

#include "core/ui/Kit.h"
#include "engine/scene/Scenes.h"
#include "progression/tutorial/TutorialPieces.h"
#include "progression/tutorial/overlays/TutorialCallout.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"

namespace Quorvex {

class TutorialFleetScene;

/// What a frame does to the rest of the screen.
enum class Shade {
    /// Nothing: the player is free to do otherwise.
    None,
    Blocking,
    /// Blocking, but light enough to see where a drag goes.
    Light,
};

/// The parts from which one scene's hints are built. Its canvas lies under the popups, so that a hint never stands in
/// the way of closing one.
class HintKit {
public:
    HintKit();

    Engine::RectTransform& Canvas() const { return _canvas; }
    /// The scene's object of this name; a scene without one is a fault, and throws.
    Engine::RectTransform& Control(std::string_view name) const;
    /// The same for a component; the scene's singletons are not yet bound.
    template <class T>
    T& Find() const {
        for (const Engine::Object* root : _canvas.GetObject().GetScene().Roots()) {
            if (T* found = root->GetInChildren<T>()) {
                return *found;
            }
        }
        throw std::logic_error("A hint needs a component that its scene lacks");
    }

    /// An empty hint that shows while the task is active. Of two blocking ones, the one added first shows.
    Engine::Object& Hint(const std::string& taskID) const { return Hint(taskID, _canvas); }
    Engine::Object& Hint(const std::string& taskID, Kit::Parent parent) const;
    /// The commonest hint: a frame around a control that the player taps itself, and a bubble.
    Engine::Object& PointAt(const std::string& taskID, std::string_view control, Engine::Anchor side,
                            std::string_view key, Shade shade = Shade::Blocking) const;

    /// One part of a hint that has several; all but the first start hidden.
    static Engine::Object& Stage(Engine::Object& hint, std::string name, bool first = false);
    /// Lets `event` replace one stage by another.
    static void SwitchOn(Engine::Event<>& event, Engine::Object& from, Engine::Object& to);
    /// Lets `event` complete these tasks, and start the next if one is named. With `provisional` that is not saved, for
    /// what is lost when the player quits.
    static void CompleteOn(Engine::Event<>& event, Kit::Parent host, std::vector<std::string> tasks,
                           std::string next = {}, bool provisional = false);

    /// The pointer passes through it. `target` may be left for a finder to set.
    static TutorialHighlight& Frame(Kit::Parent parent, Engine::RectTransform* target, Shade shade,
                                    Vector2 padding = Vector2(20.0f));
    /// Makes a frame take the pointer, for a piece on the object that this gives.
    static Engine::Object& CatchPointer(TutorialHighlight& frame);
    /// The same with a button, whose click it gives.
    static Engine::Event<>& CatchClick(TutorialHighlight& frame);
    /// Adds a hand that shows a drag.
    static void ShowDrag(const TutorialCallout& callout, Engine::Transform& from, Engine::Transform& to);

private:
    Engine::RectTransform& _canvas;
    TutorialFleetScene& _scene;
};

} // namespace Quorvex
