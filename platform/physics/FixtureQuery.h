#pragma once

#include <vector>

#include <box2d/box2d.h>

namespace wr {

/// Collects the fixtures whose boxes overlap a query box (b2World::QueryAABB). Internal to
/// platform/physics.
class FixtureQuery final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace wr
