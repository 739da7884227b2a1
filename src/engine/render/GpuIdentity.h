#pragma once

#include <memory>

namespace Engine {

/// Names something of which the renderer keeps a copy on the GPU. The renderer watches the token and frees the copy
/// once it is gone, so the owner needs no GL at all.
class GpuIdentity {
public:
    GpuIdentity() = default;
    GpuIdentity(const GpuIdentity&) = delete;
    GpuIdentity& operator=(const GpuIdentity&) = delete;

    const std::shared_ptr<const char>& Token() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>();
};

} // namespace Engine
