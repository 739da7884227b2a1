#pragma once

#include "core/framework/SingletonRoot.h"
#include "engine/scene/Scenes.h"

#include <functional>
#include <vector>

namespace Quorvex {

/// Delays, layout and pointer helpers, and component searches.
///
/// The searches go depth first through the loaded scenes in the order of their loading, inactive objects included,
/// and take at most the first match of each object. They are not for every frame.
class PersonalUtility {
public:
    /// Runs `action` after `time` seconds of game time, unless `behaviour` is destroyed or deactivated first.
    static Engine::RoutineHandle Delay(std::function<void()> action, float time, Engine::Component& behaviour);
    /// The same in frames; with 0 or less, `action` has run when this returns.
    static Engine::RoutineHandle DelayByFrames(std::function<void()> action, int numberOfFrames,
                                               Engine::Component& behaviour);
    static Engine::Routine DelayCoroutine(std::function<void()> action, float time);
    static Engine::Routine DelayCoroutineByFrames(std::function<void()> action, int numberOfFrames);

    /// Lays out a UI object at the end of this frame, then its ancestors, one in each frame.
    static void RebuildLayoutBottomUp(Engine::Object& rect);
    static bool IsPointerOverUIObject();

    /// Where to aim so that a bullet meets a target that keeps its course, to within 0.1 units. It is the target's own
    /// place when that is faster than the bullet or hardly moves, and zero when the search fails.
    static Vector3 PredictiveGunnaryFunc(float bulletSpeed, float targetSpeed, Vector3 targetPosition,
                                         Vector3 targetDirection, Vector3 shootPosition);

    /// Both ends count.
    static constexpr bool InRange(float value, float otherValue, float offsetMin, float offsetMax) {
        return value >= otherValue - offsetMin && value <= otherValue + offsetMax;
    }

    /// Looks at no more than `overflowBreak` objects, starting with `object` itself.
    template <class T>
    static T* FindComponentInHierarchyBottomUp(const Engine::Object& object, int overflowBreak = 1000) {
        for (const Engine::Object* at = &object; at != nullptr && overflowBreak > 0; at = at->Parent()) {
            if (T* found = at->Get<T>()) {
                return found;
            }
            --overflowBreak;
        }
        return nullptr;
    }

    template <class T>
    static T* FindComponentInHierarchyTopDown(const Engine::Object& object) {
        return object.GetInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindComponentsInHierarchyTopDown(const Engine::Object& object) {
        std::vector<T*> list;
        FindComponentsInHierarchyTopDown_Helper(object, list);
        return list;
    }

    template <class T>
    static void FindComponentsInHierarchyTopDown_Helper(const Engine::Object& object, std::vector<T*>& list) {
        if (T* found = object.Get<T>()) {
            list.push_back(found);
        }
        for (const Engine::Object* child : object.Children()) {
            FindComponentsInHierarchyTopDown_Helper(*child, list);
        }
    }

    /// The persistent area is not searched.
    template <class T>
    static T* FindComponentInScene() {
        for (const auto& scene : Engine::Scenes::Get().Loaded()) {
            for (const Engine::Object* root : scene->Roots()) {
                if (T* found = FindComponentInHierarchyTopDown<T>(*root)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponentsInScene() {
        std::vector<T*> list;
        for (const auto& scene : Engine::Scenes::Get().Loaded()) {
            for (const Engine::Object* root : scene->Roots()) {
                FindComponentsInHierarchyTopDown_Helper(*root, list);
            }
        }
        return list;
    }

    /// Everything under an active singleton, the persistent ones among them. What hangs under two is listed twice.
    template <class T>
    static std::vector<T*> FindComponentsInDDOL() {
        std::vector<T*> list;
        for (const SingletonRoot* singleton : FindActiveSingletons()) {
            FindComponentsInHierarchyTopDown_Helper(singleton->GetObject(), list);
        }
        return list;
    }

private:
    static std::vector<SingletonRoot*> FindActiveSingletons();
    static Engine::Routine Coroutine_RebuildLayout(Engine::Ref<Engine::Object> rect);
};

} // namespace Quorvex
