#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace wr {

using Json = nlohmann::ordered_json;

class GameObject;
class Component;

/// A scene, prefab or level file that cannot be used. The message names the file, the place
/// in it and the reason.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// State of one scene load: where we are (for messages) and the object references that are
/// resolved once every object exists.
class LoadContext {
  public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    /// "file: object 'A/B': component 'X': field 'y'" for messages.
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    void PushPlace(std::string part) { places_.push_back(std::move(part)); }
    void PopPlace() { places_.pop_back(); }

    GameObject* object = nullptr;      ///< the object whose fields are being read
    GameObject* prefabRoot = nullptr;  ///< root of the prefab instance being read, if any

    /// Resolves a reference written in scene data: "A/B" from the scene's roots, "~/a/b" from
    /// the enclosing prefab instance, "~" that instance itself, "" none.
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    GameObject* ResolvePath(const std::string& path) const;
    void RunFixups();

  private:
    std::string file_;
    std::vector<std::string> places_;
    std::vector<std::function<void()>> fixups_;
};

/// Bounds of a number field, checked when scene data is read: `Range{0, 405}` takes 0 to 405;
/// Range::Seconds and the other named ranges are the usual shapes. A refused value fails through
/// the LoadContext with the field's name, its unit and the bounds ("timeToShow in seconds must be 0
/// or more").
struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    /// min itself is refused: the value must lie above it.
    bool aboveMin = false;
    /// Named in the message ("seconds"); empty for none.
    const char* unit = "";

    /// The same lower bound and unit, with `upper` as the largest value taken.
    constexpr Range AtMost(double upper) const {
        Range r = *this;
        r.max = upper;
        return r;
    }
    /// Refuses `value` of `field` through `ctx` when it lies outside.
    void Check(double value, const std::string& field, LoadContext& ctx) const;
    /// Check for a number, both components of a Vec2 or each element of a list (its place
    /// named as "[i]").
    template <class F>
    void CheckEach(const F& value, const std::string& field, LoadContext& ctx) const;

    static const Range NonNegative;
    static const Range Positive;
    static const Range Seconds;
    static const Range Minutes;
};

inline constexpr Range Range::NonNegative{.min = 0};
inline constexpr Range Range::Positive{.min = 0, .aboveMin = true};
inline constexpr Range Range::Seconds{.min = 0, .unit = "seconds"};
inline constexpr Range Range::Minutes{.min = 0, .unit = "minutes"};

template <class F>
void Range::CheckEach(const F& value, const std::string& field, LoadContext& ctx) const {
    static_assert(!std::is_same_v<F, bool>, "a range bounds numbers");
    if constexpr (std::is_arithmetic_v<F>) {
        Check(static_cast<double>(value), field, ctx);
    } else if constexpr (std::is_same_v<F, Vec2>) {
        Check(value.x, field, ctx);
        Check(value.y, field, ctx);
    } else {
        for (size_t i = 0; i < value.size(); ++i) {
            ctx.PushPlace("[" + std::to_string(i) + "]");
            CheckEach(value[i], field, ctx);
            ctx.PopPlace();
        }
    }
}

/// The position in `names` of the name `j` holds: how an enumeration is written by name, with
/// `names` in the enumeration's order. Any other value is refused, listing the names.
size_t ReadName(const Json& j, std::span<const std::string_view> names, LoadContext& ctx);

/// Reads one field type from scene data. Specialised for every type a component may declare.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        const auto v = j.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            ctx.Fail("number out of range");
        out = static_cast<T>(v);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > 1e7) ctx.Fail("number not finite or too large");
        out = static_cast<T>(v);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
        FieldCodec<float>::Read(j[0], out.x, ctx);
        FieldCodec<float>::Read(j[1], out.y, ctx);
    }
};

/// Colours as "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.PushPlace("[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
            ctx.PopPlace();
        }
    }
};

/// An object reference (see LoadContext::ResolvePath).
template <>
struct FieldCodec<GameObject*> {
    static void Read(const Json& j, GameObject*& out, LoadContext& ctx);
};

/// A reference to a component: the path of its object; the object must have one.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, T*& out, LoadContext& ctx) {
        if (!j.is_string() && !j.is_null()) ctx.Fail("expected an object path");
        if (j.is_null() || j.get<std::string>().empty()) {
            out = nullptr;
            return;
        }
        const std::string place = ctx.Place();
        const std::string path = j.get<std::string>();
        GameObject* prefabRoot = ctx.prefabRoot;
        GameObject* self = ctx.object;
        ctx.Defer([&out, &ctx, path, place, prefabRoot, self] {
            ctx.prefabRoot = prefabRoot;
            ctx.object = self;
            GameObject* object = ctx.ResolvePath(path);
            if (!object) throw SceneError(place + ": no object at '" + path + "'");
            out = FindTyped(*object);
            if (!out) throw SceneError(place + ": '" + path + "' lacks the component");
        });
    }
    static T* FindTyped(GameObject& object);
};

/// A scene-wired event: a list of "ObjectPath:Operation" calls.
template <>
struct FieldCodec<Event> {
    static void Read(const Json& j, Event& out, LoadContext& ctx);
};

}  // namespace wr

#include "platform/core/GameObject.h"

template <class T>
T* wr::FieldCodec<T*, std::enable_if_t<std::is_base_of_v<wr::Component, T>>>::FindTyped(
    GameObject& object) {
    return object.GetComponent<T>();
}
