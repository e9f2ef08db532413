/*
 * Ties the names used in scene files to members of the camera, sprite and particle components.
 * RegisterRenderTypes chains the entries for one component on what Add returns; plain members go
 * through Field, while values with more than one JSON form go through Custom and one of the two
 * readers here. Those readers write straight into the component and report bad input through the
 * LoadContext.
 */
#include "platform/render/Registration.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

namespace {

constexpr std::array<std::string_view, 3> kClearFlags{"SolidColor", "Depth", "Nothing"};

/// A bit mask (-1 for every layer) or a list of layer numbers.
void ReadCullingMask(Camera& camera, const Json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
        // Read as long long because the largest mask, 0xFFFFFFFF, does not fit a 32-bit int. The
        // value is a set of bits, not a layer number: 5 (binary 101) selects layers 0 and 2.
        const long long v = j.get<long long>();
        if (v < -1 || v > 0xFFFFFFFFll) ctx.Fail("mask out of range");
        camera.cullingMask = v == -1 ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a layer mask or a list of layers");
    // Starts with no layer, so an empty list gives a mask of 0. Layers are merged with OR, so a
    // repeated number changes nothing: [0, 2, 2] gives 5.
    uint32_t mask = 0;
    for (const Json& layer : j) {
        int n = 0;
        FieldCodec<int>::Read(layer, n, ctx);
        // The check stands before the shift because shifting a 32-bit value by a negative count,
        // or by 32 or more, is undefined.
        if (n < 0 || n > 31) ctx.Fail("layer " + std::to_string(n) + " outside 0..31");
        mask |= 1u << n;
    }
    camera.cullingMask = mask;
}

/// A single number is a constant; [min, max] a range.
template <Vec2 ParticleEmitter::*member>
void ReadMinMax(ParticleEmitter& e, const Json& j, LoadContext& ctx) {
    // The target member is a template argument, so each instantiation is an ordinary function with
    // the signature of ReadCullingMask's kind, which is what lets Custom take it without a lambda
    // per field.
    Vec2& out = e.*member;
    if (j.is_number()) {
        FieldCodec<float>::Read(j, out.x, ctx);
        // Both ends get the same value: 2.5 is stored as the range (2.5, 2.5).
        out.y = out.x;
        return;
    }
    FieldCodec<Vec2>::Read(j, out, ctx);
    // Equal ends pass, so [3, 3] means the same as the single number 3.
    if (out.y < out.x) ctx.Fail("range [min, max] with max below min");
}

}  // namespace

void RegisterRenderTypes(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize, Range::Positive)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags, kClearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Custom("cullingMask", ReadCullingMask)
        .Field("depth", &Camera::depth);

    registry.Add<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mirrorSides", &SpriteRenderer::mirrorSides)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);

    registry.Add<ParticleEmitter>("ParticleEmitter")
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("looping", &ParticleEmitter::looping)
        .Field("duration", &ParticleEmitter::duration)
        .Field("emissionRate", &ParticleEmitter::emissionRate)
        .Field("burstCount", &ParticleEmitter::burstCount)
        .Field("maxParticles", &ParticleEmitter::maxParticles, Range{0, 100000})
        .Custom("startLifetime", ReadMinMax<&ParticleEmitter::startLifetime>)
        .Custom("startSpeed", ReadMinMax<&ParticleEmitter::startSpeed>)
        .Custom("startSize", ReadMinMax<&ParticleEmitter::startSize>)
        .Custom("startRotation", ReadMinMax<&ParticleEmitter::startRotation>)
        .Custom("angularVelocity", ReadMinMax<&ParticleEmitter::angularVelocity>)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("shapeRadius", &ParticleEmitter::shapeRadius)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("worldSpace", &ParticleEmitter::worldSpace)
        .Field("seed", &ParticleEmitter::seed)
        .Field("sortingLayer", &ParticleEmitter::sortingLayer)
        .Field("sortingOrder", &ParticleEmitter::sortingOrder)
        .Op("Play", &ParticleEmitter::Play)
        .Op("Clear", &ParticleEmitter::Clear);
}

}  // namespace wr
