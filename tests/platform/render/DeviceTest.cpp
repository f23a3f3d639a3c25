/*
 * Opens a real window device on SDL's dummy video driver, draws a frame and reads it back through
 * a saved PNG, then checks that an offscreen device rejects a zero width. A windowed screenshot
 * has to be taken between BeginFrame and Present.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

TEST(DeviceTest, WindowShowsItsFrameAndScreenshotsIt) {
  // SDL reads these when it starts up, so they must be set before the window is opened.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  std::string error;
  RenderDevice::WindowOptions options;
  options.vsync = false;
  options.targetFrameRate = 0;
  auto device = RenderDevice::OpenWindow(options, error);
  ASSERT_NE(device, nullptr) << error;
  EXPECT_EQ(device->width(), 1280);
  EXPECT_EQ(device->height(), 720);
  EXPECT_EQ(Screen::width, 1280);
  device->SetVSync(true);
  EXPECT_TRUE(device->vsync());
  device->SetVSync(false);
  device->SetTargetFrameRate(-5);
  // A negative rate is stored as 0.
  EXPECT_EQ(device->targetFrameRate(), 0);

  const std::string file = (std::filesystem::temp_directory_path() /
                            ("brumora-window-" + std::to_string(getpid()) + ".png"))
                               .string();
  device->BeginFrame(Color{0, 1, 0, 1});
  device->FillRect(Rect{0, 0, 10, 10}, Color{1, 0, 0, 1});
  ASSERT_TRUE(device->SaveScreenshot(file));
  device->Present();
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  // A loaded PNG can have another pixel layout; after the conversion each pixel is one 0xAARRGGBB
  // value. The pitch is in bytes, so dividing by 4 gives the pixels in a row.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto* px = static_cast<const Uint32*>(argb->pixels);
  // Pixel (5, 5) lies in the red 10 x 10 square and (100, 100) on the green clear colour.
  EXPECT_EQ(px[5 * (argb->pitch / 4) + 5], 0xFFFF0000u);
  EXPECT_EQ(px[100 * (argb->pitch / 4) + 100], 0xFF00FF00u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  // With the first file gone, the exists check at the end proves that the refused call wrote
  // nothing.
  std::filesystem::remove(file);

  // Once presented the picture is gone: say so rather than save garbage.
  Log::SetEchoToStderr(false);
  EXPECT_FALSE(device->SaveScreenshot(file));
  // There is no fixture here to turn the echo back on for later tests.
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(DeviceTest, OffscreenRefusesImpossibleSizes) {
  std::string error;
  EXPECT_EQ(RenderDevice::CreateOffscreen(0, 720, error), nullptr);
  EXPECT_FALSE(error.empty());
  // Cleared so that a failure below prints its own message and not the one from the refused size.
  error.clear();
  auto ok = RenderDevice::CreateOffscreen(64, 32, error);
  ASSERT_NE(ok, nullptr) << error;
  EXPECT_EQ(ok->width(), 64);
}

}  // namespace
}  // namespace engine
