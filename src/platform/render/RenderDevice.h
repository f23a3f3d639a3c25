#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/image/Picture.h"
#include "platform/render/Texture.h"

namespace engine {

class Sprite;
class RenderTexture;

// One textured quad, in pixels of the current target (y grows downwards).
struct QuadDraw {
  Rect source;  // pixels of the texture; width 0 means the whole texture
  Rect dest;
  float angle = 0;         // degrees, clockwise on screen
  Vector2 centre{-1, -1};  // turning point inside dest; negative means its middle
  bool flipX = false;
  bool flipY = false;
  Color tint;
};

// One corner of a drawn triangle: where it is in pixels of the current target,
// its colour, and its place on the texture (0 to 1, y downwards).
struct MeshVertex {
  Vector2 position;
  Rgba color{255, 255, 255, 255};
  Vector2 uv;
};

// Counts of what the last frame drew, for tests, benchmarks and the overlay.
struct RenderStats {
  int quads = 0;
  int meshes = 0;
  int fills = 0;
};

// The one thing that talks to SDL's renderer. Two backends: a window, and a
// picture in memory drawn by the software renderer for headless runs and
// screenshots. No SDL type shows outside the render sources.
class RenderDevice {
 public:
  // The SDL side (renderer, window, picture), defined in RenderNative.h.
  struct Native;

  struct WindowOptions {
    std::string title = "Brumora";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // phones always are
    bool vsync = true;
    int targetFrameRate = 60;  // 0: as fast as presenting allows
  };

  static std::unique_ptr<RenderDevice> OpenWindow(const WindowOptions& options, std::string& error);
  // Needs no SDL_Init and no display.
  static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height, std::string& error);

  virtual ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // False when the backend could not make its renderer.
  bool ok() const;
  int width() const { return width_; }
  int height() const { return height_; }
  const RenderStats& stats() const { return stats_; }
  // The SDL side, for the render sources.
  Native& native() const { return *native_; }

  // Starts a frame on the screen: picks up a resized window, clears.
  void BeginFrame(Color clear);
  virtual void Present() = 0;
  // A PNG of exactly what the screen shows. On a window, call it after drawing
  // and before Present (the picture is gone once presented).
  bool SaveScreenshot(const std::string& path);
  // The colour of one pixel of the screen, with the same limits as a
  // screenshot; transparent black outside the screen or when unreadable.
  Rgba ReadPixel(int x, int y);

  virtual void SetVSync(bool on) { vsync_ = on; }
  bool vsync() const { return vsync_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps < 0 ? 0 : fps; }
  int targetFrameRate() const { return targetFrameRate_; }

  // Textures by picture file, loaded once; null (and one log line) when unreadable.
  const Texture* GetTexture(const std::string& file);
  // A sprite's picture, from its file or from its pixels in memory.
  const Texture* GetTexture(const Sprite& sprite);
  // Frees a picture made in memory once its sprite is gone.
  void ForgetTexture(const Sprite& sprite);
  // The same on every device there is; a sprite made in memory does this as it goes.
  static void ForgetTextureEverywhere(const Sprite& sprite);
  // The pixels a camera draws into for this render texture, made on first use.
  const Texture* GetRenderTarget(const RenderTexture& target);

  // Where drawing goes: a render target, or null for the screen.
  void SetTarget(const Texture* target);
  const Texture* target() const { return target_; }
  int targetWidth() const { return target_ ? target_->width : width_; }
  int targetHeight() const { return target_ ? target_->height : height_; }

  void DrawQuad(const Texture& texture, const QuadDraw& quad);
  void FillRect(const Rect& rect, Color color);
  void OutlineRect(const Rect& rect, Color color);
  // Triangles with per-vertex colours; a texture's own tint does not apply here.
  void DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                std::span<const int> indices);
  // Drawing keeps inside the rectangle (pixels, rounded to whole ones) until cleared.
  void SetClipRect(const Rect& rect);
  void ClearClipRect();

 protected:
  RenderDevice();
  // Sets up the renderer a backend made in native(): filtering, blending, sizes.
  void Init();
  void ReleaseTextures();
  // The backend's current output size in pixels.
  virtual void QuerySize(int& w, int& h) const = 0;
  // The frame on the screen as pixels; false when it cannot be read.
  virtual bool ReadScreen(const std::string& path);

  std::unique_ptr<Native> native_;
  int width_ = 0;
  int height_ = 0;
  bool vsync_ = false;
  int targetFrameRate_ = 0;
  bool frameOpen_ = false;
  RenderStats stats_;

 private:
  std::unordered_map<std::string, std::unique_ptr<Texture>> byFile_;
  std::unordered_map<uint64_t, std::unique_ptr<Texture>> bySpriteId_;
  std::map<const RenderTexture*, std::unique_ptr<Texture>> targets_;
  const Texture* target_ = nullptr;
};

}  // namespace engine
