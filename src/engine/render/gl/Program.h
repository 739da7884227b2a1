#pragma once

#include "base/Vector.h"

#include <span>
#include <string>

namespace Engine::Gl {

/// A linked pair of shaders; `Device::LoadProgram` makes one. Look uniforms up once and keep their locations.
class Program {
public:
    /// Throws `std::runtime_error`, naming `name`, when the sources are faulty.
    Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    /// A uniform's location. Setting one that the program does not have does nothing.
    int Uniform(const char* name) const;

    // The program must be in use.
    void Set(int uniform, int value) const;
    void Set(int uniform, float value) const;
    void Set(int uniform, Base::Vector2 value) const;
    void Set(int uniform, Base::Vector4 value) const;
    void Set(int uniform, const Base::Matrix4& value) const;
    void Set(int uniform, std::span<const Base::Vector4> values) const;

private:
    unsigned _name = 0;
};

} // namespace Engine::Gl
