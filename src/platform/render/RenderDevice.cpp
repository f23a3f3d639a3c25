/*
 * Draws quads, rectangles and triangle meshes through an SDL renderer and caches the textures they
 * need. Pictures are cached by file name, in-memory sprites by sprite id and render targets by the
 * address of their RenderTexture; a failed one is kept as null. Drawing goes to whatever SetTarget
 * last chose, and BeginFrame goes back to the screen, refreshes the size and zeroes the counters
 * before clearing. Devices enter themselves in a process-wide list, so a dying sprite can drop its
 * texture from each of them.
 */
#include "platform/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/RenderNative.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {
// Clamping comes first because a larger value would wrap in a Uint8: 1.2 would give 306, stored as
// 50, where it now gives 255. 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float v) {
  return Uint8(std::lround(Clamp(v, 0, 1) * 255));
}

// Edges rounded, not the size: neighbouring rectangles meet without seams.
SDL_Rect PixelRect(const Rect& r) {
  // A rectangle from x 0.4 to 1.6 covers pixels 0 to 2, and its neighbour starting at 1.6 begins
  // at 2. A thin one can end up 0 wide: 10.1 and 10.4 both round to 10.
  const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  return SDL_Rect{x0, y0, int(std::lround(r.xMax())) - x0, int(std::lround(r.yMax())) - y0};
}
}  // namespace

// Null passes through so that callers can hand in an SDL result unchecked and test only what comes
// back.
std::unique_ptr<Texture> SdlTexture::Wrap(SDL_Texture* t) {
  if (!t) return nullptr;
  std::unique_ptr<SdlTexture> texture(new SdlTexture(t));
  SDL_QueryTexture(t, nullptr, nullptr, &texture->width, &texture->height);
  // Lets the background show through transparent texels and makes the alpha tint set in DrawQuad
  // count.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Pixel art stays crisp at any zoom.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return texture;
}

// SdlTexture has no destructor that frees the SDL side, so resetting the pointer alone would leak
// it. Null is accepted because the caches hold null for failed textures.
void SdlTexture::Destroy(std::unique_ptr<Texture>& t) {
  if (t) SDL_DestroyTexture(Of(*t));
  t.reset();
}

namespace {
std::vector<RenderDevice*>& Devices() {
  static std::vector<RenderDevice*> devices;
  return devices;
}
}  // namespace

RenderDevice::RenderDevice() : native_(std::make_unique<Native>()) {
  Devices().push_back(this);
}

// Only leaves the list. Freeing the textures is the work of ReleaseTextures, which needs the SDL
// renderer still alive.
RenderDevice::~RenderDevice() {
  std::erase(Devices(), this);
}

void RenderDevice::ForgetTextureEverywhere(const Sprite& sprite) {
  for (RenderDevice* device : Devices()) device->ForgetTexture(sprite);
}

bool RenderDevice::ok() const {
  return native_->renderer != nullptr;
}

// Must run after the backend has made its renderer. It cannot be part of the base constructor,
// where the backend's QuerySize is not yet reachable. The blend mode set here is what gives
// FillRect and OutlineRect translucent colours.
void RenderDevice::Init() {
  SDL_SetRenderDrawBlendMode(native_->renderer, SDL_BLENDMODE_BLEND);
  QuerySize(width_, height_);
  Screen::SetSize(width_, height_);
}

// Every pointer handed out by GetTexture or GetRenderTarget dangles after this, and so would
// target_, which may point into targets_; hence the reset at the end.
void RenderDevice::ReleaseTextures() {
  for (auto& [file, t] : byFile_) SdlTexture::Destroy(t);
  for (auto& [id, t] : bySpriteId_) SdlTexture::Destroy(t);
  for (auto& [rt, t] : targets_) SdlTexture::Destroy(t);
  byFile_.clear();
  bySpriteId_.clear();
  targets_.clear();
  target_ = nullptr;
}

