#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

using test::Journal;

/// What an actor does at one of its calls: keyed by "frame call", e.g. "2 Update".
using Script = std::map<std::string, std::function<void()>>;

/// Notes each of its calls as "frame id.call", then runs what the script holds for it.
class Noter : public Component {
  public:
    Noter(Journal& journal, Script& script, std::string id)
        : journal_(journal), script_(script), id_(std::move(id)) {}

  protected:
    void Note(const std::string& call) {
        const std::string entry =
            std::to_string(runtime().time().frameCount) + " " + id_ + "." + call;
        journal_.push_back(entry);
        if (auto it = script_.find(entry); it != script_.end()) it->second();
    }

  private:
    Journal& journal_;
    Script& script_;
    std::string id_;
};

/// Has work in every phase.
class Actor : public Noter {
  public:
    using Noter::Noter;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
};

/// Only a per-frame step, and only a physics step: the runtime may pass each over in the other
/// phase, but never out of turn in its own.
class UpdateOnly : public Noter {
  public:
    using Noter::Noter;
    void Update() override { Note("Update"); }
};

class FixedOnly : public Noter {
  public:
    using Noter::Noter;
    void FixedUpdate() override { Note("Fixed"); }
};

/// The order of every per-frame call over five frames of exactly one physics step each, on a
/// scene whose components are switched off and on, disabled and enabled, destroyed and added
/// while the passes run. The expected journal is what the runtime has always done.
TEST(FrameOrder, CallsKeepCreationOrderWhateverChangesMidFrame) {
    Journal journal;
    Script script;
    test::TestRuntime game;
    Runtime& rt = game.runtime;
    Scene& scene = rt.scenes().CreateScene("Test");
    auto actor = [&](GameObject* o, const std::string& id) {
        return o->AddComponent<Actor>(journal, script, id);
    };

    // Created first, switched off: when it comes on it is behind everyone in no pass.
    GameObject* late = scene.CreateObject("late");
    late->SetActive(false);
    actor(late, "late");
    GameObject* oa = scene.CreateObject("a");
    actor(oa, "a");
    oa->AddComponent<Component>();  // nothing to do in any phase
    GameObject* ob = scene.CreateObject("b");
    actor(ob, "b");
    ob->AddComponent<UpdateOnly>(journal, script, "bU");
    GameObject* oc = scene.CreateObject("c");
    Actor* c = actor(oc, "c");
    GameObject* od = scene.CreateObject("d");
    actor(od, "d");
    od->AddComponent<FixedOnly>(journal, script, "dF");
    GameObject* oe = scene.CreateObject("e");
    actor(oe, "e");
    GameObject* child = scene.CreateObject("child", oe);
    actor(child, "child");
    GameObject* of = scene.CreateObject("f");
    actor(of, "f");
    GameObject* om = scene.CreateObject("m");
    Actor* m = actor(om, "m");
    m->enabled = false;  // created disabled: no Start until enabled
    GameObject* os = scene.CreateObject("s");
    actor(os, "s");

    // Frame 1: s switches itself off in its Start and a later component joins it.
    script["1 s.Start"] = [&] {
        os->SetActive(false);
        actor(os, "s2");
    };
    // Frame 2: disabling, switching off and on, adding and destroying during the passes.
    script["2 a.Update"] = [&] {
        c->enabled = false;
        oe->SetActive(false);
    };
    script["2 b.Update"] = [&] {
        actor(ob, "g");
        actor(scene.CreateObject("h"), "h");
    };
    script["2 c.Fixed"] = [&] { late->SetActive(true); };
    script["2 d.Update"] = [&] { rt.Destroy(oa); };
    script["2 f.Update"] = [&] { oe->SetActive(true); };
    // Frame 3: enabling mid-pass, switching off a later object, waking one switched off.
    script["3 b.Fixed"] = [&] {
        c->enabled = true;
        m->enabled = true;
    };
    script["3 d.Fixed"] = [&] { of->SetActive(false); };
    script["3 e.Update"] = [&] { os->SetActive(true); };
    // Frame 4: a destroyed object's components are still called until the frame ends, and a
    // child switched off alone leaves its parent running.
    script["4 b.Update"] = [&] {
        rt.Destroy(od);
        child->SetActive(false);
    };
    script["4 c.Update"] = [&] { of->SetActive(true); };

    // Each frame is exactly one physics step of game time.
    game.Frames(5, TimeState::kFixedDeltaTime);

    const Journal expected = {
        "0 a.OnEnable",      "0 b.OnEnable",     "0 c.OnEnable",      "0 d.OnEnable",
        "0 e.OnEnable",      "0 child.OnEnable", "0 f.OnEnable",      "0 m.OnEnable",
        "0 s.OnEnable",      "1 a.Start",        "1 b.Start",         "1 c.Start",
        "1 d.Start",         "1 e.Start",        "1 child.Start",     "1 f.Start",
        "1 s.Start",         "1 s.OnDisable",    "1 a.Fixed",         "1 b.Fixed",
        "1 c.Fixed",         "1 d.Fixed",        "1 dF.Fixed",        "1 e.Fixed",
        "1 child.Fixed",     "1 f.Fixed",        "1 a.Update",        "1 b.Update",
        "1 bU.Update",       "1 c.Update",       "1 d.Update",        "1 e.Update",
        "1 child.Update",    "1 f.Update",       "2 a.Fixed",         "2 b.Fixed",
        "2 c.Fixed",         "2 late.OnEnable",  "2 d.Fixed",         "2 dF.Fixed",
        "2 e.Fixed",         "2 child.Fixed",    "2 f.Fixed",         "2 late.Start",
        "2 late.Update",     "2 a.Update",       "2 child.OnDisable", "2 e.OnDisable",
        "2 b.Update",        "2 g.OnEnable",     "2 h.OnEnable",      "2 bU.Update",
        "2 d.Update",        "2 f.Update",       "2 e.OnEnable",      "2 child.OnEnable",
        "2 a.OnDisable",     "3 g.Start",        "3 h.Start",         "3 late.Fixed",
        "3 b.Fixed",         "3 c.Fixed",        "3 d.Fixed",         "3 f.OnDisable",
        "3 dF.Fixed",        "3 e.Fixed",        "3 child.Fixed",     "3 m.Fixed",
        "3 g.Fixed",         "3 h.Fixed",        "3 m.Start",         "3 late.Update",
        "3 b.Update",        "3 bU.Update",      "3 c.Update",        "3 d.Update",
        "3 e.Update",        "3 s.OnEnable",     "3 s2.OnEnable",     "3 child.Update",
        "3 m.Update",        "3 s.Update",       "3 s2.Update",       "3 g.Update",
        "3 h.Update",        "4 s2.Start",       "4 late.Fixed",      "4 b.Fixed",
        "4 c.Fixed",         "4 d.Fixed",        "4 dF.Fixed",        "4 e.Fixed",
        "4 child.Fixed",     "4 m.Fixed",        "4 s.Fixed",         "4 s2.Fixed",
        "4 g.Fixed",         "4 h.Fixed",        "4 late.Update",     "4 b.Update",
        "4 child.OnDisable", "4 bU.Update",      "4 c.Update",        "4 f.OnEnable",
        "4 d.Update",        "4 e.Update",       "4 f.Update",        "4 m.Update",
        "4 s.Update",        "4 s2.Update",      "4 g.Update",        "4 h.Update",
        "4 d.OnDisable",     "5 late.Fixed",     "5 b.Fixed",         "5 c.Fixed",
        "5 e.Fixed",         "5 f.Fixed",        "5 m.Fixed",         "5 s.Fixed",
        "5 s2.Fixed",        "5 g.Fixed",        "5 h.Fixed",         "5 late.Update",
        "5 b.Update",        "5 bU.Update",      "5 c.Update",        "5 e.Update",
        "5 f.Update",        "5 m.Update",       "5 s.Update",        "5 s2.Update",
        "5 g.Update",        "5 h.Update",
    };
    EXPECT_EQ(journal, expected);
}

}  // namespace
}  // namespace wr
