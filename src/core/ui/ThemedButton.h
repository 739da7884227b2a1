#pragma once

#include "engine/ui/Button.h"

#include <optional>

namespace Engine {
class CanvasGroup;
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

enum class ButtonStyle {
    /// Amber: the one thing on a screen that the player most likely wants.
    Primary,
    Secondary,
    Danger,
    /// Framed like a panel: cards, list rows, counters.
    Card,
    /// No frame until it is hovered: icons in a bar, links.
    Quiet,
};

/// A button in the game's look, which shows hover, press, disabled and chosen, and clicks. `Kit` makes them.
class ThemedButton : public Engine::Button {
public:
    /// Gives `object` a frame and a button, with nothing in it.
    static ThemedButton& AddTo(Engine::Object& object, ButtonStyle style);

    void SetStyle(ButtonStyle style);
    ButtonStyle Style() const { return _style; }
    /// Lights it as the chosen one of its kind.
    void SetChosen(bool chosen);
    /// Replaces the colour of its line.
    void SetAccent(Engine::Color accent);

    // Each of these adds its part at the first call; the parts stand in one centred row, in the order added.
    ThemedButton& SetIcon(std::string_view icon);
    /// Takes a localization key.
    ThemedButton& SetCaption(std::string_view key);

    /// For code that writes these itself; each is added if it is not there yet.
    Engine::Image& Icon();
    Engine::Text& Caption();
    Engine::Text& Price();
    Engine::Shape& Frame() const { return *_frame; }

private:
    Engine::Object& Content();
    void Show(Engine::ControlState state);

    Engine::Ref<Engine::Shape> _frame;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::Object> _content;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _caption;
    Engine::Ref<Engine::Text> _price;
    std::optional<Engine::Color> _accent;
    /// What the parts were last coloured; one that its owner has recoloured since is left alone.
    Engine::Color _ink;
    ButtonStyle _style = ButtonStyle::Secondary;
    bool _chosen = false;
};

} // namespace Quorvex