void RenderDevice::BeginFrame(Color clear) {
  // SDL_RenderClear wipes the current target, so a render texture left selected would be cleared
  // in place of the screen.
  SetTarget(nullptr);
  QuerySize(width_, height_);
  Screen::SetSize(width_, height_);
  stats_ = RenderStats{};
  SDL_Renderer* renderer = native_->renderer;
  SDL_SetRenderDrawColor(renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(renderer);
  frameOpen_ = true;
}

// Pixels are read from the current target, so the screen is selected for the read and the caller's
// target put back whether or not it worked.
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
  // The surface and the read use the same pixel format, so the bytes land as the surface expects
  // them; pitch is its row length in bytes.
  bool ok = SDL_RenderReadPixels(native_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                 shot->pixels, shot->pitch) == 0;
  if (!ok) Log::Error("screenshot ", path, ": cannot read the screen: ", SDL_GetError());
  // Saving is tried only after a good read. Both failures fall through to the single
  // SDL_FreeSurface below.
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    Log::Error("screenshot ", path, ": ", IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

Rgba RenderDevice::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const Texture* previous = target_;
  SetTarget(nullptr);
  Uint8 rgba[4] = {};
  const SDL_Rect one{x, y, 1, 1};
  // RGBA32 means the byte order r, g, b, a on any machine, which is why the array can be indexed
  // directly. The last argument is the row length: one pixel of 4 bytes.
  const bool ok =
      SDL_RenderReadPixels(native_->renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) == 0;
  SetTarget(previous);
  return ok ? Rgba{rgba[0], rgba[1], rgba[2], rgba[3]} : Rgba{};
}

// The cache owns the result. File entries are dropped only by ReleaseTextures, so the pointer
// holds until then.
const Texture* RenderDevice::GetTexture(const std::string& file) {
  auto it = byFile_.find(file);
  if (it != byFile_.end()) return it->second.get();
  // A failure is remembered too, so a broken picture is one log line, not one a frame.
  std::string error;
  std::unique_ptr<Texture> texture;
  if (auto bytes = Resources::ReadFile(file, &error)) {
    // The stream reads straight from bytes without copying, so bytes must outlive the load. The
    // final 1 makes IMG_LoadTexture_RW close the stream, even when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    texture = SdlTexture::Wrap(rw ? IMG_LoadTexture_RW(native_->renderer, rw, 1) : nullptr);
    if (!texture) error = IMG_GetError();
  }
  if (!texture) Log::Error("cannot load picture ", file, ": ", error);
  return byFile_.emplace(file, std::move(texture)).first->second.get();
}

const Texture* RenderDevice::GetTexture(const Sprite& sprite) {
  if (!sprite.file.empty()) return GetTexture(sprite.file);
  // Keyed by id and not by address: ids come from a counter, while a new sprite may get the
  // address of a destroyed one.
  auto it = bySpriteId_.find(sprite.id());
  if (it != bySpriteId_.end()) return it->second.get();
  std::unique_ptr<Texture> texture;
  if (const Picture* picture = sprite.pixels(); picture && !picture->empty()) {
    // The surface borrows the picture's memory, 4 bytes a pixel, so a row of 64 pixels is 256
    // bytes. SDL copies the pixels into the texture, after which the surface can go; freeing it
    // leaves the picture's memory alone.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture->pixels().data()), picture->width(), picture->height(), 32,
        picture->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (pixels) {
      texture = SdlTexture::Wrap(SDL_CreateTextureFromSurface(native_->renderer, pixels));
      SDL_FreeSurface(pixels);
    }
    if (!texture)
      Log::Error("cannot make a texture of picture ", sprite.name, ": ", SDL_GetError());
  }
  return bySpriteId_.emplace(sprite.id(), std::move(texture)).first->second.get();
}

void RenderDevice::ForgetTexture(const Sprite& sprite) {
  auto it = bySpriteId_.find(sprite.id());
  if (it == bySpriteId_.end()) return;
  // Drawing must not go on into a freed texture. If the entry is null and the screen is the
  // target, the two compare equal and SetTarget returns at once.
  if (target_ == it->second.get()) SetTarget(nullptr);
  SdlTexture::Destroy(it->second);
  bySpriteId_.erase(it);
}

const Texture* RenderDevice::GetRenderTarget(const RenderTexture& rt) {
  auto it = targets_.find(&rt);
  if (it != targets_.end()) {
    // A reloaded asset may sit where an older one of another size was.
    const Texture* t = it->second.get();
    // A remembered failure is returned as null without another try. A 256x256 target whose asset
    // is now 512x256 is replaced below, which ends the life of pointers returned earlier.
    if (!t || (t->width == rt.width && t->height == rt.height)) return t;
    if (target_ == t) SetTarget(nullptr);
    SdlTexture::Destroy(it->second);
    targets_.erase(it);
  }
  auto texture = SdlTexture::Wrap(SDL_CreateTexture(native_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, rt.width, rt.height));
  if (!texture) Log::Error("cannot make render texture ", rt.name, ": ", SDL_GetError());
  return targets_.emplace(&rt, std::move(texture)).first->second.get();
}

void RenderDevice::SetTarget(const Texture* target) {
  if (target == target_) return;
  SDL_Renderer* renderer = native_->renderer;
  // On failure drawing falls back to the screen and target_ records that, so targetWidth and
  // targetHeight still describe where pixels really go. Callers learn of it from target().
  if (SDL_SetRenderTarget(renderer, target ? SdlTexture::Of(*target) : nullptr) != 0) {
    Log::Error("cannot draw into a render texture: ", SDL_GetError());
    SDL_SetRenderTarget(renderer, nullptr);
    target = nullptr;
  }
  target_ = target;
}

void RenderDevice::DrawQuad(const Texture& texture, const QuadDraw& q) {
  SDL_Texture* sdl = SdlTexture::Of(texture);
  if (!sdl || q.dest.width <= 0 || q.dest.height <= 0) return;
  // The tint is stored in the SDL texture, which many sprites may share, so it is set for each
  // draw or the previous one would stick.
  SDL_SetTextureColorMod(sdl, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b));
  SDL_SetTextureAlphaMod(sdl, Byte(q.tint.a));
  SDL_Rect src{0, 0, texture.width, texture.height};
  if (q.source.width > 0 && q.source.height > 0)
    src = SDL_Rect{int(q.source.x), int(q.source.y), int(q.source.width), int(q.source.height)};
  const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  if (q.angle == 0) {
    // Edges rounded, not the size: neighbouring blocks meet without seams at any zoom.
    const SDL_Rect dst = PixelRect(q.dest);
    // A quad that rounds to nothing is skipped and not counted.
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_RenderCopyEx(native_->renderer, sdl, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  } else {
    const SDL_FRect dst{q.dest.x, q.dest.y, q.dest.width, q.dest.height};
    // The x of centre alone decides whether the middle is used.
    const SDL_FPoint centre = q.centre.x < 0 ? SDL_FPoint{q.dest.width / 2, q.dest.height / 2}
                                             : SDL_FPoint{q.centre.x, q.centre.y};
    SDL_RenderCopyExF(native_->renderer, sdl, &src, &dst, q.angle, &centre,
                      SDL_RendererFlip(flip));
  }
  ++stats_.quads;
}

void RenderDevice::FillRect(const Rect& r, Color c) {
  // The renderer has one draw colour, shared with OutlineRect and BeginFrame, so it is set again
  // each time.
  SDL_SetRenderDrawColor(native_->renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_Rect rect = PixelRect(r);
  SDL_RenderFillRect(native_->renderer, &rect);
  ++stats_.fills;
}

void RenderDevice::OutlineRect(const Rect& r, Color c) {
  SDL_SetRenderDrawColor(native_->renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_FRect rect{r.x, r.y, r.width, r.height};
  SDL_RenderDrawRectF(native_->renderer, &rect);
}

void RenderDevice::DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                            std::span<const int> indices) {
  if (vertices.empty()) return;
  // Kept between calls to reuse its memory. All devices share it, so meshes must be drawn from one
  // thread at a time.
  static std::vector<SDL_Vertex> sdlVertices;
  sdlVertices.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    sdlVertices[i] = SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                                SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                SDL_FPoint{v.uv.x, v.uv.y}};
  }
  // Without indices SDL takes the vertices three at a time in order, so 6 vertices make two
  // triangles.
  SDL_RenderGeometry(native_->renderer, texture ? SdlTexture::Of(*texture) : nullptr,
                     sdlVertices.data(), int(sdlVertices.size()),
                     indices.empty() ? nullptr : indices.data(), int(indices.size()));
  ++stats_.meshes;
}

void RenderDevice::SetClipRect(const Rect& rect) {
  // Rounded as in FillRect, so a clip and a fill of the same rectangle cover the same pixels.
  const SDL_Rect r = PixelRect(rect);
  SDL_RenderSetClipRect(native_->renderer, &r);
}

void RenderDevice::ClearClipRect() {
  SDL_RenderSetClipRect(native_->renderer, nullptr);
}

}  // namespace engine
