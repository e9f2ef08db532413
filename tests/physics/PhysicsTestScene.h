#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// Writes every physics message its object receives: "Box.ContactEnter(Box>Ground)" reads
/// "the object Box heard that its collider on Box began touching the collider on Ground".
class ContactProbe : public Component {
  public:
    explicit ContactProbe(Journal& journal) : journal_(journal) {}
    void OnContactEnter(Collider& mine, Collider& other) override {
        Note("ContactEnter", mine, other);
    }
    void OnContactExit(Collider& mine, Collider& other) override {
        Note("ContactExit", mine, other);
    }
    void OnTriggerEnter(Collider& mine, Collider& other) override {
        Note("TriggerEnter", mine, other);
    }
    void OnTriggerExit(Collider& mine, Collider& other) override {
        Note("TriggerExit", mine, other);
    }

  private:
    void Note(const char* what, Collider& mine, Collider& other) {
        journal_.push_back(gameObject().name + "." + what + "(" + mine.gameObject().name + ">" +
                           other.gameObject().name + ")");
    }
    Journal& journal_;
};

/// A headless game with a physics world and builders for the usual bodies. Frames are 0.02 s,
/// so every frame runs exactly one physics step.
struct PhysicsScene {
    PhysicsScene()
        : scene(game.runtime.scenes().CreateScene("Physics")),
          world(PhysicsWorld::Of(game.runtime)) {}

    /// A body with a box collider; `type` empty: a lone collider (a static body of its own).
    BoxCollider2D* Box(const std::string& name, Vec2 position, Vec2 size = {1, 1},
                       std::optional<BodyType> type = BodyType::Dynamic,
                       GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->local.position = position;
        if (type) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetBodyType(*type);
        }
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    CircleCollider2D* Ball(const std::string& name, Vec2 position, float radius = 0.5f,
                           std::optional<BodyType> type = BodyType::Dynamic) {
        GameObject* o = scene.CreateObject(name);
        o->local.position = position;
        if (type) o->AddComponent<Rigidbody2D>()->SetBodyType(*type);
        auto* ball = o->AddComponent<CircleCollider2D>();
        ball->SetRadius(radius);
        return ball;
    }
    /// A wide static floor whose top is at y = 0.
    BoxCollider2D* Ground(const std::string& name = "Ground") {
        return Box(name, {0, -0.5f}, {40, 1}, std::nullopt);
    }
    void Steps(int count) { game.Frames(count, 0.02); }

    static Rigidbody2D& Body(Collider* c) { return *c->gameObject().GetComponent<Rigidbody2D>(); }

    TestRuntime game;
    Scene& scene;
    PhysicsWorld& world;
};

/// Sends the default logger into memory for its lifetime.
class CapturedLog {
  public:
    CapturedLog() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_);
        sink->set_pattern("%l|%v");
        auto logger = std::make_shared<spdlog::logger>("physics-test", sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~CapturedLog() { spdlog::set_default_logger(previous_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// The lines logged at `level` ("error", "warning"), in order.
    std::vector<std::string> Lines(const std::string& level) const {
        std::vector<std::string> out;
        std::istringstream all(stream_.str());
        for (std::string line; std::getline(all, line);)
            if (line.rfind(level + "|", 0) == 0) out.push_back(line.substr(level.size() + 1));
        return out;
    }

  private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace wr::test
