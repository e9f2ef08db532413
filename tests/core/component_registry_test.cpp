/*
 * Checks how component types are described to ComponentRegistry and then used by name. A type is
 * added with a chain of Field and Op calls, after which Find gives its description; that creates
 * instances, reads JSON values into fields and calls operations. The first group of tests covers
 * bounds and refusals on a single type, the second what a type takes over from registered bases.
 * Both look at the component afterwards as well as at errors, since a refused value must change
 * nothing.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"

namespace wr {
namespace {

enum class Shade { Light, Dark };

class Gauge : public Component {
  public:
    // Not 0, so that a refused value that resets the field would show.
    int stars = 7;
    float seconds = 1;
    float size = 1;
    Vec2 extent{1, 1};
    std::vector<int> stages{0};
    float weight = 1;
    // Counts calls of the setter. The weight alone could not tell a setter that was never called
    // from one called with the old value.
    int weighings = 0;
    Shade shade = Shade::Light;
    void SetWeight(float kilograms) {
        weight = kilograms;
        ++weighings;
    }
};

/// The reason `field` refuses `value`, "" when it takes it; the place is a scene file's.
std::string Refusal(const ComponentTypeInfo& info, Component& component, const char* field,
                    const Json& value) {
    // Places are pushed from the outside in and come out in that order behind the file:
    // "scenes/t.json: object 'Meter': component 'Gauge': field 'stars': ...".
    LoadContext ctx("scenes/t.json");
    ctx.PushPlace("object 'Meter'");
    ctx.PushPlace("component 'Gauge'");
    ctx.PushPlace("field '" + std::string(field) + "'");
    try {
        // The result of FindField is used unchecked, so `field` must be one that SetUp registers.
        // An exception other than SceneError is not caught and fails the test.
        info.FindField(field)->read(component, value, ctx);
    } catch (const SceneError& e) {
        return e.what();
    }
    return "";
}

class BuilderForms : public ::testing::Test {
  protected:
    void SetUp() override {
        // The forms a field can take: a plain member, a vector whose elements are checked one by
        // one, a setter, and an enumeration. The names of the enumeration must stand in the order
        // of its values, since their position is all that ties "Dark" to Shade::Dark.
        registry.Add<Gauge>("Gauge")
            .Field("stars", &Gauge::stars, Range{0, 405})
            .Field("seconds", &Gauge::seconds, Range::Seconds)
            .Field("size", &Gauge::size, Range::Positive.AtMost(1000))
            .Field("extent", &Gauge::extent, Range::Positive)
            .Field("stages", &Gauge::stages, Range{0, 405})
            .Field("weight", &Gauge::SetWeight, Range{0.5, 2})
            .Field("shade", &Gauge::shade, std::array<std::string_view, 2>{"Light", "Dark"});
        info = registry.Find("Gauge");
        component = info->create();
    }
    // The cast holds because `component` was created from the description registered for Gauge.
    Gauge& gauge() { return static_cast<Gauge&>(*component); }

    // Declared before `info` and `component`, so it outlives both.
    ComponentRegistry registry;
    const ComponentTypeInfo* info = nullptr;
    std::unique_ptr<Component> component;
};

TEST_F(BuilderForms, TakeTheBoundsAndRefuseWhatLiesJustOutside) {
    struct Case {
        const char* field;
        Json value;
        const char* reason;  ///< "" when taken
    };
    // Values come in pairs around a bound. The ends of 0..405 belong to the range, so 405 is taken
    // and 406 refused; Positive leaves out 0 itself but takes 0.001. For a list the message adds
    // the index, [1] for the second element. "seconds in seconds" is the field's name followed by
    // the unit of its range.
    const Case cases[] = {
        {"stars", 0, ""},
        {"stars", 405, ""},
        {"stars", -1, "stars must lie in 0..405"},
        {"stars", 406, "stars must lie in 0..405"},
        {"seconds", 0, ""},
        {"seconds", -0.001, "seconds in seconds must be 0 or more"},
        {"size", 1000, ""},
        {"size", 0.001, ""},
        {"size", 0, "size must be above 0 and at most 1000"},
        {"size", 1000.5, "size must be above 0 and at most 1000"},
        {"extent", Json::array({0.5, 2}), ""},
        {"extent", Json::array({2, 0}), "extent must be above 0"},
        {"stages", Json::array({0, 30, 405}), ""},
        {"stages", Json::array({0, 406}), "[1]: stages must lie in 0..405"},
        {"weight", 0.5, ""},
        {"weight", 2, ""},
        {"weight", 2.01, "weight must lie in 0.5..2"},
    };
    // One component serves all the cases and keeps the values it took; that does no harm, as just
    // the refusal text is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        const std::string refusal = Refusal(*info, *component, c.field, c.value);
        if (*c.reason == '\0') {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_EQ(refusal,
                      std::string("scenes/t.json: object 'Meter': component 'Gauge': field '") +
                          c.field + "': " + c.reason);
        }
    }
}

TEST_F(BuilderForms, ARefusedValueLeavesTheFieldAndTheSetterAlone) {
    EXPECT_NE(Refusal(*info, *component, "stars", 500), "");
    // The first number is fine and the second is not, as with the list below: nothing may be
    // stored until the whole value has passed.
    EXPECT_NE(Refusal(*info, *component, "extent", Json::array({3, -1})), "");
    EXPECT_NE(Refusal(*info, *component, "stages", Json::array({1, 2, -3})), "");
    EXPECT_NE(Refusal(*info, *component, "weight", 0.25), "");
    EXPECT_EQ(gauge().stars, 7);
    EXPECT_EQ(gauge().extent, Vec2(1, 1));
    EXPECT_EQ(gauge().stages, std::vector<int>{0});
    // The bound is checked before the setter runs, so a refused weight never reaches it.
    EXPECT_EQ(gauge().weighings, 0);

    EXPECT_EQ(Refusal(*info, *component, "weight", 1.5), "");
    // 1.5 has an exact float form, so comparing with == is sound.
    EXPECT_EQ(gauge().weight, 1.5f);
    EXPECT_EQ(gauge().weighings, 1);
}

TEST_F(BuilderForms, AnEnumerationIsWrittenByTheNameOfItsValue) {
    EXPECT_EQ(Refusal(*info, *component, "shade", "Dark"), "");
    EXPECT_EQ(gauge().shade, Shade::Dark);
    EXPECT_EQ(Refusal(*info, *component, "shade", "Grey"),
              "scenes/t.json: object 'Meter': component 'Gauge': field 'shade': expected one of "
              "\"Light\", \"Dark\"");
    // 1 is the position of "Dark", but a number is refused all the same.
    EXPECT_NE(Refusal(*info, *component, "shade", 1), "") << "by name only";
    EXPECT_EQ(gauge().shade, Shade::Dark);
}

TEST_F(BuilderForms, KeepTheCodecsTypeChecks) {
    // 5.5 lies within 0..405, so it is the type check that refuses it and not the range.
    EXPECT_NE(Refusal(*info, *component, "stars", 5.5).find("expected a whole number"),
              std::string::npos);
    EXPECT_NE(Refusal(*info, *component, "seconds", "soon").find("expected a number"),
              std::string::npos);
}

/// A screen-like hierarchy: a base with a field and operations, an abstract middle base with
/// a second C++ base before it (so the registered base does not start the object), and a
/// concrete type.
class Panel : public Component {
  public:
    bool shown = false;
    int opened = 0;
    virtual void Open() { ++opened; }
    // Not virtual: Album::Close hides it instead of overriding it, so the registry's choice
    // decides which of the two runs.
    void Close() { shown = false; }
};

class Tally {
  public:
    virtual ~Tally() = default;
    int tallied = 0;
};

class Pager : public Tally, public Panel {
  public:
    int page = 0;
    void Turn() { ++page; }
    // Makes the class abstract. It can be registered as a base, but no instance of it can be
    // created.
    virtual int Pages() const = 0;
};

class Album : public Pager {
  public:
    int opens = 0;
    std::string title;
    void Open() override { ++opens; }
    void Close() { title = "closed"; }
    int Pages() const override { return 3; }
};

TEST(BaseTypes, AMissingBaseFailsAtRegistrationNamingBothTypes) {
    ComponentRegistry registry;
    try {
        registry.Add<Album>("Album").Inherits<Pager>();
        // Reached when Inherits accepts the unknown base; a base has to be registered before the
        // types that name it.
        ADD_FAILURE() << "inherited a base that is not registered";
    } catch (const std::logic_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("'Album'"), std::string::npos) << message;
        EXPECT_NE(message.find("Pager"), std::string::npos) << message;
    }
}

TEST(BaseTypes, TheDerivedTypeReadsAndCallsWhatItsBasesDeclare) {
    ComponentRegistry registry;
    // Registered from the top of the hierarchy down, as Inherits needs its base to be there
    // already.
    registry.AddBase<Panel>()
        .Field("shown", &Panel::shown)
        .Op("Open", &Panel::Open)
        .Op("Close", &Panel::Close);
    registry.AddBase<Pager>().Inherits<Panel>().Field("page", &Pager::page, Range::NonNegative);
    // Turn is declared in Pager, so `&Album::Turn` has the type `void (Pager::*)()`, and Op has to
    // take a member pointer of a base class.
    registry.Add<Album>("Album")
        .Inherits<Pager>()
        .Field("title", &Album::title)
        .Op("Close", &Album::Close)
        .Op("Turn", &Album::Turn);

    EXPECT_EQ(registry.Names(), std::vector<std::string>{"Album"})
        << "base types are not scene types";
    const ComponentTypeInfo& info = *registry.Find("Album");
    for (const char* field : {"shown", "page", "title"})
        EXPECT_TRUE(info.FindField(field)) << field;

    auto component = info.create();
    auto& album = static_cast<Album&>(*component);
    LoadContext ctx("scenes/t.json");
    info.FindField("shown")->read(album, Json(true), ctx);
    info.FindField("page")->read(album, Json(2), ctx);
    // The bound was given when Pager was registered, so it is inherited along with the field. The
    // refused -1 leaves the page at 2.
    EXPECT_THROW(info.FindField("page")->read(album, Json(-1), ctx), SceneError);
    EXPECT_TRUE(album.shown);
    EXPECT_EQ(album.page, 2);

    (*info.FindOperation("Open"))(album, OperationArg::None());
    EXPECT_EQ(album.opens, 1) << "a virtual operation of the base reaches the override";
    EXPECT_EQ(album.opened, 0);
    // Panel::Close would clear this flag, so finding it still set below shows that the base's
    // operation did not run as well.
    album.shown = true;
    (*info.FindOperation("Close"))(album, OperationArg::None());
    EXPECT_EQ(album.title, "closed") << "the type's own operation wins over its base's";
    EXPECT_TRUE(album.shown);
    (*info.FindOperation("Turn"))(album, OperationArg::None());
    EXPECT_EQ(album.page, 3);
    // Tally comes before Panel in the object. A base's field or operation applied without
    // adjusting the pointer could have written here instead.
    EXPECT_EQ(album.tallied, 0);
}

}  // namespace
}  // namespace wr
