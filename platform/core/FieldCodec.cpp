/*
 * Reads JSON values from scene files into component fields and reports bad ones as a SceneError
 * that names the file and the place in it. Plain values are converted at once. Object references
 * and event calls take two steps: Read checks the form of the text and defers a fixup, and
 * RunFixups later resolves the paths. The fixups hold references to the field and to the context,
 * so both must stay where they are until the fixups have run.
 */
#include "platform/core/FieldCodec.h"

#include <sstream>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace wr {

std::string LoadContext::Place() const {
    std::string place = file_;
    for (const auto& p : places_) place += ": " + p;
    return place;
}

void LoadContext::Fail(const std::string& reason) const {
    // Always throws; the readers below rely on this and go on after a check as if the value were
    // good.
    throw SceneError(Place() + ": " + reason);
}

GameObject* LoadContext::ResolvePath(const std::string& path) const {
    // "~" is the prefab root itself and "~/a/b" is the path "a/b" searched from it; any other path
    // is searched in the scene of the current object. Without a root or an object the result is
    // nullptr, which the fixups turn into an error.
    if (path == "~") return prefabRoot ? prefabRoot : nullptr;
    if (path.rfind("~/", 0) == 0)
        return prefabRoot ? prefabRoot->FindPath(path.substr(2)) : nullptr;
    return object ? object->scene().Find(path) : nullptr;
}

void LoadContext::RunFixups() {
    // A fixup may need the prefab root of its own object; each captured what it needs.
    for (auto& fixup : fixups_) fixup();
    fixups_.clear();
}

namespace {

/// "0.5", "10", "1e+07": bounds as a reader of the file would write them.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void Range::Check(double value, const std::string& field, LoadContext& ctx) const {
    // With aboveMin the lower bound itself is refused: for min 0, 0 fails and 0.1 passes. NaN is
    // refused too, because `value <= max` is false for it.
    const bool belowMin = aboveMin ? value <= min : value < min;
    if (!belowMin && value <= max) return;
    std::string rule;
    // Bounds 0 and 1 read "must lie in 0..1". With aboveMin, 0 and 10 read "must be above 0 and at
    // most 10", and an infinite bound is left out: "must be 1 or more".
    if (std::isfinite(min) && std::isfinite(max) && !aboveMin) {
        rule = "lie in " + Number(min) + ".." + Number(max);
    } else {
        std::string lower, upper;
        if (std::isfinite(min))
            lower = aboveMin ? "above " + Number(min) : Number(min) + " or more";
        if (std::isfinite(max)) upper = "at most " + Number(max);
        rule = "be " + lower + (lower.empty() || upper.empty() ? "" : " and ") + upper;
    }
    const std::string in = *unit ? " in " + std::string(unit) : std::string();
    ctx.Fail(field + in + " must " + rule);
}

size_t ReadName(const Json& j, std::span<const std::string_view> names, LoadContext& ctx) {
    std::string name;
    FieldCodec<std::string>::Read(j, name, ctx);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    std::string choices;
    for (auto n : names) choices += (choices.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    ctx.Fail("expected one of " + choices);
}

static int HexByte(const std::string& s, size_t at, LoadContext& ctx) {
    const auto digit = [&](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        ctx.Fail("bad colour '" + s + "'");
    };
    // The high digit comes first: "80" is 8 * 16 + 0 = 128. The caller has checked the length, so
    // both characters exist.
    return digit(s[at]) * 16 + digit(s[at + 1]);
}

void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Seven characters are "#" and three pairs, nine add a pair for alpha. "#ff8000" gives r =
        // 1, g = 128/255 (about 0.5), b = 0 and, with no fourth pair, a = 1.
        if (s.size() != 7 && s.size() != 9)
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        if (s[0] != '#') ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        out.r = HexByte(s, 1, ctx) / 255.0f;
        out.g = HexByte(s, 3, ctx) / 255.0f;
        out.b = HexByte(s, 5, ctx) / 255.0f;
        out.a = s.size() == 9 ? HexByte(s, 7, ctx) / 255.0f : 1.0f;
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("expected a colour");
    float* channels[] = {&out.r, &out.g, &out.b, &out.a};
    // Set before the loop, so a list of three numbers gives an opaque colour. The size check above
    // keeps i within the four channels.
    out.a = 1;
    for (size_t i = 0; i < j.size(); ++i) {
        FieldCodec<float>::Read(j[i], *channels[i], ctx);
        if (*channels[i] < 0 || *channels[i] > 1) ctx.Fail("colour channel outside 0..1");
    }
}

void FieldCodec<GameObject*>::Read(const Json& j, GameObject*& out, LoadContext& ctx) {
    // Null and an empty string both mean "no object" and need no fixup.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path");
    const std::string path = j.get<std::string>();
    // Place, prefab root and object are copied now, because the context will have moved on when
    // the fixup runs. The fixup puts the last two back for ResolvePath.
    const std::string place = ctx.Place();
    GameObject* prefabRoot = ctx.prefabRoot;
    GameObject* self = ctx.object;
    ctx.Defer([&out, &ctx, path, place, prefabRoot, self] {
        ctx.prefabRoot = prefabRoot;
        ctx.object = self;
        out = ctx.ResolvePath(path);
        if (!out) throw SceneError(place + ": no object at '" + path + "'");
    });
}

void FieldCodec<Event>::Read(const Json& j, Event& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of \"ObjectPath:Operation\" calls");
    // The calls read here replace those the event already had.
    out.Clear();
    for (const auto& call : j) {
        if (!call.is_string()) ctx.Fail("expected \"ObjectPath:Operation\"");
        const std::string text = call.get<std::string>();
        // The last colon separates the two, so a path may contain colons: "a:b:Open" is operation
        // "Open" on "a:b". "a:" is refused for its empty operation.
        const size_t colon = text.rfind(':');
        if (colon == std::string::npos || colon + 1 == text.size())
            ctx.Fail("expected \"ObjectPath:Operation\", got '" + text + "'");
        const std::string path = text.substr(0, colon);
        const std::string operation = text.substr(colon + 1);
        const std::string place = ctx.Place();
        GameObject* prefabRoot = ctx.prefabRoot;
        GameObject* self = ctx.object;
        ctx.Defer([&out, &ctx, path, operation, place, prefabRoot, self] {
            ctx.prefabRoot = prefabRoot;
            ctx.object = self;
            GameObject* target = ctx.ResolvePath(path);
            if (!target) throw SceneError(place + ": no object at '" + path + "'");
            // One component with the operation is enough. Checking it here makes a misspelt name
            // fail the load, not pass unnoticed until the event fires.
            bool known = false;
            for (const auto& c : target->components())
                if (c->typeInfo() && c->typeInfo()->FindOperation(operation)) known = true;
            if (!known)
                throw SceneError(place + ": '" + path + "' has no operation '" + operation + "'");
            // The callback keeps a bare pointer, so the event must not fire once the target is
            // destroyed.
            out.Add(
                [target, operation] { target->SendOperation(operation, OperationArg::None()); });
        });
    }
}

}  // namespace wr
