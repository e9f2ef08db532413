/*
 * Turns a controller's JSON document into a checked, read-only AnimController and picks the state
 * entry that fits a set of parameters. Load finds the document and hands it to Parse, which reads
 * parameters first, then the clip names, the clip bodies, the default clip and the state table,
 * since each step looks up names gathered by an earlier one. The readers share one LoadContext,
 * whose stack of places tells where in the document an error lies. They count on LoadContext::Fail
 * not returning: the lines after a failed check use the value as if it were good.
 */
#include "platform/anim/AnimController.h"

#include <algorithm>
#include <initializer_list>

#include "platform/core/Resources.h"

namespace wr {

namespace {

/// Refuses keys nobody reads, so a misspelt field does not silently do nothing. Keys starting
/// with "_" are comments.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known,
               LoadContext& ctx) {
    // Compares each key with the list the caller gives, so a field added to a reader must be added
    // to that reader's list too, or documents using it are refused.
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (key.starts_with("_")) continue;
        if (std::find(known.begin(), known.end(), key) == known.end())
            ctx.Fail("unknown field '" + key + "'");
    }
}

void ExpectObject(const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a JSON object");
}

/// Runs `read` on `object[name]` with the field named in the place of any error.
template <class F>
void Field(const Json& object, const std::string& name, LoadContext& ctx, F&& read) {
    // An absent field is no error: `read` does not run and the target keeps the default it had.
    // Pushes and pops of places must stay paired, or later errors would name the wrong spot.
    auto it = object.find(name);
    if (it == object.end()) return;
    ctx.PushPlace("field '" + name + "'");
    read(*it);
    ctx.PopPlace();
}

template <class F>
void Required(const Json& object, const std::string& name, LoadContext& ctx, F&& read) {
    // Tests presence alone; a field that is there but holds null passes on to `read`, which has to
    // judge the value.
    if (!object.contains(name)) ctx.Fail("missing field '" + name + "'");
    Field(object, name, ctx, std::forward<F>(read));
}

/// Runs `read` on every element of the list `object[name]`, placed as "name[i]".
template <class F>
void EachOf(const Json& object, const std::string& name, LoadContext& ctx, F&& read) {
    // A missing list counts as an empty one. Callers that need at least one element check for that
    // beforehand, as ReadTrack does for "keys".
    auto it = object.find(name);
    if (it == object.end()) return;
    if (!it->is_array()) {
        ctx.PushPlace("field '" + name + "'");
        ctx.Fail("expected a list");
    }
    for (size_t i = 0; i < it->size(); ++i) {
        ctx.PushPlace(name + "[" + std::to_string(i) + "]");
        read((*it)[i]);
        ctx.PopPlace();
    }
}

// Shared by key times, event times and clip lengths. Zero is allowed, so a key or event may sit
// right at the clip's start.
double ReadTime(const Json& j, LoadContext& ctx) {
    double t = 0;
    FieldCodec<double>::Read(j, t, ctx);
    if (t < 0) ctx.Fail("a time cannot be negative");
    return t;
}

std::optional<AnimProperty> PropertyByName(const std::string& name) {
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"position", AnimProperty::Position},    {"position.x", AnimProperty::PositionX},
        {"position.y", AnimProperty::PositionY}, {"scale", AnimProperty::Scale},
        {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
        {"rotation", AnimProperty::Rotation},    {"color", AnimProperty::Color},
        {"alpha", AnimProperty::Alpha},          {"sprite", AnimProperty::Sprite},
        {"active", AnimProperty::Active},
    };
    // A plain scan of the table, matching case and spelling exactly. A new AnimProperty needs a
    // row here before documents can name it, and the list in ReadTrack's error text has to follow.
    for (const auto& [n, p] : kNames)
        if (name == n) return p;
    return std::nullopt;
}

std::optional<AnimEase> EaseByName(const std::string& name) {
    if (name == "linear") return AnimEase::Linear;
    if (name == "in") return AnimEase::In;
    if (name == "out") return AnimEase::Out;
    if (name == "inOut") return AnimEase::InOut;
    if (name == "step") return AnimEase::Step;
    return std::nullopt;
}

// Sprites and active flags have no values in between, so ReadTrack refuses "linear" for them and
// marks each of their keys as a step.
bool IsStepOnly(AnimProperty p) {
    return p == AnimProperty::Sprite || p == AnimProperty::Active;
}

