/*
 * Draws small scenes with WorldRenderer on an offscreen device and checks single pixels and the
 * device's counts of quads and meshes. Tests place sprites, meshes, lights or further cameras in
 * the fixture's scene, call Frame, then read pixels by world point through the main camera.
 * Pictures are plain colours or two halves, so one pixel tells which sprite, or which side of it,
 * was drawn. Destroyed entities leave only with EndFrame, and the quality level is static and
 * outlasts a test.
 */
#include "RenderFixture.h"
#include "platform/image/Picture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RendererIndex.h"

namespace rendertest {
namespace {

// Main camera: 320 x 180 pixels over 16 x 9 world units, 20 pixels a unit;
// a 16 px sprite is half a unit, 10 pixels.
class WorldRendererTest : public RenderFixture {
 protected:
  void SetUp() override {
    // The base has to run first, because it creates the camera changed below.
    RenderFixture::SetUp();
    camera_->orthographicSize = 4.5f;
  }
};

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

TEST_F(WorldRendererTest, SpritesLandWhereTheCameraSaysWithTheirColours) {
  AddSprite("red", "Sprites/red", {-2, 1, 0});
  AddSprite("blue", "Sprites/blue", {3, -2, 0})->SetColor(Color{1, 1, 1, 1});
  auto* tinted = AddSprite("tinted", "Sprites/white", {0, 0, 0});
  tinted->SetColor(Color{0, 1, 0, 1});
  Frame();
  EXPECT_EQ(PixelAt({-2, 1}), kRed);
  EXPECT_EQ(PixelAt({3, -2}), kBlue);
  // The colour multiplies the picture, so white under a green tint comes out pure green.
  EXPECT_EQ(PixelAt({0, 0}), (Rgba{0, 255, 0, 255}));
  // Half a unit wide: the edges are 5 pixels either side of the centre.
  EXPECT_EQ(Pixel(120 - 5, 70), kRed);  // (-2, 1) is pixel (120, 70)
  EXPECT_EQ(Pixel(120 + 4, 70 + 4), kRed);
  // The sprite covers x 115 to 124: the left edge belongs to it, the right edge at 125 does not.
  EXPECT_EQ(Pixel(120 - 6, 70), kBlack);
  EXPECT_EQ(Pixel(120 + 5, 70), kBlack);
  EXPECT_EQ(device_->stats().quads, 3);
}

TEST_F(WorldRendererTest, DrawOrderIsDepthThenSortingOrderThenCreation) {
  // Each case: two sprites on one spot; the expected colour on top.
  struct Case {
    // The camera stands at z -10 looking towards larger z, so the smaller z is nearer and ends up
    // on top.
    float redZ, blueZ;
    int redOrder, blueOrder;
    Rgba top;
  } cases[] = {
      {0, 0.5f, 0, 0, kRed},        // blue is further away
      {0.5f, 0, 0, 0, kBlue},       // red is further away, though made first
      {0, 0, 5, 0, kRed},           // same depth: higher sorting order on top
      {0, 0, 0, 0, kBlue},          // all equal: the later one on top
      {0, -0.00001f, 9, 0, kBlue},  // depth comes before sorting order
  };
  for (const Case& c : cases) {
    auto* red = AddSprite("red", "Sprites/red", {0, 0, c.redZ});
    auto* blue = AddSprite("blue", "Sprites/blue", {0, 0, c.blueZ});
    red->sortingOrder = c.redOrder;
    blue->sortingOrder = c.blueOrder;
    Frame();
    EXPECT_EQ(PixelAt({0, 0}), c.top) << c.redZ << " " << c.blueZ << " " << c.redOrder;
    // Both must be gone before the next case, or sprites left on the same spot could cover the new
    // pair.
    scene_->Destroy(red->entity());
    scene_->Destroy(blue->entity());
    EndFrame();
  }
}

TEST_F(WorldRendererTest, FlipsScaleAndTurnsFollowTheEntity) {
  // The left half is red and the right half blue, so a swap of sides shows in the colours.
  WritePicture("Sprites/halves", 16, 16, {255, 0, 0, 255}, {0, 0, 255, 255});
  auto* plain = AddSprite("plain", "Sprites/halves", {-4, 0, 0});
  auto* flipped = AddSprite("flipped", "Sprites/halves", {0, 0, 0});
  flipped->flipX = true;
  auto* mirrored = AddSprite("mirrored", "Sprites/halves", {4, 0, 0});
  mirrored->entity()->SetLocalScale({-2, 2, 1});
  auto* turned = AddSprite("turned", "Sprites/halves", {0, 3, 0});
  turned->entity()->SetLocalEulerAngles({0, 0, 90});  // left half now at the bottom
  Frame();
  (void)plain;
  // The samples lie 0.1 units, 2 pixels, either side of the seam.
  EXPECT_EQ(PixelAt({-4.1f, 0}), kRed);
  EXPECT_EQ(PixelAt({-3.9f, 0}), kBlue);
  EXPECT_EQ(PixelAt({-0.1f, 0}), kBlue);
  EXPECT_EQ(PixelAt({0.1f, 0}), kRed);
  // Scale -2: a whole unit wide and mirrored.
  EXPECT_EQ(PixelAt({3.6f, 0}), kBlue);
  EXPECT_EQ(PixelAt({4.4f, 0}), kRed);
  // 0.4 is beyond the unscaled half height of 0.25 but within the doubled one of 0.5, so the scale
  // reached y as well.
  EXPECT_EQ(PixelAt({4, 0.4f}), kRed);
  EXPECT_EQ(PixelAt({0, 2.9f}), kRed);
  EXPECT_EQ(PixelAt({0, 3.1f}), kBlue);
}

TEST_F(WorldRendererTest, APartTurnedUnderAMirroredModelIsTheMirrorImage) {
  // A model facing left (mirrored) with an arm turned a quarter: the picture is
  // the mirror image of the same model facing right, red half still below.
  WritePicture("Sprites/halves", 16, 16, {255, 0, 0, 255}, {0, 0, 255, 255});
  for (float side : {-1.0f, 1.0f}) {
    Entity* model = scene_->CreateEntity(side < 0 ? "left" : "right");
    model->SetPosition({side * 3, 0, 0});
    model->SetLocalScale({side, 1, 1});
    auto* arm = AddSprite("arm", "Sprites/halves", {0, 0, 0});
    // The position and angle set next are local to the model, so the arm lands at 3 + 1 = 4 on the
    // right and at -3 - 1 = -4 on the left.
    arm->entity()->SetParent(model, false);
    arm->entity()->SetLocalPosition({1, 0, 0});
    arm->entity()->SetLocalEulerAngles({0, 0, 90});
  }
  Frame();
  for (float x : {-4.0f, 4.0f}) {
    // The quarter turn puts the red half below; mirroring x afterwards leaves y alone, so both
    // sides expect red at -0.1.
    EXPECT_EQ(PixelAt({x, -0.1f}), kRed) << x;
    EXPECT_EQ(PixelAt({x, 0.1f}), kBlue) << x;
  }
}

TEST_F(WorldRendererTest, OnlyWhatTheCameraSeesIsDrawn) {
  // The view spans x -8 to 8 and y -4.5 to 4.5, so of the sprites below only the one at x 60 is
  // out of sight; the others are left out by being switched off.
  AddSprite("in view", "Sprites/red", {1, 1, 0});
  auto* far = AddSprite("far away", "Sprites/red", {60, 0, 0});
  auto* hidden = AddSprite("hidden", "Sprites/red", {2, 2, 0});
  auto* disabled = AddSprite("disabled", "Sprites/red", {-2, 2, 0});
  hidden->entity()->SetActive(false);
  disabled->SetEnabled(false);
  Entity* parent = scene_->CreateEntity("closed chest");
  AddSprite("child", "Sprites/red", {3, 3, 0})->entity()->SetParent(parent);
  // Switching off the parent hides the child, whose own entity was never deactivated.
  parent->SetActive(false);
  Frame();
  EXPECT_EQ(device_->stats().quads, 1);
  EXPECT_EQ(WorldRenderer::lastDrawn, 1);

  // Movers are found where they went.
  far->entity()->SetPosition({-3, -3, 0});
  camera_->entity()->SetPosition({0, 0, -10});
  Frame();
  EXPECT_EQ(device_->stats().quads, 2);
  EXPECT_EQ(PixelAt({-3, -3}), kRed);
  camera_->entity()->SetPosition({200, 200, -10});
  Frame();
  EXPECT_EQ(device_->stats().quads, 0);
}

TEST_F(WorldRendererTest, IndexFindsEachRendererOnceWhereverItMoves) {
  auto& index = scene_->Service<RendererIndex>();
  auto* big = AddSprite("wall", "Sprites/red", {0, 0, 0});
  big->entity()->SetLocalScale({100, 100, 1});                   // 50 units: kept outside the cells
  // A sprite centred on a corner touches several cells, yet a query has to report it once.
  auto* across = AddSprite("across", "Sprites/red", {8, 8, 0});  // on a cell corner
  std::vector<Renderer*> found;
  index.Query(Rect{-20, -20, 40, 40}, found);
  EXPECT_EQ(found.size(), 2u);
  found.clear();
  // The wall reaches only from -25 to 25, so it must not turn up here although it is kept outside
  // the cells.
  index.Query(Rect{100, 100, 1, 1}, found);
  EXPECT_TRUE(found.empty());
  across->entity()->SetPosition({-30.2f, 41, 0});
  // The list is emptied before each query, so that the counts below stand for that query alone.
  found.clear();
  // The moved sprite spans x -30.45 to -29.95 and y 40.75 to 41.25, inside this rect, while the
  // wall ends at x -25.
  index.Query(Rect{-31, 40, 2, 2}, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], across);
  scene_->Destroy(across->entity());
  EndFrame();
  found.clear();
  index.Query(Rect{-31, 40, 2, 2}, found);
  EXPECT_TRUE(found.empty());
  // The wall is the one renderer left after the destruction.
  EXPECT_EQ(index.size(), 1u);

