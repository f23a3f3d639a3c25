#include "platform/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {
Uint8 Byte(float v) {
  return Uint8(std::lround(Clamp(v, 0, 1) * 255));
}

std::unique_ptr<Texture> Wrap(SDL_Texture* t) {
  if (!t) return nullptr;
  auto texture = std::make_unique<Texture>();
  texture->sdl = t;
  SDL_QueryTexture(t, nullptr, nullptr, &texture->width, &texture->height);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Pixel art stays crisp at any zoom.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return texture;
}

void Destroy(std::unique_ptr<Texture>& t) {
  if (t && t->sdl) SDL_DestroyTexture(t->sdl);
  t.reset();
}
}  // namespace

namespace {
std::vector<RenderDevice*>& Devices() {
  static std::vector<RenderDevice*> devices;
  return devices;
}
}  // namespace

RenderDevice::RenderDevice() {
  Devices().push_back(this);
}

RenderDevice::~RenderDevice() {
  std::erase(Devices(), this);
}

void RenderDevice::ForgetTextureEverywhere(const Sprite& sprite) {
  for (RenderDevice* device : Devices()) device->ForgetTexture(sprite);
}

void RenderDevice::Init(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  QuerySize(width_, height_);
  Screen::SetSize(width_, height_);
}

void RenderDevice::ReleaseTextures() {
  for (auto& [file, t] : byFile_) Destroy(t);
  for (auto& [id, t] : bySpriteId_) Destroy(t);
  for (auto& [rt, t] : targets_) Destroy(t);
  byFile_.clear();
  bySpriteId_.clear();
  targets_.clear();
  target_ = nullptr;
}

void RenderDevice::BeginFrame(Color clear) {
  SetTarget(nullptr);
  QuerySize(width_, height_);
  Screen::SetSize(width_, height_);
  stats_ = RenderStats{};
  SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(renderer_);
  frameOpen_ = true;
}

bool RenderDevice::SaveScreenshot(const std::string& path) {
  const Texture* previous = target_;
  SetTarget(nullptr);
  const bool ok = ReadScreen(path);
  SetTarget(previous);
  return ok;
}

bool RenderDevice::ReadScreen(const std::string& path) {
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    Log::Error("screenshot ", path, ": ", SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok) Log::Error("screenshot ", path, ": cannot read the screen: ", SDL_GetError());
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    Log::Error("screenshot ", path, ": ", IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

const Texture* RenderDevice::GetTexture(const std::string& file) {
  auto it = byFile_.find(file);
  if (it != byFile_.end()) return it->second.get();
  // A failure is remembered too, so a broken picture is one log line, not one a frame.
  auto texture = Wrap(IMG_LoadTexture(renderer_, file.c_str()));
  if (!texture) Log::Error("cannot load picture ", file, ": ", IMG_GetError());
  return byFile_.emplace(file, std::move(texture)).first->second.get();
}

const Texture* RenderDevice::GetTexture(const Sprite& sprite) {
  if (!sprite.file.empty()) return GetTexture(sprite.file);
  auto it = bySpriteId_.find(sprite.id());
  if (it != bySpriteId_.end()) return it->second.get();
  std::unique_ptr<Texture> texture;
  if (sprite.pixels()) {
    texture = Wrap(SDL_CreateTextureFromSurface(renderer_, sprite.pixels()));
    if (!texture)
      Log::Error("cannot make a texture of picture ", sprite.name, ": ", SDL_GetError());
  }
  return bySpriteId_.emplace(sprite.id(), std::move(texture)).first->second.get();
}

void RenderDevice::ForgetTexture(const Sprite& sprite) {
  auto it = bySpriteId_.find(sprite.id());
  if (it == bySpriteId_.end()) return;
  if (target_ == it->second.get()) SetTarget(nullptr);
  Destroy(it->second);
  bySpriteId_.erase(it);
}

const Texture* RenderDevice::GetRenderTarget(const RenderTexture& rt) {
  auto it = targets_.find(&rt);
  if (it != targets_.end()) {
    // A reloaded asset may sit where an older one of another size was.
    const Texture* t = it->second.get();
    if (!t || (t->width == rt.width && t->height == rt.height)) return t;
    if (target_ == t) SetTarget(nullptr);
    Destroy(it->second);
    targets_.erase(it);
  }
  auto texture = Wrap(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, rt.width, rt.height));
  if (!texture) Log::Error("cannot make render texture ", rt.name, ": ", SDL_GetError());
  return targets_.emplace(&rt, std::move(texture)).first->second.get();
}

void RenderDevice::SetTarget(const Texture* target) {
  if (target == target_) return;
  if (SDL_SetRenderTarget(renderer_, target ? target->sdl : nullptr) != 0) {
    Log::Error("cannot draw into a render texture: ", SDL_GetError());
    SDL_SetRenderTarget(renderer_, nullptr);
    target = nullptr;
  }
  target_ = target;
}

void RenderDevice::DrawQuad(const Texture& texture, const QuadDraw& q) {
  if (!texture.sdl || q.dest.width <= 0 || q.dest.height <= 0) return;
  SDL_SetTextureColorMod(texture.sdl, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b));
  SDL_SetTextureAlphaMod(texture.sdl, Byte(q.tint.a));
  SDL_Rect src{0, 0, texture.width, texture.height};
  if (q.source.width > 0 && q.source.height > 0)
    src = SDL_Rect{int(q.source.x), int(q.source.y), int(q.source.width), int(q.source.height)};
  const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  if (q.angle == 0) {
    // Edges rounded, not the size: neighbouring blocks meet without seams at any zoom.
    const int x0 = int(std::lround(q.dest.x)), y0 = int(std::lround(q.dest.y));
    const int x1 = int(std::lround(q.dest.xMax())), y1 = int(std::lround(q.dest.yMax()));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopyEx(renderer_, texture.sdl, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  } else {
    const SDL_FRect dst{q.dest.x, q.dest.y, q.dest.width, q.dest.height};
    const SDL_FPoint centre = q.centre.x < 0 ? SDL_FPoint{q.dest.width / 2, q.dest.height / 2}
                                             : SDL_FPoint{q.centre.x, q.centre.y};
    SDL_RenderCopyExF(renderer_, texture.sdl, &src, &dst, q.angle, &centre, SDL_RendererFlip(flip));
  }
  ++stats_.quads;
}

void RenderDevice::FillRect(const Rect& r, Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  const SDL_Rect rect{x0, y0, int(std::lround(r.xMax())) - x0, int(std::lround(r.yMax())) - y0};
  SDL_RenderFillRect(renderer_, &rect);
  ++stats_.fills;
}

void RenderDevice::OutlineRect(const Rect& r, Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_FRect rect{r.x, r.y, r.width, r.height};
  SDL_RenderDrawRectF(renderer_, &rect);
}

void RenderDevice::DrawMesh(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_RenderGeometry(renderer_, texture ? texture->sdl : nullptr, vertices.data(),
                     int(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     int(indices.size()));
  ++stats_.meshes;
}

}  // namespace engine