// Fills the key's value slots in the layout AnimClip::Sample blends: x and y for position and
// scale, r, g, b, a for colour, and slot 0 for single numbers. Sprite keys leave the slots at zero
// and carry their name in `sprite` instead.
void ReadValue(const Json& j, AnimProperty property, AnimKey& key, LoadContext& ctx) {
    switch (property) {
        case AnimProperty::Position: {
            Vec2 v;
            FieldCodec<Vec2>::Read(j, v, ctx);
            key.value[0] = v.x;
            key.value[1] = v.y;
            return;
        }
        case AnimProperty::Scale: {
            // A single number scales both axes alike.
            Vec2 v;
            // So 2 and a vector of 2 and 2 give the same key.
            if (j.is_number()) {
                FieldCodec<float>::Read(j, v.x, ctx);
                v.y = v.x;
            } else {
                FieldCodec<Vec2>::Read(j, v, ctx);
            }
            key.value[0] = v.x;
            key.value[1] = v.y;
            return;
        }
        case AnimProperty::Color: {
            Color c;
            FieldCodec<Color>::Read(j, c, ctx);
            key.value[0] = c.r;
            key.value[1] = c.g;
            key.value[2] = c.b;
            key.value[3] = c.a;
            return;
        }
        case AnimProperty::Alpha:
            FieldCodec<float>::Read(j, key.value[0], ctx);
            if (key.value[0] < 0 || key.value[0] > 1) ctx.Fail("alpha outside 0..1");
            return;
        case AnimProperty::Sprite:
            FieldCodec<std::string>::Read(j, key.sprite, ctx);
            return;
        case AnimProperty::Active: {
            bool on = false;
            FieldCodec<bool>::Read(j, on, ctx);
            // A flag travels as a number, 1 for on and 0 for off, because keys hold floats.
            key.value[0] = on ? 1.0f : 0.0f;
            return;
        }
        // Takes the remaining properties, which are one number each: the single axes of position
        // and scale, and rotation.
        default:
            FieldCodec<float>::Read(j, key.value[0], ctx);
            return;
    }
}

void CheckPath(const std::string& path, LoadContext& ctx) {
    // An empty path means the animator's own object. Other paths must not contain an empty name,
    // so "/a", "a/" and "a//b" are refused.
    if (path.empty()) return;
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
        ctx.Fail("bad object path '" + path + "' (expected \"child/grandchild\")");
}

// Reads "property" before "interpolation" and "keys", whatever their order in the document,
// because the property decides whether easing is allowed and how each key's value is read.
AnimTrack ReadTrack(const Json& j, LoadContext& ctx) {
    ExpectObject(j, ctx);
    CheckKeys(j, {"path", "property", "interpolation", "keys"}, ctx);
    AnimTrack track;
    Field(j, "path", ctx, [&](const Json& v) {
        FieldCodec<std::string>::Read(v, track.path, ctx);
        CheckPath(track.path, ctx);
    });
    Required(j, "property", ctx, [&](const Json& v) {
        std::string name;
        FieldCodec<std::string>::Read(v, name, ctx);
        auto p = PropertyByName(name);
        if (!p)
            ctx.Fail("unknown property '" + name +
                     "' (position, position.x, position.y, scale, scale.x, scale.y, rotation, "
                     "color, alpha, sprite, active)");
        track.property = *p;
    });
    // Starts from what the property demands; "interpolation" can then turn a blendable track into
    // a step track, but not the reverse.
    bool step = IsStepOnly(track.property);
    Field(j, "interpolation", ctx, [&](const Json& v) {
        std::string name;
        FieldCodec<std::string>::Read(v, name, ctx);
        if (name != "linear" && name != "step") ctx.Fail("expected \"linear\" or \"step\"");
        if (IsStepOnly(track.property) && name != "step")
            ctx.Fail("this property only changes in steps");
        step = name == "step";
    });
    // ReadClip takes the last key of each track and AnimClip::KeyAt falls back on the first, so an
    // empty list has to be refused here.
    Required(j, "keys", ctx, [&](const Json& list) {
        if (!list.is_array() || list.empty()) ctx.Fail("expected a list of at least one key");
    });
    EachOf(j, "keys", ctx, [&](const Json& k) {
        ExpectObject(k, ctx);
        CheckKeys(k, {"time", "value", "ease"}, ctx);
        AnimKey key;
        Required(k, "time", ctx, [&](const Json& v) {
            key.time = ReadTime(v, ctx);
            // Equal times are refused as well, since AnimClip::Sample divides by the gap between
            // neighbouring keys. Times 0, 0.5, 0.5 fail at the third key.
            if (!track.keys.empty() && key.time <= track.keys.back().time)
                ctx.Fail("key times must increase");
        });
        Required(k, "value", ctx, [&](const Json& v) { ReadValue(v, track.property, key, ctx); });
        Field(k, "ease", ctx, [&](const Json& v) {
            std::string name;
            FieldCodec<std::string>::Read(v, name, ctx);
            auto e = EaseByName(name);
            if (!e) ctx.Fail("unknown ease '" + name + "' (linear, in, out, inOut, step)");
            // On a step track "step" may still be written out, though it changes nothing; any
            // other ease is an error.
            if (step && *e != AnimEase::Step) ctx.Fail("a step track has no easing");
            key.ease = *e;
        });
        // The step mode of the track is not stored in AnimTrack. It lives on in the ease of each
        // key, which is what AnimClip::Sample looks at.
        if (step) key.ease = AnimEase::Step;
        track.keys.push_back(std::move(key));
    });
    return track;
}

