#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Object.h"

/// Reads the interface as a player sees it, for tools and tests. Not for every frame.
namespace Engine::UiInspector {

enum class Kind { Text, Button, Input, ScrollView, OtherControl };

struct Item {
    UiInspector::Kind Kind = UiInspector::Kind::Text;
    Object* Owner = nullptr;
    /// What a text shows, without tags and icons; for a control, the first text under it.
    std::string Text;
    /// A text as it was set, with its tags and before it was put in capitals.
    std::string Source;
    /// The part of it that the masks and the screen leave, in pixels from the bottom left corner.
    Rect Place;
    /// Something that is drawn over it would take a tap in the middle of `Place`.
    bool Covered = false;
    /// The place on the screen of what covers it, when it is covered.
    Rect Cover;
    /// False for a disabled control.
    bool Interactable = true;
    bool Overflows = false;
    bool MissingGlyphs = false;
};

/// The texts and controls that are on the screen and not faded out, in drawing order.
std::vector<Item> Visible();

/// Each object of this name that has a visible graphic on or under it, in drawing order.
std::vector<Item> FindByName(std::string_view name);

} // namespace Engine::UiInspector
