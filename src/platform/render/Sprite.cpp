#include "platform/render/Sprite.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <variant>

#include "platform/core/JsonFieldReader.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/image/Picture.h"
#include "platform/render/RenderDevice.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextSpriteId{1};

bool ReadSettings(Sprite& sprite, const std::string& file, std::string& error) {
  auto text = Resources::ReadFile(file);
  if (!text) {
    error = "cannot read " + file;
    return false;
  }
  auto parsed = ParseJson(*text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = file + ": " + e->ToString();
    return false;
  }
  const JsonValue& json = std::get<JsonValue>(parsed);
  if (!json.IsObject()) {
    error = file + ": expected an object";
    return false;
  }
  if (const JsonValue* ppu = json.Find("pixelsPerUnit")) {
    if (!ppu->IsNumber() || ppu->AsNumber() <= 0) {
      error = file + ": pixelsPerUnit must be a positive number";
      return false;
    }
    sprite.pixelsPerUnit = float(ppu->AsNumber());
  }
  if (const JsonValue* pivot = json.Find("pivot")) {
    Vector3 p;
    if (!JsonToVector(*pivot, p, 2)) {
      error = file + ": pivot must be [x, y]";
      return false;
    }
    sprite.pivot = p.xy();
  }
  if (const JsonValue* rect = json.Find("rect")) {
    const auto& a = rect->AsArray();
    if (a.size() != 4 || !a[0].IsNumber() || !a[1].IsNumber() || !a[2].IsNumber() ||
        !a[3].IsNumber()) {
      error = file + ": rect must be [x, y, width, height]";
      return false;
    }
    Rect r{float(a[0].AsNumber()), float(a[1].AsNumber()), float(a[2].AsNumber()),
           float(a[3].AsNumber())};
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > sprite.width ||
        r.yMax() > sprite.height) {
      error = file + ": rect lies outside the picture";
      return false;
    }
    sprite.rect = r;
  }
  return true;
}
}  // namespace

Sprite::Sprite() : id_(nextSpriteId++) {}
Sprite::~Sprite() {
  // A picture made in memory (a downloaded skin) may be replaced many times.
  if (pixels_) RenderDevice::ForgetTextureEverywhere(*this);
}

void Sprite::SurfaceFree::operator()(SDL_Surface* s) const {
  SDL_FreeSurface(s);
}

bool Sprite::ReadPngSize(const std::string& file, int& width, int& height) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  std::array<unsigned char, 24> h{};
  const size_t got = std::fread(h.data(), 1, h.size(), f);
  std::fclose(f);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != h.size() || !std::equal(kSignature, kSignature + 8, h.begin())) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  auto be32 = [&](int at) {
    return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) |
           uint32_t(h[at + 3]);
  };
  const uint32_t w = be32(16), hgt = be32(20);
  if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return false;
  width = int(w);
  height = int(hgt);
  return true;
}

std::unique_ptr<Sprite> Sprite::Load(std::string_view path, std::string& error) {
  std::string file = Resources::FileOf(path, {".png"});
  const bool part = file.empty();
  const std::string settings = Resources::FileOf(path, {".sprite.json"});
  if (file.empty() && !settings.empty()) {
    // A part of another picture (the limbs cut from a skin): its settings
    // name the picture, {"picture": "Sprites/Skins/default", "rect": [...]}.
    if (auto text = Resources::ReadFile(settings)) {
      auto parsed = ParseJson(*text);
      if (const JsonValue* json = std::get_if<JsonValue>(&parsed))
        if (const JsonValue* picture = json->Find("picture"); picture && picture->IsString())
          file = Resources::FileOf(picture->AsString(), {".png"});
    }
  }
  if (file.empty()) {
    error = "no picture " + Resources::root() + "/" + std::string(path) + ".png";
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  if (!ReadPngSize(file, sprite->width, sprite->height)) {
    error = "not a readable PNG picture: " + file;
    return nullptr;
  }
  sprite->file = file;
  sprite->name = std::filesystem::path(part ? std::string(path) : file).stem().string();
  sprite->rect = Rect{0, 0, float(sprite->width), float(sprite->height)};
  if (!settings.empty() && !ReadSettings(*sprite, settings, error)) return nullptr;
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromSurface(std::string name, SDL_Surface* surface,
                                            float pixelsPerUnit) {
  if (!surface) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::move(name);
  sprite->width = surface->w;
  sprite->height = surface->h;
  sprite->rect = Rect{0, 0, float(surface->w), float(surface->h)};
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 32;
  sprite->pixels_.reset(surface);
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromPicture(std::string name, const Picture& picture,
                                            float pixelsPerUnit) {
  if (picture.empty()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const size_t row = size_t(picture.width()) * 4;
  for (int y = 0; y < picture.height(); ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                picture.pixels().data() + size_t(y) * row, row);
  return FromSurface(std::move(name), surface, pixelsPerUnit);
}

namespace {
[[maybe_unused]] const bool sprites_registered = [] {
  Resources::RegisterLoader<Sprite>("sprite", &Sprite::Load);
  return true;
}();
}  // namespace

}  // namespace engine