AnimEvent ReadEvent(const Json& j, LoadContext& ctx) {
    ExpectObject(j, ctx);
    CheckKeys(j, {"time", "call", "int", "float", "string"}, ctx);
    AnimEvent event;
    Required(j, "time", ctx, [&](const Json& v) { event.time = ReadTime(v, ctx); });
    Required(j, "call", ctx, [&](const Json& v) {
        FieldCodec<std::string>::Read(v, event.call, ctx);
        if (event.call.empty()) ctx.Fail("expected the name of an operation");
    });
    // Counts the argument fields present, because each of them overwrites `event.arg` and a second
    // one would silently win. With none, the event keeps its default argument.
    int arguments = 0;
    Field(j, "int", ctx, [&](const Json& v) {
        int i = 0;
        FieldCodec<int>::Read(v, i, ctx);
        event.arg = OperationArg::Int(i);
        ++arguments;
    });
    Field(j, "float", ctx, [&](const Json& v) {
        float f = 0;
        FieldCodec<float>::Read(v, f, ctx);
        event.arg = OperationArg::Float(f);
        ++arguments;
    });
    Field(j, "string", ctx, [&](const Json& v) {
        std::string s;
        FieldCodec<std::string>::Read(v, s, ctx);
        event.arg = OperationArg::String(std::move(s));
        ++arguments;
    });
    if (arguments > 1)
        ctx.Fail("an event takes one of \"int\", \"float\" or \"string\", not several");
    return event;
}

// Needs the names of all clips in `controller` already, as "next" may name any of them, including
// this clip itself.
void ReadClip(const Json& j, const AnimController& controller, AnimClip& clip, LoadContext& ctx) {
    ExpectObject(j, ctx);
    CheckKeys(j, {"loop", "length", "next", "tracks", "events"}, ctx);
    Field(j, "loop", ctx, [&](const Json& v) { FieldCodec<bool>::Read(v, clip.loop, ctx); });
    EachOf(j, "tracks", ctx, [&](const Json& t) { clip.tracks.push_back(ReadTrack(t, ctx)); });
    EachOf(j, "events", ctx, [&](const Json& e) { clip.events.push_back(ReadEvent(e, ctx)); });
    double last = 0;
    // Finds the time of the last key or event, which becomes the length unless the document gives
    // one. Keys ending at 1.2 s and an event at 1.5 s make 1.5 s; a "length" of 2 is then accepted
    // and one of 1.4 is refused. A clip without tracks and events gets length 0.
    for (const auto& t : clip.tracks) last = std::max(last, t.keys.back().time);
    for (const auto& e : clip.events) last = std::max(last, e.time);
    clip.length = last;
    Field(j, "length", ctx, [&](const Json& v) {
        clip.length = ReadTime(v, ctx);
        if (clip.length < last)
            ctx.Fail("length " + std::to_string(clip.length) + " ends before a key or event at " +
                     std::to_string(last));
    });
    Field(j, "next", ctx, [&](const Json& v) {
        // Depends on "loop" having been read above.
        if (clip.loop) ctx.Fail("a looping clip never ends, so it has no \"next\"");
        // The JSON type picks the meaning: 3 continues with state 3, while "3" in quotes looks for
        // a clip of that name.
        if (v.is_number_integer()) {
            clip.next.kind = AnimNext::Kind::State;
            FieldCodec<int>::Read(v, clip.next.state, ctx);
        } else if (v.is_string()) {
            clip.next.kind = AnimNext::Kind::Clip;
            // Stored as an index, so the clip list must keep its order from here on.
            clip.next.clip = controller.FindClip(v.get<std::string>());
            if (clip.next.clip < 0) ctx.Fail("no clip '" + v.get<std::string>() + "'");
        } else {
            ctx.Fail("expected a value of \"state\" or the name of a clip");
        }
    });
    // Documents may list events in any order, but AnimClip::CollectEvents stops at the first one
    // past its window. The stable sort keeps events of equal time in document order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
}