  // A broken position (a bad save) is kept aside, never a crash.
  auto* lost = AddSprite("lost", "Sprites/red", {std::nanf(""), 1e30f, 0});
  found.clear();
  index.Query(Rect{-20, -20, 40, 40}, found);
  // Only the wall is found; the sprite with the broken position is not reported.
  EXPECT_EQ(found.size(), 1u);
  // A valid position brings the sprite back into queries, beside the wall that covers the same
  // spot.
  lost->entity()->SetPosition({1, 1, 0});
  found.clear();
  index.Query(Rect{0, 0, 2, 2}, found);
  EXPECT_EQ(found.size(), 2u);
}

TEST_F(WorldRendererTest, NightDarkensAndATorchBrightensNearIt) {
  // Half-unit blocks set half a unit apart form an unbroken white strip from x -6.25 to 6.25, so
  // light can be sampled along it.
  for (float x = -6; x <= 6; x += 0.5f) AddSprite("block", "Sprites/white", {x, 0, 0});
  Entity* sun = scene_->CreateEntity("Directional Light");
  auto* scene = sun->AddComponent<Light2D>();
  scene->global = true;
  Frame();
  EXPECT_EQ(PixelAt({-5, 0}), kWhite);  // full day

  scene->SetIntensity(0.2f);
  Entity* torch = scene_->CreateEntity("torch light");
  torch->SetPosition({4, 0, 0});
  auto* light = torch->AddComponent<Light2D>();
  light->radius = 3;
  light->intensity = 1;
  Frame();
  const Rgba night = PixelAt({-5, 0});
  // 0.2 * 255 = 51, with a little room for rounding.
  EXPECT_NEAR(night.r, 51, 2);
  EXPECT_EQ(night.r, night.b);
  EXPECT_EQ(PixelAt({4, 0}), kWhite);  // beside the torch
  // This point is 1.5 units from the torch, half its radius, so it must be brighter than the night
  // but short of full white.
  const int half = PixelAt({2.5f, 0}).r;
  EXPECT_GT(half, night.r + 40);
  EXPECT_LT(half, 255);
  // 3.5 units from the torch, past its radius of 3.
  EXPECT_EQ(PixelAt({0.5f, 0}).r, night.r);  // beyond its reach

  // Unlit looks (the sky, interface-like pictures) keep their colour at night.
  WriteText("other/Unlit.json", R"({"lit": false})");
  AddSprite("sky", "Sprites/white", {-5, 2, 0})
      ->SetMaterial(Resources::Load<Material>("other/Unlit"));
  // With the torch off the block beneath it falls back to the night value, while the unlit picture
  // stays white.
  light->intensity = 0;
  Frame();
  EXPECT_EQ(PixelAt({-5, 2}), kWhite);
  EXPECT_EQ(PixelAt({4, 0}).r, night.r);
}

TEST_F(WorldRendererTest, QualityDecidesHowTorchesLightTheWorld) {
  AddSprite("block", "Sprites/white", {2.25f, 0, 0});
  AddSprite("far block", "Sprites/white", {-5, 0, 0});
  Entity* sun = scene_->CreateEntity("Directional Light");
  auto* scene = sun->AddComponent<Light2D>();
  scene->global = true;
  scene->SetIntensity(0.2f);
  Entity* torch = scene_->CreateEntity("torch light");
  torch->SetPosition({4, 0, 0});
  torch->AddComponent<Light2D>()->radius = 3;
  // The block spans x 2 to 2.5: its two sides are lit differently only at High.
  auto sides = [&] {
    Frame();
    return std::pair<int, int>{PixelAt({2.05f, 0}).r, PixelAt({2.45f, 0}).r};
  };
  // The night value comes from the block 9 units from the torch, far beyond its radius. The level
  // stays at Low afterwards, which the next check relies on.
  const int night = [&] {
    QualitySettings::SetQualityLevel(QualitySettings::kLow);
    Frame();
    return PixelAt({-5, 0}).r;
  }();
  EXPECT_EQ(sides(), std::pair(night, night));  // Low: the torch lights nothing

  QualitySettings::SetQualityLevel(QualitySettings::kMedium);
  const auto [mediumLeft, mediumRight] = sides();
  EXPECT_GT(mediumLeft, night + 40);
  // At Medium the torch does light the block, but with one value across the whole sprite.
  EXPECT_EQ(mediumLeft, mediumRight);

  QualitySettings::SetQualityLevel(QualitySettings::kHigh);
  const auto [highLeft, highRight] = sides();
  EXPECT_GT(highLeft, night + 40);
  // The right side is about 1.5 units from the torch and the left about 2, so light that varies
  // within the sprite makes the right brighter.
  EXPECT_GT(highRight, highLeft + 4);  // brighter on the torch's side
  EXPECT_EQ(PixelAt({-5, 0}).r, night);

  // Levels out of range are pulled to the nearest valid one: 99 becomes High and -3 becomes Low.
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kHigh);
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kLow);
  // The level is static, so this leaves High behind for whatever test runs next.
  QualitySettings::SetQualityLevel(QualitySettings::kHigh);
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
}

