/*
 * Runs small headless scenes and checks cache counters, draw order, pixels read back and particle
 * states. The sprite cache tests mostly call the cache of a scene's device directly, while the
 * render tests set up components, call Frame and then read Pixels, so a changed field shows only
 * after another Frame. Px and Py hold for a 320 × 180 screen with a camera of size 5 at the
 * origin; tests that resize the screen or move the camera work out their pixels by hand. The
 * emitter tests use ParticleScene and move time on with RunFor, Frames or Simulate. Scenes are
 * local to a test, so objects and caches are not shared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/render/ImageFile.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteCache.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace wr::test {
namespace {

// 320 × 180 with a camera of size 5 at the origin: 18 pixels per unit, world (0, 0) at (160, 90).
int Px(float x) {
    // The cast drops the fraction: x = 1.4 gives 160 + 25.2, so column 185.
    return static_cast<int>(160 + 18 * x);
}
int Py(float y) {
    // World y points up and rows count down, hence the minus: y = -2 gives row 126.
    return static_cast<int>(90 - 18 * y);
}

TEST(SpriteCacheTest, SizeStepsTable) {
    // Sizes round up to a step, and a size that is already a step keeps it. The steps widen as
    // sizes grow: 65 goes up by 15 to 80, 513 by 63 to 576. Nothing falls below 16, and 4096 is
    // the ceiling, so a request for 9000 gets a raster smaller than asked for.
    const struct {
        int pixels, bucket;
    } cases[] = {{0, 16},    {1, 16},    {16, 16},   {17, 32},     {64, 64},    {65, 80},
                 {100, 112}, {300, 320}, {513, 576}, {4000, 4096}, {9000, 4096}};
    for (const auto& c : cases) EXPECT_EQ(SpriteCache::Bucket(c.pixels), c.bucket) << c.pixels;
}

TEST(SpriteCacheTest, ServesARasterFromTheCacheUntilTheSizeStepChanges) {
    HeadlessScene s;
    SpriteCache& cache = s.render->device().sprites();
    // The texture pointer stands for the raster: an equal pointer means it was served again, a
    // different one that a new raster was made.
    SDL_Texture* first = cache.Get("square", 64, 64);
    EXPECT_EQ(cache.Get("square", 64, 64), first);
    EXPECT_EQ(cache.Get("square", 58, 60), first);  // same step: no new raster
    EXPECT_EQ(cache.stats().rasterizations, 1);
    // The first Get was the rendering and does not count as a hit; the two after it do.
    EXPECT_EQ(cache.stats().hits, 2);

    SDL_Texture* larger = cache.Get("square", 130, 130);
    EXPECT_NE(larger, first);
    EXPECT_EQ(cache.stats().rasterizations, 2);
    // "wide" has not been drawn in this scene, so its natural size must be available without a Get
    // before it.
    EXPECT_EQ(cache.NaturalSize("wide").value(), Vec2(200, 100));
}

TEST(SpriteCacheTest, AGrowingPictureIsRenderedAheadAndShrinksOnTheSameRaster) {
    HeadlessScene s;
    SpriteCache& cache = s.render->device().sprites();
    std::set<int> steps;
    for (int px = 40; px <= 200; px += 4) {
        cache.Get("square", px, px);
        // The set counts the distinct steps passed on the way up, which is how many renders a
        // cache without any foresight would need.
        steps.insert(SpriteCache::Bucket(px));
    }
    // Multiplying the left side avoids a rounded division: with 9 steps, 4 renders would pass (8
    // <= 9) and 5 would fail (10 > 9).
    EXPECT_LE(cache.stats().rasterizations * 2, static_cast<long long>(steps.size()))
        << "at most one render for every two size steps it passed";
    const long long grown = cache.stats().rasterizations;
    // Going back down from 200 to 172 crosses smaller steps, yet no render may be added.
    for (int px = 200; px >= 170; px -= 4) cache.Get("square", px, px);
    EXPECT_EQ(cache.stats().rasterizations, grown) << "served by the raster of its largest size";
}

TEST(SpriteCacheTest, KeepsOneRasterPerPictureAndScreenSize) {
    HeadlessScene s;
    s.Frame();  // the screen is 320 × 180 from here on
    SpriteCache& cache = s.render->device().sprites();
    cache.Get("square", 64, 64);
    SDL_Texture* large = cache.Get("square", 200, 200);
    cache.EndFrame();
    const int side = SpriteCache::Bucket(250);  // rendered a quarter ahead as it grew
    // The total is exactly one square raster at four bytes a pixel, so a smaller raster still held
    // would make the check fail.
    EXPECT_EQ(cache.textureBytes(), static_cast<size_t>(side) * side * 4)
        << "the smaller raster went when the larger took its place";
    EXPECT_EQ(cache.Get("square", 64, 64), large) << "the largest serves the smaller sizes";
    EXPECT_EQ(cache.stats().rasterizations, 2);

    // The scene has no sprites, so the new frame asks for no raster itself and the total can come
    // down to exactly 0.
    s.render->Resize(640, 360);
    s.Frame();
    EXPECT_EQ(cache.textureBytes(), 0u) << "rasters made for the old screen size are dropped";
}

TEST(SpriteCacheTest, DropsRastersNotUsedForAWhile) {
    HeadlessScene s;
    SpriteCache& cache = s.render->device().sprites();
    // The limit is lowered so that the five frame ends below, with no Get between them, go past
    // it.
    cache.keepFrames = 3;
    cache.Get("square", 64, 64);
    const size_t bytes = cache.textureBytes();
    EXPECT_GT(bytes, 0u);
    for (int i = 0; i < 5; ++i) cache.EndFrame();
    EXPECT_EQ(cache.textureBytes(), 0u);
    cache.Get("square", 64, 64);
    // A dropped raster has to be rendered again, so the second Get brings the count to 2.
    EXPECT_EQ(cache.stats().rasterizations, 2);
}

TEST(RenderSystemTest, AMirroredSidesSpriteMeetsItsMirrorImagesAtEveryEdge) {
    // "wide" is 4 × 2 units here, its dark triangle 0.85 of the way to the right.
    const auto triangleAt = [](const Raster& r, float x) {
        return PixelAt(r, Px(x), Py(0)) == 0x7A5A00u;
    };
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "alone");
        HeadlessScene s;
        s.AddCamera();
        s.AddSprite("Backdrop", "wide", {0, 0}, {4, 2})->mirrorSides = mirrored;
        s.Frame();
        const Raster r = s.Pixels();
        // The picture covers x from -2 to 2, which puts the triangle at -2 + 0.85 * 4 = 1.4.
        // Mirrored at the edge x = 2 it falls on 4 - 1.4 = 2.6, and mirrored at x = -2 on -4 - 1.4
        // = -5.4.
        EXPECT_TRUE(triangleAt(r, 1.4f));
        // Each wing is flipped, so its triangle lies next to the shared edge.
        EXPECT_EQ(triangleAt(r, 2.6f), mirrored);
        EXPECT_EQ(triangleAt(r, -5.4f), mirrored);
        EXPECT_EQ(PixelAt(r, Px(4), Py(0)) != 0, mirrored) << "the right wing's middle";
        // The picture covers y from -1 to 1, so its copy below covers -3 to -1, and y = -2 is the
        // middle row of that copy.
        EXPECT_EQ(triangleAt(r, 1.4f) && PixelAt(r, Px(1.4f), Py(-2)) == 0x7A5A00u, mirrored)
            << "mirrored upside down below, the triangle still in its column";
    }
}

TEST(RenderSystemTest, SpritesRenderAgainSharplyWhenTheScreenGrows) {
    HeadlessScene s;
    s.AddCamera();
    s.AddSprite("Square", "square", {0, 0}, {4, 4});
    SpriteCache& cache = s.render->device().sprites();
    s.Frame();
    // The second frame must add no render, which shows that the raster is kept from frame to
    // frame.
    s.Frame();
    EXPECT_EQ(cache.stats().rasterizations, 1);  // 72 px, then from the cache

    // Twice the height in pixels for the same world height makes 36 pixels per unit, so the 4-unit
    // square grows from 72 to 144 pixels.
    s.render->Resize(640, 360);
    s.Frame();
    EXPECT_EQ(cache.stats().rasterizations, 2);  // 144 px now
    EXPECT_EQ(s.game.runtime.device().screenWidth, 640);
    // The border of the picture (8/64 of its side) lands where it should at the new size.
    const Raster r = s.Pixels();
    // The left edge is at 320 - 72 = 248 and the border is 144 * 8 / 64 = 18 pixels wide, so 4
    // pixels in is still border and 24 is past it.
    EXPECT_EQ(PixelAt(r, 320 - 72 + 4, 180), 0x1F4FD8u);
    EXPECT_EQ(PixelAt(r, 320 - 72 + 24, 180), 0xE23B3Bu);
}

TEST(RenderSystemTest, MissingOrBrokenPicturesDrawMagentaAndAreLoggedOnce) {
    for (const char* name : {"no_such_picture", "broken"}) {
        // A fresh capture and scene for each name keep the counts apart. The capture comes first,
        // so it also sees what is logged while the scene is built.
        wr::testing::LogCapture log;
        HeadlessScene s;
        s.AddCamera();
        s.AddSprite("Missing", name, {0, 0}, {2, 2});
        s.Frame();
        // Drawing a second time is what would show an error logged on every frame.
        s.Frame();
        EXPECT_EQ(PixelAt(s.Pixels(), 160, 90), 0xFF00FFu) << name;
        // Only lines that hold the picture's name are counted, so unrelated errors do not disturb
        // the result.
        int mentions = 0;
        for (const auto& line : log.Lines("error"))
            if (line.find(name) != std::string::npos) ++mentions;
        EXPECT_EQ(mentions, 1) << name;
    }
}

TEST(RenderSystemTest, CameraSkipsTheLayersItCulls) {
    HeadlessScene s;
    Camera* camera = s.AddCamera();
    SpriteRenderer* seen = s.AddSprite("Seen", "white", {-3, 0}, {2, 2}, 0, 0);
    SpriteRenderer* culled = s.AddSprite("Culled", "white", {3, 0}, {2, 2}, 0, 11);
    camera->RemoveLayer(11);
    s.Frame();
    std::vector<const Component*> drawn;
    for (const auto& d : s.render->lastFrame()) drawn.push_back(d.component);
    // Comparing the whole list also proves that nothing besides the one sprite was drawn.
    EXPECT_EQ(drawn, std::vector<const Component*>{seen});
    const Raster r = s.Pixels();
    EXPECT_EQ(PixelAt(r, Px(-3), Py(0)), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(r, Px(3), Py(0)), 0x000000u);

    // Giving the layer back must work on the next frame, with no other change to the scene.
    camera->AddLayer(11);
    s.Frame();
    EXPECT_EQ(PixelAt(s.Pixels(), Px(3), Py(0)), 0xFFFFFFu);
    (void)culled;
}

TEST(RenderSystemTest, DrawOrderIsSortingLayerThenOrderThenCreation) {
    HeadlessScene s;
    s.AddCamera();
    const struct {
        const char* name;
        int layer, order;
    } made[] = {{"A", 0, 5}, {"B", 1, -10}, {"C", 0, 5}, {"D", 0, -1}, {"E", 2, 0}, {"F", -1, 100}};
    // The frame's records point to components, so this map turns them back into the letters
    // compared below.
    std::map<const Component*, std::string> names;
    for (const auto& m : made) {
        SpriteRenderer* sprite = s.AddSprite(m.name, "white", {0, 0});
        sprite->sortingLayer = m.layer;
        sprite->sortingOrder = m.order;
        names[sprite] = m.name;
    }
    s.Frame();
    std::string order;
    for (const auto& d : s.render->lastFrame()) order += names[d.component];
    // F comes first because layer -1 outweighs its order of 100, and B comes after layer 0 in
    // spite of its order of -10. A and C tie on layer and order, so the one made first is drawn
    // first.
    EXPECT_EQ(order, "FDACBE");
}

TEST(RenderSystemTest, TheHigherOrderCoversTheLowerWhateverWasMadeFirst) {
    HeadlessScene s;
    s.AddCamera();
    // The sprite made first has the higher order, so drawing in order of creation would leave blue
    // on top and fail the first check.
    SpriteRenderer* top = s.AddSprite("Top", "white", {0, 0}, {2, 2}, 3);
    top->color = {1, 0, 0, 1};
    SpriteRenderer* bottom = s.AddSprite("Bottom", "white", {0, 0}, {2, 2}, 1);
    bottom->color = {0, 0, 1, 1};
    s.Frame();
    EXPECT_EQ(PixelAt(s.Pixels(), 160, 90), 0xFF0000u);
    // Order 4 now beats 3, so a changed order has to take effect on a sprite that has already been
    // drawn.
    bottom->sortingOrder = 4;
    s.Frame();
    EXPECT_EQ(PixelAt(s.Pixels(), 160, 90), 0x0000FFu);
}

TEST(RenderSystemTest, CamerasDrawByDepthAndADepthOnlyCameraKeepsWhatIsBelow) {
    HeadlessScene s;
    Camera* back = s.AddCamera({0, 0}, 5, {1, 0, 0, 1});
    // The two masks share no layer: this camera sees only layer 0 and the front one only layer 5,
    // so each sprite is drawn by one camera.
    back->cullingMask = 1u << 0;
    Camera* front = s.AddCamera({0, 0}, 5, {0, 0, 1, 1});
    front->depth = 1;
    front->clearFlags = CameraClearFlags::Depth;
    front->cullingMask = 1u << 5;
    s.AddSprite("Main", "white", {-3, 0}, {2, 2}, 0, 0);
    s.AddSprite("Level", "white", {3, 0}, {2, 2}, 0, 5);
    s.Frame();
    Raster r = s.Pixels();
    // No sprite reaches this corner, so it shows which camera's background was kept: red from the
    // back camera, as the front one clears no colour.
    EXPECT_EQ(PixelAt(r, 5, 5), 0xFF0000u);
    EXPECT_EQ(PixelAt(r, Px(-3), Py(0)), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(r, Px(3), Py(0)), 0xFFFFFFu);

    // Clearing to a colour now wipes what the back camera drew, including its sprite on the left.
    // The sprite on the right stays because the front camera draws it after the clear.
    front->clearFlags = CameraClearFlags::SolidColor;
    s.Frame();
    r = s.Pixels();
    EXPECT_EQ(PixelAt(r, 5, 5), 0x0000FFu);
    EXPECT_EQ(PixelAt(r, Px(-3), Py(0)), 0x0000FFu);
    EXPECT_EQ(PixelAt(r, Px(3), Py(0)), 0xFFFFFFu);
}

TEST(RenderSystemTest, CameraPositionAndSizeFrameTheWorld) {
    HeadlessScene s;
    Camera* camera = s.AddCamera({10, 5});
    s.AddSprite("AtCamera", "white", {10, 5}, {2, 2});
    s.Frame();
    Raster r = s.Pixels();
    EXPECT_EQ(PixelAt(r, 160, 90), 0xFFFFFFu);
    // Half of the 2-unit sprite is 18 pixels, so 17 from the centre is still inside and 20 is
    // outside.
    EXPECT_EQ(PixelAt(r, 160 + 17, 90), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(r, 160 + 20, 90), 0x000000u);

    // There are now 180 / 20 = 9 pixels per unit and the sprite's half is 9 pixels wide, so 8 is
    // inside and 11 outside.
    camera->orthographicSize = 10;  // twice the world in view: the sprite halves
    s.Frame();
    r = s.Pixels();
    EXPECT_EQ(PixelAt(r, 160 + 8, 90), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(r, 160 + 11, 90), 0x000000u);

    const Vec2 screen{320, 180};
    const Vec2 world = camera->ScreenToWorld({250, 30}, screen);
    // Column 250 is 90 pixels right of the centre, 10 units at 9 pixels each. Row 30 is 60 pixels
    // above it, which adds to y because rows count down.
    EXPECT_NEAR(world.x, 10 + 90 / 9.0f, 1e-4);
    EXPECT_NEAR(world.y, 5 + 60 / 9.0f, 1e-4);
    // Going back must return the starting pixel; the tolerance is wider here because it is in
    // pixels, not in units.
    const Vec2 back = camera->WorldToScreen(world, screen);
    EXPECT_NEAR(back.x, 250, 1e-3);
    EXPECT_NEAR(back.y, 30, 1e-3);

    camera->nearClipPlane = Camera::kPlaneDistance + 1;  // the world plane is behind it
    s.Frame();
    EXPECT_EQ(PixelAt(s.Pixels(), 160, 90), 0x000000u);
}

TEST(RenderSystemTest, SpriteColourTintsAndItsAlphaFades) {
    HeadlessScene s;
    s.AddCamera();
    SpriteRenderer* sprite = s.AddSprite("White", "white", {0, 0}, {2, 2});
    // The background is black, so a colour with alpha 0 leaves black and white at half alpha gives
    // about 127.5. That may round either way, hence the tolerance of 1 below.
    const struct {
        Color color;
        uint32_t pixel;
    } cases[] = {{{1, 1, 1, 1}, 0xFFFFFF},
                 {{1, 0, 0, 1}, 0xFF0000},
                 {{0, 1, 0, 0}, 0x000000},
                 {{1, 1, 1, 0.5f}, 0x808080}};
    for (const auto& c : cases) {
        sprite->color = c.color;
        s.Frame();
        const uint32_t p = PixelAt(s.Pixels(), 160, 90);
        EXPECT_NEAR(Red(p), Red(c.pixel), 1);
        EXPECT_NEAR(Green(p), Green(c.pixel), 1);
        EXPECT_NEAR(Blue(p), Blue(c.pixel), 1);
    }
}

TEST(RenderSystemTest, ScreenshotIsAPngAtAMultipleOfTheScreen) {
    wr::testing::TempDir dir;
    HeadlessScene s;
    s.AddCamera();
    s.AddSprite("Square", "square", {0, 0}, {4, 4});
    s.Frame();
    const Raster before = s.Pixels();
    const auto file = dir.Path() / "Screenshot_0.png";
    ASSERT_TRUE(s.render->Screenshot(file, 3));
    const auto shot = image_file::Read(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 960);
    EXPECT_EQ(shot->height, 540);
    // At three times the size a unit is 54 pixels and the square 216, so its left edge is at 480 -
    // 108 = 372. The border is 27 pixels wide, which keeps 6 pixels in well inside it.
    EXPECT_EQ(PixelAt(*shot, 480 - 108 + 6, 270), 0x1F4FD8u);
    EXPECT_EQ(PixelAt(*shot, 480, 270), 0xE23B3Bu);
    EXPECT_EQ(s.Pixels().pixels, before.pixels);  // the screen's own frame is untouched
    // A missing folder makes the call return false; it is not created.
    EXPECT_FALSE(s.render->Screenshot(dir.Path() / "no_such_dir" / "x.png"));
}

TEST(RenderSystemTest, HeadlessSceneMatchesTheGoldenPicture) {
    HeadlessScene s;
    BuildGoldenScene(s);
    s.game.runtime.SetTimeScale(0);  // the particles stay where Simulate left them
    s.Frame();
    const Raster frame = s.Pixels();
    const auto golden = std::filesystem::path(WR_TESTS_DIR) / "render" / "golden" / "scene.png";
    // With the variable set to anything, even an empty value, the test writes the picture and
    // skips, so nothing is compared in that run.
    if (std::getenv("WR_UPDATE_GOLDEN")) {
        ASSERT_TRUE(image_file::WritePng(frame, golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    const auto expected = image_file::Read(golden);
    ASSERT_TRUE(expected) << golden;
    // The sizes are asserted first because the loop below uses the frame's index on both pixel
    // arrays.
    ASSERT_EQ(expected->width, frame.width);
    ASSERT_EQ(expected->height, frame.height);
    // Small differences (font hinting, filtering) are allowed; a misplaced sprite is not.
    int off = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const uint32_t a = frame.pixels[i], b = expected->pixels[i];
        // The largest of the three channel differences decides, so a strong change in one colour
        // is not averaged away. Alpha is not compared.
        const int d = std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)),
                                std::abs(Blue(a) - Blue(b))});
        if (d > 24) ++off;
    }
    // Half a percent of the pixels may differ, which is 288 of the 57600 in a 320 × 180 frame.
    EXPECT_LE(off, static_cast<int>(frame.pixels.size() / 200)) << "pixels off: " << off;
}

// ---- Particles -----------------------------------------------------------------------------

struct ParticleScene {
    ParticleScene() { game.runtime.scenes().CreateScene("Test"); }
    // Continuous emission is turned off, so a test sees only the bursts or the rate it asks for,
    // and the fixed seed makes runs repeatable. The emitter belongs to an object of this scene's
    // runtime; do not use the pointer after the scene is gone.
    ParticleEmitter* Add(Vec2 position = {}, GameObject* parent = nullptr) {
        GameObject* o = game.runtime.CreateObject("Emitter", parent);
        o->local.position = position;
        auto* e = o->AddComponent<ParticleEmitter>();
        e->emissionRate = 0;
        e->seed = 3;
        return e;
    }
    TestRuntime game{RenderData()};
};

TEST(ParticleEmitterTest, ABurstLivesForItsLifetime) {
    ParticleScene p;
    ParticleEmitter* e = p.Add();
    e->burstCount = 10;
    e->looping = false;
    e->duration = 0.1f;
    // Equal ends make the range a fixed value, so all ten particles die at the same age.
    e->startLifetime = {1, 1};
    p.game.RunFor(0.5);
    EXPECT_EQ(e->particles().size(), 10u);
    // The 0.1 s duration is long over, but the emitter counts as playing while particles live. At
    // 1.1 s they have died and it stops.
    EXPECT_TRUE(e->isPlaying());
    p.game.RunFor(0.6);
    EXPECT_EQ(e->particles().size(), 0u);
    EXPECT_FALSE(e->isPlaying());
}

TEST(ParticleEmitterTest, EmitsAtItsRateAndCapsAtMaxParticles) {
    ParticleScene p;
    ParticleEmitter* e = p.Add();
    e->emissionRate = 20;
    // No particle can die within the two seconds run here, so the count depends on the rate and
    // the cap alone.
    e->startLifetime = {10, 10};
    p.game.RunFor(1.0);
    // 20 per second for one second; one more or less is allowed for where the frames fall.
    EXPECT_NEAR(static_cast<int>(e->particles().size()), 20, 1);
    e->maxParticles = 25;
    p.game.RunFor(1.0);
    // Without the cap there would be about 40 by now.
    EXPECT_EQ(e->particles().size(), 25u);
}

TEST(ParticleEmitterTest, StandsStillAtTimeScaleZeroYetSimulateStepsItAndItsChildren) {
    ParticleScene p;
    ParticleEmitter* parent = p.Add({0, 0});
    ParticleEmitter* child = p.Add({1, 0}, &parent->gameObject());
    for (ParticleEmitter* e : {parent, child}) {
        e->burstCount = 1;
        e->startSpeed = {1, 1};
        e->startLifetime = {10, 10};
    }
    // The bursts need a frame of running time, so this has to come before the time scale goes to
    // 0.
    p.game.Frames(1);
    ASSERT_EQ(parent->particles().size(), 1u);
    ASSERT_EQ(child->particles().size(), 1u);
    p.game.runtime.SetTimeScale(0);
    // Position and age are copied out, because the particles themselves are stepped later on.
    const Vec2 frozen = child->particles()[0].position;
    const float age = child->particles()[0].age;
    p.game.Frames(30);
    EXPECT_EQ(child->particles()[0].position, frozen);

    parent->Simulate(0.5f);  // children included, not restarted
    EXPECT_NEAR(child->particles()[0].age, age + 0.5f, 1e-4);
    EXPECT_NEAR(parent->particles()[0].age, age + 0.5f, 1e-4);
    EXPECT_EQ(child->particles().size(), 1u);

    parent->Simulate(0.5f, false);
    EXPECT_NEAR(parent->particles()[0].age, age + 1.0f, 1e-4);
    // The parent has now had two steps of 0.5 and the child only the first, since the second call
    // left children out.
    EXPECT_NEAR(child->particles()[0].age, age + 0.5f, 1e-4);
}

TEST(ParticleEmitterTest, GravityColourAndSizeOverLife) {
    ParticleScene p;
    ParticleEmitter* e = p.Add({2, 3});
    // With playing on awake off and the emitter stopped, the particle from Emit below is the only
    // one.
    e->playOnAwake = false;
    e->Stop(true);
    e->startSpeed = {0, 0};
    e->startLifetime = {2, 2};
    e->startSize = {1, 1};
    e->endSize = 3;
    e->gravity = {0, -2};
    e->startColor = {1, 0, 0, 1};
    e->endColor = {0, 0, 1, 0};
    e->Emit(1);
    e->Simulate(1.0f, false);
    ASSERT_EQ(e->particles().size(), 1u);
    const Particle& particle = e->particles()[0];
    EXPECT_NEAR(e->ParticleWorldPosition(particle).x, 2, 1e-4);
    // Half of -2 times 1² moves it by -1, from 3 to 2. The tolerance leaves room for the error of
    // moving in steps.
    EXPECT_NEAR(e->ParticleWorldPosition(particle).y, 3 - 1, 0.05);  // ½ g t²
    // At age 1 of 2 the particle is halfway: red falls and blue rises to 0.5, alpha falls to 0.5,
    // and the size between 1 and 3 is 2.
    const Color c = e->ParticleColor(particle);
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.b, 0.5f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    EXPECT_NEAR(e->ParticleSize(particle), 2, 1e-3);
}

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    ParticleScene p;
    ParticleEmitter* a = p.Add();
    ParticleEmitter* b = p.Add();
    for (ParticleEmitter* e : {a, b}) {
        e->seed = 42;
        e->burstCount = 5;
        // A full circle of directions and a range of speeds make the positions depend on the
        // random numbers, so equal positions mean equal sequences.
        e->spread = 360;
        e->startSpeed = {0.5f, 3};
    }
    p.game.RunFor(0.5);
    ASSERT_EQ(a->particles().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

/// An emitter without a seed of its own, bursting five particles all around.
ParticleEmitter* AddUnseeded(ParticleScene& p) {
    ParticleEmitter* e = p.Add();
    // This replaces the seed of 3 that Add sets; with 0 the emitter is given a seed by the game.
    e->seed = 0;
    e->burstCount = 5;
    e->spread = 360;
    e->startSpeed = {0.5f, 3};
    return e;
}
std::vector<Vec2> Positions(const ParticleEmitter& e) {
    // The positions are copied, so they can be compared after the scene they came from has ended.
    std::vector<Vec2> out;
    for (const Particle& particle : e.particles()) out.push_back(particle.position);
    return out;
}

TEST(ParticleEmitterTest, TwoGamesOnOneThreadSeedTheirEmittersAsEachWouldAlone) {
    std::vector<std::vector<Vec2>> alone;
    {
        // This run is the reference. Its block ends before the other two games are made, so it
        // really runs alone.
        ParticleScene p;
        ParticleEmitter* first = AddUnseeded(p);
        ParticleEmitter* second = AddUnseeded(p);
        p.game.RunFor(0.5);
        alone = {Positions(*first), Positions(*second)};
    }
    ASSERT_EQ(alone[0].size(), 5u);
    // If both emitters moved alike, the comparisons below could not notice swapped or shared
    // seeds.
    ASSERT_NE(alone[0], alone[1]) << "emitters of one game get distinct seeds";

    ParticleScene one;
    ParticleScene two;
    // Made in turn, as two games on one thread would.
    std::vector<ParticleEmitter*> ofOne, ofTwo;
    // The order is one, two, one, two. A seed counter shared by both games would hand the first
    // game's second emitter the third seed, and it would no longer match alone[1].
    for (int i = 0; i < 2; ++i) {
        ofOne.push_back(AddUnseeded(one));
        ofTwo.push_back(AddUnseeded(two));
    }
    one.game.RunFor(0.5);
    two.game.RunFor(0.5);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Positions(*ofOne[i]), alone[i]) << "the first game's emitter " << i;
        EXPECT_EQ(Positions(*ofTwo[i]), alone[i]) << "the second game's emitter " << i;
    }
}

}  // namespace
}  // namespace wr::test