AnimStateEntry ReadStateEntry(const Json& j, const AnimController& controller, LoadContext& ctx) {
    ExpectObject(j, ctx);
    CheckKeys(j, {"state", "when", "clip"}, ctx);
    AnimStateEntry entry;
    // Without this field `entry.state` stays empty, and AnimController::Select then accepts the
    // entry for any value of "state".
    Field(j, "state", ctx, [&](const Json& v) {
        int s = 0;
        FieldCodec<int>::Read(v, s, ctx);
        entry.state = s;
    });
    Field(j, "when", ctx, [&](const Json& v) {
        ExpectObject(v, ctx);
        for (const auto& item : v.items()) {
            ctx.PushPlace("'" + item.key() + "'");
            // The declared parameter decides which type the condition must have, so "parameters"
            // has to be read before the states. "state" itself can be named here too, as Parse
            // adds it to the integers.
            if (controller.bools.contains(item.key())) {
                bool b = false;
                FieldCodec<bool>::Read(item.value(), b, ctx);
                entry.boolConditions.emplace_back(item.key(), b);
            } else if (controller.integers.contains(item.key())) {
                int i = 0;
                FieldCodec<int>::Read(item.value(), i, ctx);
                entry.integerConditions.emplace_back(item.key(), i);
            } else {
                ctx.Fail("not a parameter declared in \"parameters\"");
            }
            ctx.PopPlace();
        }
    });
    Required(j, "clip", ctx, [&](const Json& v) {
        std::string name;
        FieldCodec<std::string>::Read(v, name, ctx);
        entry.clip = controller.FindClip(name);
        if (entry.clip < 0) ctx.Fail("no clip '" + name + "'");
    });
    return entry;
}

}  // namespace