TEST_F(WorldRendererTest, AMaterialsMainPictureReplacesTheSpritesOwn) {
  WriteText("other/Skin.json", R"({"lit": false})");
  const Material* skin = Resources::Load<Material>("other/Skin");
  ASSERT_NE(skin, nullptr);
  auto* arm = AddSprite("arm", "Sprites/red", {0, 0, 0});
  auto* leg = AddSprite("leg", "Sprites/red", {1, 0, 0});
  // Both parts share one material, so a single change of its picture has to show on both.
  arm->SetMaterial(skin);
  leg->SetMaterial(skin);
  Frame();
  // A material without a main picture leaves the sprite its own.
  EXPECT_EQ(PixelAt({0, 0}), kRed);
  skin->SetMainTexture(Resources::Load<Sprite>("Sprites/blue"));
  Frame();
  EXPECT_EQ(PixelAt({0, 0}), kBlue);
  EXPECT_EQ(PixelAt({1, 0}), kBlue);

  // A downloaded picture, decoded in memory.
  auto downloaded = Sprite::FromPicture("player skin", Picture(16, 16, {0, 255, 0, 255}));
  // The material is given a plain pointer, while the test keeps ownership; the sprite has to live
  // as long as it is drawn from.
  skin->SetMainTexture(downloaded.get());
  Frame();
  EXPECT_EQ(PixelAt({0, 0}), (Rgba{0, 255, 0, 255}));
  auto fromPicture = Sprite::FromPicture("player skin", Picture(16, 16, {255, 255, 0, 255}));
  ASSERT_NE(fromPicture, nullptr);
  // An empty picture yields no sprite.
  EXPECT_EQ(Sprite::FromPicture("nothing", Picture()), nullptr);
  skin->SetMainTexture(fromPicture.get());
  Frame();
  // Both made sprites carry the same name, so yellow here shows that the device does not reuse a
  // texture by name alone.
  EXPECT_EQ(PixelAt({1, 0}), (Rgba{255, 255, 0, 255}));
  // Null hands the sprites their own picture back. The material lets go of the made picture before
  // the next frame, so the texture forgotten below is not asked for again.
  skin->SetMainTexture(nullptr);
  device_->ForgetTexture(*downloaded);
  Frame();
  EXPECT_EQ(PixelAt({1, 0}), kRed);
}

