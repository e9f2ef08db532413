/*
 * Loads scenes from JSON and checks what gets built, what is refused with which message, and what
 * remains after a refusal. A registered component with a field of each kind under test receives
 * the values, and counters on it show which objects awoke and which operations an event reached.
 * Some tests load scenes from the data directory; others register inline JSON as a scene builder
 * and read the scene manager's last error. The rest cover asynchronous loading and unloading,
 * which need frames to finish, and building prefabs while the game runs.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// Target for the loader. The fields bumps and awakeCount are left out of the registration, so they
// change only when the component's own methods run.
class Holder : public Component {
  public:
    int count = 0;
    float ratio = 0;
    bool flag = false;
    std::string label;
    Vec2 spot;
    Color tint;
    std::vector<int> numbers;
    GameObject* lid = nullptr;
    Holder* peer = nullptr;
    Event onFire;
    int bumps = 0;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    void Bump() { ++bumps; }
};

// These names are the keys that the JSON must use; a key not listed here, such as "cuont", is
// refused. The operation name is what an event entry like "A:Explode" refers to after the colon.
const bool kHolderRegistered = [] {
    ComponentRegistry::Global()
        .Add<Holder>("Test.Holder")
        .Field("count", &Holder::count)
        .Field("ratio", &Holder::ratio)
        .Field("flag", &Holder::flag)
        .Field("label", &Holder::label)
        .Field("spot", &Holder::spot)
        .Field("tint", &Holder::tint)
        .Field("numbers", &Holder::numbers)
        .Field("lid", &Holder::lid)
        .Field("peer", &Holder::peer)
        .Field("onFire", &Holder::onFire)
        .Op("Bump", &Holder::Bump);
    return true;
}();

class SceneLoading : public ::testing::Test {
  protected:
    test::TestRuntime game{WR_TESTS_DIR "/core/data"};
    SceneManager& scenes = game.runtime.scenes();

    /// Loads `json` as a scene named "Inline"; returns the refusal or "".
    std::string LoadInline(const std::string& json) {
        // The builder copies the JSON text, so it does not depend on the caller's string when it
        // runs. Parsing takes place inside the builder, which lets a syntax error come back
        // through LoadScene and lastError like any other refusal.
        scenes.RegisterBuilder("Inline", [json, this](Scene& scene) {
            SceneLoader(game.resources)
                .BuildScene(Resources::ParseJson(json, "inline.json"), "inline.json", scene);
        });
        return scenes.LoadScene("Inline") ? "" : scenes.lastError();
    }
};

TEST_F(SceneLoading, ReadsEveryFieldKindPrefabsAndReferences) {
    Scene* scene = scenes.LoadScene("Good");
    ASSERT_NE(scene, nullptr) << scenes.lastError();
    auto* boss = scene->Find("Manager")->GetComponent<Holder>();
    EXPECT_EQ(boss->count, 7);
    EXPECT_FLOAT_EQ(boss->ratio, 0.25f);
    EXPECT_TRUE(boss->flag);
    EXPECT_EQ(boss->label, "boss");
    EXPECT_EQ(boss->spot, Vec2(1, 2));
    EXPECT_NEAR(boss->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(boss->numbers, (std::vector<int>{1, 2, 3}));
    // References are written as paths and resolve to the very objects of this scene, here a child
    // below a prefab instance. A field of component type resolves to the component on the object
    // named.
    EXPECT_EQ(boss->lid, scene->Find("Crate_A/lid"));
    EXPECT_EQ(boss->peer, scene->Find("Crate_B")->GetComponent<Holder>());

    // The prefab's own reference resolves inside each instance; overrides merge by type.
    GameObject* a = scene->Find("Crate_A");
    auto* crateA = a->GetComponent<Holder>();
    // An override for a component type the prefab already has changes that component and does not
    // add a second one.
    EXPECT_EQ(a->components().size(), 1u);
    EXPECT_EQ(crateA->count, 5);
    EXPECT_EQ(crateA->label, "crate");
    EXPECT_EQ(crateA->lid, a->FindChild("lid"));
    EXPECT_EQ(a->tag, "Crate");
    EXPECT_EQ(a->local.position, Vec2(3, 4));

    // Children merge by name and new ones are added; an inactive object is not awoken.
    GameObject* b = scene->Find("Crate_B");
    EXPECT_FLOAT_EQ(b->FindChild("lid")->local.rotation, 45);
    EXPECT_FLOAT_EQ(b->FindChild("lid")->local.position.y, 0.5f);
    EXPECT_NE(b->FindChild("extra"), nullptr);
    EXPECT_EQ(b->GetComponent<Holder>()->awakeCount, 0);
    EXPECT_EQ(crateA->awakeCount, 1);

    // One event reaches both crates. Crate_B never awoke, and its operation still runs.
    boss->onFire.Fire();
    EXPECT_EQ(crateA->bumps, 1);
    EXPECT_EQ(b->GetComponent<Holder>()->bumps, 1);
}

struct Refusal {
    const char* json;
    const char* expected;  ///< a part of the message
};

class SceneRefusals : public SceneLoading, public ::testing::WithParamInterface<Refusal> {};

// A refused scene must also not be found by name afterwards, so a failed load cannot pass for an
// empty scene.
TEST_P(SceneRefusals, NameTheFileThePlaceAndTheReason) {
    const std::string error = LoadInline(GetParam().json);
    EXPECT_NE(error.find("inline.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(scenes.GetSceneByName("Inline"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, SceneRefusals,
    ::testing::Values(
        Refusal{R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "object 'A': component 'Nope': unknown component type"},
        Refusal{
            R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Test.Holder", "cuont": 1}]}]})",
            "field 'cuont': unknown field"},
        Refusal{
            R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Test.Holder", "count": "x"}]}]})",
            "field 'count': expected a whole number"},
        Refusal{R"({"format": 1, "objects": [{"name": "A", "position": [1e30, 0]}]})", "too large"},
        Refusal{R"({"format": 1, "objects": [{"name": "A", "colour": 1}]})",
                "\"colour\": unknown key"},
        Refusal{R"({"format": 1, "objects": [{"name": "A", "prefab": "Barrel"}]})",
                "unknown prefab 'Barrel'"},
        Refusal{
            R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Test.Holder", "peer": "B"}]}]})",
            "no object at 'B'"},
        Refusal{
            R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Test.Holder", "onFire": ["A:Explode"]}]}]})",
            "has no operation 'Explode'"},
        Refusal{R"({"format": 2, "objects": []})", "unsupported format 2"},
        Refusal{"{\"format\": 1,\n \"objects\": [}", "line 2, column"}));

// Object A is valid and B is not, so the refusal may come after A's component already exists.
// Comparing the runtime's component count shows that nothing of A stays registered, and the frames
// run at the end would reach any leftover.
TEST_F(SceneLoading, ARefusedSceneLeavesNothingBehindAndTheGameGoesOn) {
    const size_t before = game.runtime.componentCount();
    EXPECT_FALSE(
        LoadInline(
            R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Test.Holder"}]},
                                                        {"name": "B", "components": [{"type": "Nope"}]}]})")
            .empty());
    EXPECT_EQ(game.runtime.componentCount(), before);
    EXPECT_EQ(scenes.LoadScene("Missing"), nullptr);
    EXPECT_NE(scenes.LoadScene("Good"), nullptr);
    game.Frames(2);
}

TEST_F(SceneLoading, AsyncLoadAndUnloadFinishOnLaterFrames) {
    // The request only queues the load: the handle is not done and the scene cannot be found until
    // a frame has run.
    auto load = scenes.LoadSceneAsync("Good");
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(scenes.GetSceneByName("Good"), nullptr);
    game.Frames(1);
    EXPECT_TRUE(load->isDone);
    ASSERT_NE(scenes.GetSceneByName("Good"), nullptr);

    // The unload is still pending after 0.3 s and finished after 0.4 s, either side of the 0.35 s
    // delay.
    scenes.unloadDelay = 0.35;
    auto unload = scenes.UnloadSceneAsync("Good");
    game.RunFor(0.3);
    EXPECT_FALSE(unload->isDone);
    game.RunFor(0.1);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(scenes.GetSceneByName("Good"), nullptr);
    // The scene is already gone, so this request is marked failed at once, without waiting for a
    // frame.
    EXPECT_TRUE(scenes.UnloadSceneAsync("Good")->failed);
}

// No parent is given, so the crate goes into the active scene, which is why one is set first. The
// JSON argument overrides the prefab's own values. Awake has run and the prefab's inner reference
// is resolved by the time Instantiate returns; an unknown prefab gives null.
TEST_F(SceneLoading, InstantiateBuildsAPrefabIntoTheActiveScene) {
    Scene& scene = scenes.CreateScene("Play");
    scenes.SetActiveScene(&scene);
    GameObject* crate = game.runtime.Instantiate("Crate", nullptr, {{"position", {2, 0}}});
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(&crate->scene(), &scene);
    EXPECT_EQ(crate->GetComponent<Holder>()->awakeCount, 1);
    EXPECT_EQ(crate->GetComponent<Holder>()->lid, crate->FindChild("lid"));
    EXPECT_EQ(game.runtime.FindWithTag("Crate"), crate);
    EXPECT_EQ(game.runtime.Instantiate("Barrel"), nullptr);
}

}  // namespace
}  // namespace wr
