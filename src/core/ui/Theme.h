#pragma once

#include "engine/math/Color.h"

/// The colours, sizes and icons of the whole interface. Lengths are canvas units of a 1920 x 1080 layout, on an
/// 8-unit grid.
namespace Quorvex::Theme {

using Engine::Color;

inline constexpr Color Ground = Color::Hex(0x070B16);
inline constexpr Color Panel = Color::Hex(0x101A2E);
inline constexpr Color Line = Color::Hex(0x27405F);
inline constexpr Color Text = Color::Hex(0xE8F1FF);
inline constexpr Color DimText = Color::Hex(0x8CA3C4);
inline constexpr Color Cyan = Color::Hex(0x38D6FF);
inline constexpr Color Amber = Color::Hex(0xFFB23E);
inline constexpr Color Red = Color::Hex(0xFF5C5C);
inline constexpr Color Green = Color::Hex(0x52E09C);
inline constexpr Color Violet = Color::Hex(0xB68CFF);

/// A control or a chosen card, one step lighter than a panel.
inline constexpr Color Raised = Color::Hex(0x16294A);
/// The empty part of a bar.
inline constexpr Color Track = Color::Hex(0x1B2942);
/// Text and icons on amber or cyan.
inline constexpr Color Ink = Color::Hex(0x1C1204);
/// What dims the screen behind a dialog.
inline constexpr Color Scrim = Color::Hex(0x03060E, 0.78f);

// What the colours stand for.
inline constexpr Color OwnSide = Cyan;
inline constexpr Color EnemySide = Red;
inline constexpr Color Action = Amber;
inline constexpr Color Danger = Red;
inline constexpr Color Gain = Green;
inline constexpr Color Coins = Amber;
inline constexpr Color Crystals = Violet;
inline constexpr Color Energy = Green;
inline constexpr Color Experience = Cyan;
inline constexpr Color Health = Green;
inline constexpr Color Armor = Amber;
inline constexpr Color Shields = Cyan;

/// Between the edge of the screen and what stands on it.
inline constexpr float Margin = 32.0f;
/// Between neighbours.
inline constexpr float Gap = 16.0f;
/// Inside a panel.
inline constexpr float Padding = 32.0f;
/// The least height of anything that can be tapped, and the usual one of a button.
inline constexpr float SmallControl = 72.0f;
inline constexpr float Control = 88.0f;
inline constexpr float TopBarHeight = 96.0f;
inline constexpr float NavigationBarHeight = 128.0f;
inline constexpr float LineWidth = 2.0f;
inline constexpr float EaseSeconds = 0.18f;

/// Sort orders of canvases, from the back to the front.
namespace Order {
inline constexpr int Screen = 0;
inline constexpr int Bars = 10;
inline constexpr int Menu = 20;
inline constexpr int Popup = 100;
inline constexpr int Rewards = 200;
inline constexpr int Tutorial = 300;
inline constexpr int Effects = 400;
inline constexpr int Loading = 500;
inline constexpr int Dialog = 600;
inline constexpr int Connectivity = 700;
inline constexpr int Developer = 900;
} // namespace Order

/// Names in the icon font of what many screens show.
namespace Icon {
inline constexpr const char* Coins = "coin";
inline constexpr const char* Crystals = "diamond";
inline constexpr const char* Energy = "flash";
inline constexpr const char* ArenaEnergy = "sword";
inline constexpr const char* Experience = "star";
inline constexpr const char* SkipAds = "ticket";
inline constexpr const char* Video = "play-circle";
inline constexpr const char* Back = "chevron-left";
inline constexpr const char* Close = "close";
inline constexpr const char* Check = "check";
inline constexpr const char* Lock = "lock";
inline constexpr const char* Edit = "pencil";
inline constexpr const char* Add = "plus";
inline constexpr const char* Timer = "timer-sand";
} // namespace Icon

} // namespace Quorvex::Theme
