/*
 * Keeps RGBA pictures in memory, samples them and converts them from and to PNG through SDL_image.
 * Decoding checks the header first, then lets SDL convert to RGBA bytes and copies those into the
 * picture. Encoding wraps the pixels in a borrowed surface and writes through a small stream that
 * grows a string. Changes to pixels or settings draw a new number from one shared counter, which
 * lets a cached copy be compared by version alone.
 */
#include "platform/image/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Shared by all pictures, so two separate changes never get the same number; atomic so that
// pictures can be changed on different threads.
std::atomic<uint64_t> versions{0};

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Needs four bytes from at onwards. The step through uint8_t matters where char is signed: a byte
// of 0x80 or more would otherwise extend its sign over the higher bits.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
         uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// Size must be above zero. For i = -1 and size 4, repeat gives 3 (the remainder -1 plus 4) and
// clamp gives 0.
int Wrap(int i, int size, WrapMode mode) {
  if (mode == WrapMode::kRepeat) {
    const int m = i % size;
    return m < 0 ? m + size : m;
  }
  return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

// Memory output for IMG_SavePNG_RW, which SDL2 has no growable stream for.
struct MemoryOut {
  std::string* bytes;
  // Next write position; it may lie past the end of bytes after a seek.
  size_t pos;
};

MemoryOut& Out(SDL_RWops* rw) {
  return *static_cast<MemoryOut*>(rw->hidden.unknown.data1);
}

Sint64 OutSize(SDL_RWops* rw) {
  return Sint64(Out(rw).bytes->size());
}

// Seeking past the end is allowed and does not grow the string; the next write fills the gap with
// zeros.
Sint64 OutSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  MemoryOut& o = Out(rw);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(o.pos) : OutSize(rw);
  if (base + offset < 0) return SDL_SetError("seek before the start");
  o.pos = size_t(base + offset);
  return Sint64(o.pos);
}

size_t OutRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

size_t OutWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  MemoryOut& o = Out(rw);
  const size_t n = size * count;
  // Grows only when the write passes the end: at position 8 of 10 bytes, writing 4 makes it 12. A
  // write inside the existing bytes overwrites them.
  if (o.bytes->size() < o.pos + n) o.bytes->resize(o.pos + n);
  std::memcpy(o.bytes->data() + o.pos, data, n);
  o.pos += n;
  return count;
}

// Frees only the stream; the string and the MemoryOut belong to EncodePng.
int OutClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

// A size of zero or less leaves the picture empty, with version 0.
Picture::Picture(int width, int height, Rgba fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.resize(size_t(width) * size_t(height) * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
  Changed();
}

Rgba Picture::GetPixel(int x, int y) const {
  if (empty()) return {};
  x = Wrap(x, width_, wrap_);
  y = Wrap(y, height_, wrap_);
  const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Takes a new version for each pixel written, so a loop of calls advances the counter once per
// pixel.
void Picture::SetPixel(int x, int y, Rgba colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
  Changed();
}

void Picture::SetFilterMode(FilterMode mode) {
  filter_ = mode;
  Changed();
}

void Picture::SetWrapMode(WrapMode mode) {
  wrap_ = mode;
  Changed();
}

void Picture::Changed() {
  version_ = ++versions;
}

// An empty picture or a coordinate that is not finite gives transparent black.
Rgba Picture::Sample(float u, float v) const {
  if (empty() || !std::isfinite(u) || !std::isfinite(v)) return {};
  const double fx = double(u) * width_;
  const double fy = double(v) * height_;
  if (filter_ == FilterMode::kPoint) return GetPixel(int(std::floor(fx)), int(std::floor(fy)));
  // Texel centres sit at half steps; blend the four around the point.
  const double x = fx - 0.5, y = fy - 0.5;
  // With width 4 and u = 0.5, x is 1.5, so columns 1 and 2 count half each. At u = 0, x0 is -1 and
  // GetPixel's wrap mode picks the neighbour: column 0 when clamping, column 3 when repeating.
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double tx = x - x0, ty = y - y0;
  const Rgba c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
  const Rgba c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
  // Blends along x in the upper and lower rows, then along y between the two results. The weights
  // stay between 0 and 1, so the rounded value fits a byte.
  auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return uint8_t(std::lround(top + (bottom - top) * ty));
  };
  return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
          mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
}

// 33 bytes are the 8 of the signature plus the whole IHDR chunk: length 4, type 4, data 13,
// checksum 4. A size of zero passes here; DecodePng refuses it.
std::optional<Picture::Size> Picture::PngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk, which always comes first, with the size.
  if (bytes.size() < 33 || bytes.substr(0, 8) != kPngSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  // PNG sizes are below 2^31; anything larger is a broken header.
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return Size{int(w), int(h)};
}

std::optional<Picture> Picture::DecodePng(std::string_view bytes, int maxWidth, int maxHeight,
                                          std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Picture> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Checked before decoding so a hostile header cannot ask for gigabytes.
  const std::optional<Size> size = PngSize(bytes);
  if (!size) return fail("not a PNG picture");
  // Callers can lower the limit but not raise it above kMaxSide.
  maxWidth = std::min(maxWidth, kMaxSide);
  maxHeight = std::min(maxHeight, kMaxSide);
  if (size->width <= 0 || size->height <= 0 || size->width > maxWidth || size->height > maxHeight)
    return fail("PNG picture of " + std::to_string(size->width) + " x " +
                std::to_string(size->height) + " pixels is refused (at most " +
                std::to_string(maxWidth) + " x " + std::to_string(maxHeight) + ")");

  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return fail(std::string("cannot read the PNG: ") + SDL_GetError());
  // The 1 makes SDL_image close rw, also when loading fails.
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!loaded) return fail(std::string("broken PNG picture: ") + IMG_GetError());
  // RGBA32 means the byte order R, G, B, A on any machine, which is the layout of pixels_.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(std::string("cannot convert the PNG: ") + SDL_GetError());

  Picture picture(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  const size_t row = size_t(rgba->w) * 4;
  // Copied row by row because a surface may pad its rows, making pitch larger than width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&picture.pixels_[size_t(y) * row], src + size_t(y) * size_t(rgba->pitch), row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  picture.Changed();
  return picture;
}

std::optional<std::string> Picture::EncodePng(std::string* error) const {
  if (empty()) {
    if (error) *error = "an empty picture cannot be saved as PNG";
    return std::nullopt;
  }
  // The surface borrows pixels_ without copying, and freeing it leaves them alone. The const_cast
  // only satisfies SDL's signature, as saving just reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                         width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = std::string("cannot encode the picture: ") + SDL_GetError();
    return std::nullopt;
  }
  std::string bytes;
  MemoryOut out{&bytes, 0};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(surface);
    if (error) *error = "out of memory";
    return std::nullopt;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = OutSize;
  rw->seek = OutSeek;
  rw->read = OutRead;
  rw->write = OutWrite;
  rw->close = OutClose;
  rw->hidden.unknown.data1 = &out;
  // The 1 closes rw through OutClose before this returns, so out and bytes outlive the stream.
  const int result = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (result != 0) {
    if (error) *error = std::string("cannot encode the picture: ") + IMG_GetError();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