TEST_F(WorldRendererTest, MissingPicturesLogAndDrawNothing) {
  Log::SetEchoToStderr(false);
  // The length is passed because the text holds zero bytes; without it the string would end at the
  // first of them.
  WriteText("Sprites/truncated.png",
            std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24));
  auto* missing = AddSprite("missing", "Sprites/nothing_here", {0, 0, 0});
  EXPECT_EQ(missing->sprite, nullptr);
  EXPECT_NE(Log::Recent().find("Sprites/nothing_here"), std::string::npos);
  auto* broken = AddSprite("broken", "Sprites/truncated", {1, 0, 0});
  ASSERT_NE(broken->sprite, nullptr);  // the header is fine, the pixels are not
  // Measured after loading, so only what drawing logs is counted.
  const size_t before = Log::Recent().size();
  Frame();
  // The second frame must not repeat the message: a picture that failed once is not reported
  // again.
  Frame();
  const std::string logged = Log::Recent().substr(before);
  EXPECT_NE(logged.find("truncated.png"), std::string::npos);
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  EXPECT_EQ(device_->stats().quads, 0);
  EXPECT_EQ(PixelAt({0, 0}), kBlack);
}

TEST_F(WorldRendererTest, MeshesDrawTheirTrianglesWithVertexColours) {
  Entity* e = scene_->CreateEntity("water surface");
  e->SetPosition({1, 1, 0});
  auto* mesh = e->AddComponent<MeshRenderer>();
  Mesh m;
  // The vertices are local to the entity at (1, 1), so the mesh covers x 1 to 3 and y 1 to 2 in
  // the world.
  m.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
  m.colors = {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
  // Two triangles sharing the edge from vertex 0 to vertex 2 fill the rectangle.
  m.triangles = {0, 1, 2, 0, 2, 3};
  mesh->SetMesh(m);
  Frame();
  EXPECT_EQ(device_->stats().meshes, 1);
  EXPECT_EQ(PixelAt({2, 1.5f}), kBlue);
  EXPECT_EQ(PixelAt({0.8f, 1.5f}), kBlack);
  EXPECT_EQ(mesh->bounds(), (Rect{1, 1, 2, 1}));

  // Textured: uv (0, 0) is the picture's bottom-left.
  WritePicture("Sprites/tex", 32, 32, {255, 0, 0, 255}, {0, 0, 255, 255});
  // Without vertex colours the picture shows untinted; the blue left in place would hide its red
  // half.
  m.colors.clear();
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->SetTexture(Resources::Load<Sprite>("Sprites/tex"));
  mesh->SetMesh(m);
  Frame();
  // x 1.5 is a quarter of the way across, u = 0.25, in the red half; x 2.5 gives u = 0.75, in the
  // blue one.
  EXPECT_EQ(PixelAt({1.5f, 1.5f}), kRed);
  EXPECT_EQ(PixelAt({2.5f, 1.5f}), kBlue);

  Log::SetEchoToStderr(false);
  // Index 7 is past the four vertices, which makes the whole mesh invalid, so nothing of it is
  // drawn.
  m.triangles = {0, 1, 7};
  mesh->SetMesh(m);
  EXPECT_FALSE(mesh->valid());
  Frame();
  EXPECT_EQ(device_->stats().meshes, 0);
}

TEST_F(WorldRendererTest, ASecondCameraDrawsIntoItsTextureForTheInterface) {
  // This place is outside the main camera's view, so red can reach the screen only by way of the
  // texture.
  AddSprite("red", "Sprites/red", {10, 10, 0});
  WriteText("other/Zoom.json", R"({"width": 40, "height": 40})");
  Entity* zoomEntity = scene_->CreateEntity("Zoom Camera");
  zoomEntity->SetPosition({10, 10, -10});
  auto* zoom = zoomEntity->AddComponent<Camera>();
  // Half a unit of height on 40 pixels is 80 pixels a unit, which makes the sprite 40 pixels wide.
  zoom->orthographicSize = 0.25f;  // the half-unit sprite fills the texture
  zoom->depth = 1;
  zoom->targetTexture = Resources::Load<RenderTexture>("other/Zoom");
  // Frame is not used here, because the texture has to be drawn after the world but before
  // Present.
  device_->BeginFrame(Color{0, 0, 0, 1});
  WorldRenderer::Render(*scene_, *device_);
  // A null target means the screen; rendering has to return to it, or the quad below would go into
  // the texture.
  EXPECT_EQ(device_->target(), nullptr);
  // What an interface RawImage does with it.
  const Texture* picture = device_->GetRenderTarget(*zoom->targetTexture);
  ASSERT_NE(picture, nullptr);
  QuadDraw q;
  q.dest = Rect{0, 0, 40, 40};
  device_->DrawQuad(*picture, q);
  device_->Present();
  EXPECT_EQ(Pixel(20, 20), kRed);
  EXPECT_EQ(Pixel(10, 30), kRed);
  // The quad ends at x 40, so this pixel keeps the clear colour.
  EXPECT_EQ(Pixel(60, 20), kBlack);
}

TEST_F(WorldRendererTest, ScreenshotIsAPngOfTheDeviceSize) {
  AddSprite("red", "Sprites/red", {0, 0, 0});
  Frame();
  const std::string file = (root_ / "shot.png").string();
  // Frame has already presented, yet the offscreen device still holds the picture, unlike a
  // window.
  ASSERT_TRUE(device_->SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, kW);
  EXPECT_EQ(shot->h, kH);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  // Row 90, column 160 is the middle of the 320 x 180 picture, where the red sprite stands.
  const Uint32 centre = static_cast<Uint32*>(argb->pixels)[90 * (argb->pitch / 4) + 160];
  EXPECT_EQ(centre, 0xFFFF0000u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  Log::SetEchoToStderr(false);
  // The folder does not exist, so saving has to report failure by its result.
  EXPECT_FALSE(device_->SaveScreenshot((root_ / "no-such-dir" / "x.png").string()));
}

}  // namespace
}  // namespace rendertest