// Returns the position in `clips`, or -1 when no clip has that name; callers in this code turn -1
// into a load error.
int AnimController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Goes through the table in order and returns the index of the first entry that fits, so specific
// entries belong before general ones. An entry with neither state nor conditions fits everything
// and hides those after it. Returns -1 when nothing fits.
int AnimController::Select(const AnimIntegers& ints, const AnimBools& flags) const {
    const auto integer = [&](std::string_view name) {
        auto it = ints.find(name);
        // A parameter missing from the map counts as 0, and a missing flag below as false, so a
        // condition asking for 0 or false holds for it.
        return it == ints.end() ? 0 : it->second;
    };
    const auto flag = [&](std::string_view name) {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    };
    const int state = integer("state");
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& e = states[i];
        if (e.state && *e.state != state) continue;
        // Both tests are true for empty lists, so an entry without conditions is chosen by its
        // state alone. With state 1, an entry for state 1 requiring a flag that is off is passed
        // over, and a later bare entry for state 1 is taken.
        const bool matches =
            std::all_of(e.integerConditions.begin(), e.integerConditions.end(),
                        [&](const auto& c) { return integer(c.first) == c.second; }) &&
            std::all_of(e.boolConditions.begin(), e.boolConditions.end(),
                        [&](const auto& c) { return flag(c.first) == c.second; });
        if (matches) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimController> AnimController::Parse(const Json& document,
                                                            const std::string& file) {
    LoadContext ctx(file);
    auto controller = std::make_shared<AnimController>();
    controller->file = file;
    ExpectObject(document, ctx);
    // Has to come before the lookup below: indexing a const JSON object by a key it lacks is
    // undefined. The format is also checked before the field names, so a document of another
    // format is reported as such.
    if (!document.contains("format")) ctx.Fail("missing \"format\"");
    if (document["format"] != 1)
        ctx.Fail("unsupported format " + document["format"].dump() + " (expected 1)");
    CheckKeys(document, {"format", "useRealTime", "parameters", "default", "states", "clips"}, ctx);

    Field(document, "useRealTime", ctx,
          [&](const Json& v) { FieldCodec<bool>::Read(v, controller->useRealTime, ctx); });
    Field(document, "parameters", ctx, [&](const Json& v) {
        ExpectObject(v, ctx);
        for (const auto& item : v.items()) {
            ctx.PushPlace("'" + item.key() + "'");
            // "state" is kept out of this branch, so giving it true or false ends in the error
            // below.
            if (item.value().is_boolean() && item.key() != "state") {
                controller->bools[item.key()] = item.value().get<bool>();
            } else {
                if (!item.value().is_number_integer())
                    ctx.Fail(item.key() == "state" ? "\"state\" is a whole number"
                                                   : "expected a whole number or true/false");
                FieldCodec<int>::Read(item.value(), controller->integers[item.key()], ctx);
            }
            ctx.PopPlace();
        }
    });
    // Adds "state" with 0 if the document did not declare it, and leaves a declared value as it
    // is.
    controller->integers.try_emplace("state", 0);

    // Clip names first, so a clip may continue with one written after it.
    Required(document, "clips", ctx, [&](const Json& v) {
        ExpectObject(v, ctx);
        if (v.empty()) ctx.Fail("a controller needs at least one clip");
        for (const auto& item : v.items()) {
            controller->clips.emplace_back();
            controller->clips.back().name = item.key();
        }
    });
    ctx.PushPlace("clips");
    // Pairs each body with the entry created for its name above. Both loops walk the same
    // unchanged object, so their order agrees.
    size_t index = 0;
    for (const auto& item : document["clips"].items()) {
        ctx.PushPlace("clip '" + item.key() + "'");
        ReadClip(item.value(), *controller, controller->clips[index++], ctx);
        ctx.PopPlace();
    }
    ctx.PopPlace();

    // Looks up a clip by name, so it must come after the names are collected.
    Field(document, "default", ctx, [&](const Json& v) {
        std::string name;
        FieldCodec<std::string>::Read(v, name, ctx);
        controller->defaultClip = controller->FindClip(name);
        if (controller->defaultClip < 0) ctx.Fail("no clip '" + name + "'");
    });
    EachOf(document, "states", ctx, [&](const Json& e) {
        controller->states.push_back(ReadStateEntry(e, *controller, ctx));
    });

    // A clip continuing with a value of "state" must land somewhere in the table.
    for (const auto& clip : controller->clips) {
        if (clip.next.kind != AnimNext::Kind::State) continue;
        // Compares the state value alone and ignores the entry's "when" conditions, so Select may
        // still find no match at play time if those conditions fail.
        const bool reachable =
            std::any_of(controller->states.begin(), controller->states.end(),
                        [&](const auto& e) { return !e.state || *e.state == clip.next.state; });
        if (!reachable) {
            // The readers have popped their places by now, so the path to the field is rebuilt by
            // hand for the message.
            ctx.PushPlace("clips");
            ctx.PushPlace("clip '" + clip.name + "'");
            ctx.PushPlace("field 'next'");
            ctx.Fail("no entry of \"states\" plays state " + std::to_string(clip.next.state));
        }
    }
    return controller;
}

std::shared_ptr<const AnimController> AnimController::Load(Resources& resources,
                                                           const std::string& name) {
    const std::string file = FileFor(name);
    if (name.empty()) throw SceneError("animator has no controller name");
    // Refuses two dots in a row anywhere in the name, which keeps it from climbing out of its
    // folder; a name such as "a..b" is refused too.
    if (name.find("..") != std::string::npos) throw SceneError(file + ": bad controller name");
    const Json* document = resources.FindJson(file);
    if (!document)
        throw SceneError(file + ": no such controller in " + resources.assetsDir().string());
    // Parses anew on each call, so two loads of one name yield two separate controllers.
    return Parse(*document, file);
}

}  // namespace wr
