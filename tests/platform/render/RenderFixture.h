#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"

namespace rendertest {

using namespace engine;

struct Rgba {
  int r, g, b, a;
};

// A scratch asset root with pictures made on the spot, an offscreen device and
// a scene with a main camera at (0, 0, -10) of size 5 looking at 320 x 180 pixels.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 320, kH = 180;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Time::Reset();
    root_ = std::filesystem::temp_directory_path() /
            ("brumora-render-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Sprites");
    std::filesystem::create_directories(root_ / "other");
    Resources::SetRoot(root_.string());
    WritePicture("Sprites/white", 16, 16, {255, 255, 255, 255});
    WritePicture("Sprites/red", 16, 16, {255, 0, 0, 255});
    WritePicture("Sprites/blue", 16, 16, {0, 0, 255, 255});
    std::string error;
    device_ = std::make_unique<OffscreenRenderDevice>(kW, kH, error);
    ASSERT_TRUE(device_->ok()) << error;
    scene_ = std::make_unique<Scene>("Render");
    Scene::SetActive(scene_.get());
    Entity* cam = scene_->CreateEntity("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->backgroundColor = Color{0, 0, 0, 1};
  }

  void TearDown() override {
    Scene::SetActive(nullptr);
    scene_.reset();
    device_.reset();
    Resources::SetRoot("");
    Log::SetEchoToStderr(true);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // A picture of one colour, or two halves (left, right) when `right` is given.
  void WritePicture(const std::string& path, int w, int h, Rgba left, Rgba right = {-1, 0, 0, 0}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgba c = (right.r >= 0 && x >= w / 2) ? right : left;
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a));
      }
    ASSERT_EQ(IMG_SavePNG(s, (root_ / (path + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }

  void WriteText(const std::string& file, const std::string& text) {
    std::ofstream(root_ / file) << text;
  }

  SpriteRenderer* AddSprite(const char* name, const char* sprite, Vector3 at) {
    Entity* e = scene_->CreateEntity(name);
    e->SetPosition(at);
    auto* r = e->AddComponent<SpriteRenderer>();
    r->SetSprite(Resources::Load<Sprite>(sprite));
    return r;
  }

  // Draws one frame as the game does: clear, world, (no canvas), present.
  void Frame() {
    device_->BeginFrame(Color{0, 0, 0, 1});
    WorldRenderer::Render(*scene_, *device_);
    device_->Present();
  }

  // A frame of the scene that takes no time: at its end the destroyed entities go.
  void EndFrame() { frames_.Frame(scene_.get(), 0); }

  Rgba Pixel(int x, int y) const {
    const engine::Rgba p = device_->ReadPixel(x, y);
    return {p.r, p.g, p.b, p.a};
  }
  // Screen pixel of a world point for the main camera.
  Rgba PixelAt(Vector2 world) const {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return Pixel(int(s.x), int(s.y));
  }

  std::filesystem::path root_;
  std::unique_ptr<OffscreenRenderDevice> device_;
  std::unique_ptr<Scene> scene_;
  Camera* camera_ = nullptr;
  FrameRunner frames_;
};

inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline bool operator==(const Rgba& a, const Rgba& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace rendertest
