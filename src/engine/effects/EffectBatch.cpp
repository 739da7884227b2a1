#include "engine/effects/EffectBatch.h"

#include "engine/effects/EffectAtlas.h"

namespace Engine {
namespace {

/// Added light also hides a little of what is behind it, so that a pile of glows keeps its hue and does not turn white.
constexpr float GlowCover = 0.6f;
constexpr float FaintestAlpha = 1 / 255.0f;
/// A quad fades away as it grows from the first to the second of these multiples of the picture's height. Flying
/// through an explosion thus neither blinds the player nor fills the screen fifty times over.
constexpr float FadeFromShare = 1.5f;
constexpr float FadeToShare = 3;

} // namespace

void EffectBatch::Begin(const View& view) {
    _view = &view;
    _vertices.clear();
    _indices.clear();
}

float EffectBatch::AtLeast(float width, float minPixels, Vector3 point) const {
    return width > 0 ? std::max(width, minPixels / View::ReferenceHeight * _view->HeightAt(point)) : 0;
}

void EffectBatch::AddQuad(const Quad& quad, const EffectPaint& paint) {
    AddQuad(quad, paint, EffectAtlas::Cell(paint.Shape));
}

void EffectBatch::AddQuad(const Quad& quad, const EffectPaint& paint, const Rect& uv) {
    Color tint = quad.Tint;
    if (quad.Facing == Facing::Camera && _view->Perspective) {
        tint.A *= InverseLerp(FadeToShare, FadeFromShare, quad.Size.x / _view->HeightAt(quad.Centre));
    }
    if (tint.A < FaintestAlpha || quad.Size.x <= 0 || !_view->Sees(quad.Centre, glm::length(quad.Size) / 2)) {
        return;
    }
    const auto [right, up] = HalfSides(quad);
    AddRung(quad.Centre + up, right, uv, uv.Min.y, tint, paint);
    AddRung(quad.Centre - up, right, uv, uv.Max.y, tint, paint);
    JoinLastRungs();
}

std::pair<Vector3, Vector3> EffectBatch::HalfSides(const Quad& quad) const {
    const Vector2 half = quad.Size * 0.5f;
    if (quad.Facing == Facing::Along) {
        const Vector3 sideways = Sideways(quad.Centre, quad.Direction);
        // Seen end on it would vanish, so it keeps at least its width in the plane of the picture.
        const Vector3 flat = Normalized(glm::cross(_view->ToEye(quad.Centre), sideways));
        const float lacking = std::max(std::min(half.x, half.y) - half.y * glm::dot(flat, quad.Direction), 0.0f);
        return {sideways * half.x, quad.Direction * half.y + flat * lacking};
    }
    Vector3 right = _view->Right;
    Vector3 up = _view->Up;
    if (quad.Facing != Facing::Camera) {
        right = quad.Rotation * Axis::Right;
        up = quad.Rotation * (quad.Facing == Facing::Forward ? Axis::Up : Axis::Forward);
    }
    const float cosine = std::cos(quad.Roll);
    const float sine = std::sin(quad.Roll);
    return {(right * cosine + up * sine) * half.x, (up * cosine - right * sine) * half.y};
}

Vector3 EffectBatch::Sideways(Vector3 point, Vector3 direction) const {
    const Vector3 sideways = Normalized(glm::cross(direction, _view->ToEye(point)));
    return sideways == Vector3() ? _view->Right : sideways;
}

void EffectBatch::EndRibbon(const EffectPaint& paint) {
    const Rect uv = EffectAtlas::Cell(paint.Shape);
    Vector3 lastSideways;
    for (std::size_t i = 0; i < _ribbon.size(); ++i) {
        const RibbonPoint& point = _ribbon[i];
        const Vector3 before = _ribbon[i > 0 ? i - 1 : i].Position;
        const Vector3 after = _ribbon[std::min(i + 1, _ribbon.size() - 1)].Position;
        Vector3 sideways = Sideways(point.Position, Normalized(after - before));
        if (glm::dot(sideways, lastSideways) < 0) {
            sideways = -sideways;
        }
        lastSideways = sideways;
        AddRung(point.Position, sideways * (point.Width / 2), uv, uv.Center().y, point.Tint, paint);
        if (i > 0 && _view->Sees(point.Position, glm::distance(point.Position, before) + point.Width)) {
            JoinLastRungs();
        }
    }
    _ribbon.clear();
}

void EffectBatch::AddRung(Vector3 centre, Vector3 half, const Rect& uv, float v, Color tint, const EffectPaint& paint) {
    const float alpha = Clamp01(tint.A);
    const float cover = paint.Additive ? GlowCover * Clamp01(std::max({tint.R, tint.G, tint.B})) : 1;
    const Vector4 color(Vector3(tint.R, tint.G, tint.B) * alpha, cover * alpha);
    _vertices.push_back({centre - half, {uv.Min.x, v, paint.Heat * alpha}, color});
    _vertices.push_back({centre + half, {uv.Max.x, v, paint.Heat * alpha}, color});
}

void EffectBatch::JoinLastRungs() {
    const auto first = static_cast<std::uint32_t>(_vertices.size() - 4);
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

} // namespace Engine
