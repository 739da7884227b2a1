#pragma once

#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// A program that is built when first used, together with the locations of the uniforms named here.
/// A run thus compiles only the shaders that it shows.
class LazyProgram {
public:
    LazyProgram(const char* shader, const char* define, std::vector<const char*> uniforms)
        : _shader(shader), _define(define), _uniformNames(std::move(uniforms)) {}

    void Use(const Device& device) {
        if (!_program) {
            _program = device.LoadProgram(_shader, _define);
            for (const char* name : _uniformNames) {
                _locations.push_back(_program->Uniform(name));
            }
        }
        _program->Use();
    }

    /// Uses it and sets its uniforms, in the order in which they were named.
    template <class... Values>
    void Use(const Device& device, const Values&... values) {
        Use(device);
        std::size_t index = 0;
        (_program->Set(_locations[index++], values), ...);
    }

private:
    const char* _shader;
    const char* _define;
    std::vector<const char*> _uniformNames;
    std::vector<int> _locations;
    std::unique_ptr<Program> _program;
};

} // namespace Engine::Gl
