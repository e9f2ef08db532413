/*
 * Checks the path from scene text to live physics components. The fixture wraps a list of objects
 * into a document, registers a builder for it as "Physics" and loads that scene, so a field passes
 * through the real loader before a test reads it back. One test loads good values and then runs
 * frames to see them take effect. A parameterised one feeds single bad fields and expects a null
 * scene plus an error naming file, object and field. The physics types must be in the global
 * registry before a scene is loaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "physics/PhysicsTestScene.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Registration.h"

namespace wr {
namespace {

class PhysicsTypes : public ::testing::Test {
  protected:
    // The registry is process-wide, and gtest runs this again for the derived refusal suite, so
    // the lookup keeps the types from being registered twice. One type stands for the whole set.
    static void SetUpTestSuite() {
        if (!ComponentRegistry::Global().Find("Rigidbody2D"))
            RegisterPhysicsTypes(ComponentRegistry::Global());
    }
    /// Loads `objects` (the scene's object list) as scene "Physics".
    Scene* Load(const std::string& objects) {
        const Json document = Json::parse(R"({"format": 1, "objects": )" + objects + "}");
        auto& scenes = game.runtime.scenes();
        // The document is captured by value, so the builder does not depend on this function's
        // locals. The refusal tests look for the name "physics.json" given here in the error text.
        scenes.RegisterBuilder("Physics", [this, document](Scene& scene) {
            SceneLoader(game.resources).BuildScene(document, "physics.json", scene);
        });
        // Null when the document is refused; the reason is then in lastError().
        return scenes.LoadScene("Physics");
    }
    test::TestRuntime game;
};

TEST_F(PhysicsTypes, SceneFieldsReachTheComponents) {
    Scene* scene = Load(R"([
        {"name": "Ground", "position": [0, -0.5], "components": [
            {"type": "BoxCollider2D", "size": [40, 1],
             "material": {"friction": 0.6, "bounciness": 0.25}}]},
        {"name": "Crate", "position": [0, 3], "components": [
            {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 2.5, "gravityScale": 0.5,
             "linearDamping": 0.1, "angularDamping": 0.2, "fixedRotation": true,
             "velocity": [1, 0], "angularVelocity": 0},
            {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0.1], "density": 3}]},
        {"name": "Lift", "position": [5, 5], "components": [
            {"type": "Rigidbody2D", "bodyType": "kinematic", "useAutoMass": true},
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]}
    ])");
    // Stops here on a failed load, since the lines below dereference the scene.
    ASSERT_NE(scene, nullptr) << game.runtime.scenes().lastError();

    auto* ground = scene->Find("Ground")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(ground->size(), (Vec2{40, 1}));
    EXPECT_EQ(ground->material(), (PhysicsMaterial2D{0.6f, 0.25f}));
    EXPECT_EQ(ground->attachedRigidbody(), nullptr);

    GameObject* crate = scene->Find("Crate");
    auto* rb = crate->GetComponent<Rigidbody2D>();
    auto* box = crate->GetComponent<BoxCollider2D>();
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb->linearDamping(), 0.1f);
    EXPECT_FLOAT_EQ(rb->angularDamping(), 0.2f);
    EXPECT_TRUE(rb->fixedRotation());
    EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
    EXPECT_EQ(box->size(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(box->offset(), (Vec2{0, 0.1f}));
    EXPECT_FLOAT_EQ(box->density(), 3);
    EXPECT_EQ(box->attachedRigidbody(), rb);

    GameObject* lift = scene->Find("Lift");
    EXPECT_EQ(lift->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
    EXPECT_TRUE(lift->GetComponent<Rigidbody2D>()->useAutoMass());
    auto* ring = lift->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(ring->radius(), 0.3f);
    EXPECT_TRUE(ring->isTrigger());

    // Two seconds of play. The crate's bottom starts at 3 + 0.1 - 0.25 = 2.85, and gravity at half
    // scale (4.905) brings it down in about 1.1 s, so it has landed before the checks.
    game.Frames(100, 0.02);
    EXPECT_GT(crate->WorldPosition().x, 0.5f) << "its velocity carried it";
    EXPECT_TRUE(box->IsTouching(*ground)) << "and it came to rest on the ground";
    EXPECT_EQ(crate->WorldRotation(), 0) << "fixed rotation";
    EXPECT_EQ(lift->WorldPosition(), (Vec2{5, 5})) << "kinematic: no gravity";
}

struct BadField {
    const char* name;
    const char* component;  ///< the component entry, without its closing brace
    const char* field;
};

// gtest finds this by argument-dependent lookup and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const BadField& b, std::ostream* os) {
    *os << b.name;
}

class PhysicsTypesRefusal : public PhysicsTypes, public ::testing::WithParamInterface<BadField> {};

// The brace missing from the table entry is added here: MassZero gives the components list
// `[{"type": "Rigidbody2D", "mass": 0}]`.
TEST_P(PhysicsTypesRefusal, LoaderRefusesTheSceneNamingTheField) {
    const BadField& bad = GetParam();
    Scene* scene =
        Load(std::string(R"([{"name": "Thing", "components": [)") + bad.component + "}]}]");
    EXPECT_EQ(scene, nullptr);
    const std::string error = game.runtime.scenes().lastError();
    EXPECT_NE(error.find("physics.json"), std::string::npos) << error;
    EXPECT_NE(error.find("object 'Thing'"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("field '") + bad.field + "'"), std::string::npos) << error;
}

// A material is reported as a whole: a bad friction, a bad bounciness or an unknown key inside it
// expects the field name "material". The flag cases show that neither the number 1 nor the text
// "yes" passes as a boolean.
INSTANTIATE_TEST_SUITE_P(
    Fields, PhysicsTypesRefusal,
    ::testing::Values(
        BadField{"UnknownBodyType", R"({"type": "Rigidbody2D", "bodyType": "flying")", "bodyType"},
        BadField{"BodyTypeNotText", R"({"type": "Rigidbody2D", "bodyType": 1)", "bodyType"},
        BadField{"MassZero", R"({"type": "Rigidbody2D", "mass": 0)", "mass"},
        BadField{"MassNegative", R"({"type": "Rigidbody2D", "mass": -2)", "mass"},
        BadField{"DampingNegative", R"({"type": "Rigidbody2D", "linearDamping": -0.5)",
                 "linearDamping"},
        BadField{"VelocityHuge", R"({"type": "Rigidbody2D", "velocity": [1000000, 0])", "velocity"},
        BadField{"FixedRotationNotFlag", R"({"type": "Rigidbody2D", "fixedRotation": 1)",
                 "fixedRotation"},
        BadField{"SizeZero", R"({"type": "BoxCollider2D", "size": [0, 1])", "size"},
        BadField{"SizeNotPair", R"({"type": "BoxCollider2D", "size": [1])", "size"},
        BadField{"RadiusNegative", R"({"type": "CircleCollider2D", "radius": -0.2)", "radius"},
        BadField{"RadiusZero", R"({"type": "CircleCollider2D", "radius": 0)", "radius"},
        BadField{"DensityNegative", R"({"type": "BoxCollider2D", "density": -1)", "density"},
        BadField{"FrictionNegative", R"({"type": "BoxCollider2D", "material": {"friction": -1})",
                 "material"},
        BadField{"BouncinessTooHigh",
                 R"({"type": "CircleCollider2D", "material": {"bounciness": 1.5})", "material"},
        BadField{"MaterialUnknownKey", R"({"type": "BoxCollider2D", "material": {"grip": 1})",
                 "material"},
        BadField{"TriggerNotFlag", R"({"type": "BoxCollider2D", "isTrigger": "yes")", "isTrigger"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the two functions against drifting apart: a type whose name does not parse back to itself
// fails here. An unknown name gives an empty optional.
TEST(PhysicsTypesNames, BodyTypeNamesRoundTrip) {
    for (BodyType t : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static})
        EXPECT_EQ(ParseBodyType(BodyTypeName(t)), t);
    EXPECT_FALSE(ParseBodyType("Dynamic").has_value()) << "names are lower case";
}

}  // namespace
}  // namespace wr
