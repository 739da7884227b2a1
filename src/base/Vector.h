#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Base {

// Space is left-handed: +x right, +y up, +z forward. Vectors start as zero, rotations and matrices as identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

} // namespace Base

namespace Quorvex {

using Base::Quaternion;
using Base::Vector2;
using Base::Vector2Int;
using Base::Vector3;
using Base::Vector3Int;

} // namespace Quorvex
