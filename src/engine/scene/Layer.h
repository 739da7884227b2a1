#pragma once

#include <cstdint>

namespace Engine {

/// Each object is on one of 32 layers, by which cameras and physics queries choose what they see.
/// The game names its own from `FirstCustom` on.
enum class Layer : std::uint8_t { Default = 0, UI = 1, FirstCustom = 2 };

using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask();

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<unsigned>(layers)) | ... | LayerMask());
}

} // namespace Engine
