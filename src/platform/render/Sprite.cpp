/*
 * Builds sprites from PNG files with optional JSON settings, or from pixels in memory. Load reads
 * just the PNG header to learn the size, and the pixels of a file are left for RenderDevice to
 * read when it makes the texture. A sprite from FromPicture has no file, so the device finds its
 * texture by id, and the destructor must tell the devices to drop it.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <variant>

#include "platform/core/JsonFieldReader.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/image/Picture.h"
#include "platform/render/RenderDevice.h"

namespace engine {

namespace {
// Atomic, so sprites made on different threads still get different ids.
std::atomic<uint64_t> nextSpriteId{1};

// The first bytes of a PNG file: signature and the IHDR chunk with the size.
constexpr size_t kPngHeaderSize = 24;

// Needs the sprite's width and height already set, since rect is checked against them. Each key is
// optional and leaves the sprite's value as it was when missing.
bool ReadSettings(Sprite& sprite, const JsonValue& json, const std::string& file,
                  std::string& error) {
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
    // In a picture 64 wide, x 56 with width 16 ends at 72 and is refused.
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

// The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
// height (4), which puts the name at 12 and the sizes at 16 and 20. The outputs are written only
// on success.
bool Sprite::ReadPngSize(std::string_view h, int& width, int& height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (h.size() < kPngHeaderSize ||
      !std::equal(kSignature, kSignature + 8, reinterpret_cast<const unsigned char*>(h.data())))
    return false;
  if (h.substr(12, 4) != "IHDR") return false;
  // PNG stores numbers with the highest byte first: 00 00 01 00 is 256. Going through unsigned
  // char keeps bytes above 127 from turning negative.
  auto be32 = [&](size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(h.data() + at);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  };
  const uint32_t w = be32(16), hgt = be32(20);
  if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return false;
  width = int(w);
  height = int(hgt);
  return true;
}

std::unique_ptr<Sprite> Sprite::Load(std::string_view path, std::string& error) {
  auto header = Resources::ReadIfPresent(path, {".png"}, error, kPngHeaderSize);
  // Null with an empty error means the file is absent, which is allowed here; null with an error
  // is a real failure and ends the load.
  if (!header && !error.empty()) return nullptr;
  const bool part = !header;
  std::optional<JsonValue> settings;
  std::string settingsFile;
  auto settingsText = Resources::ReadIfPresent(path, {".sprite.json"}, error);
  if (!settingsText && !error.empty()) return nullptr;
  if (settingsText) {
    settingsFile = settingsText->file;
    auto parsed = ParseJson(settingsText->bytes);
    if (auto* e = std::get_if<JsonParseError>(&parsed)) {
      error = settingsFile + ": " + e->ToString();
      return nullptr;
    }
    settings = std::move(std::get<JsonValue>(parsed));
  }
  if (part && settings) {
    // A part of another picture (the limbs cut from a skin): its settings
    // name the picture, {"picture": "Sprites/Skins/default", "rect": [...]}.
    if (const JsonValue* picture = settings->Find("picture"); picture && picture->IsString()) {
      // The header comes from the named picture, so the size and the rect check refer to the whole
      // picture and not to the part.
      header = Resources::ReadIfPresent(picture->AsString(), {".png"}, error, kPngHeaderSize);
      if (!header && !error.empty()) return nullptr;
    }
  }
  if (!header) {
    error = "no picture " + Resources::root() + "/" + std::string(path) + ".png";
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  if (!ReadPngSize(header->bytes, sprite->width, sprite->height)) {
    error = "not a readable PNG picture: " + header->file;
    return nullptr;
  }
  // Parts cut from one picture all carry its file name here, so the device loads a single texture
  // for them.
  sprite->file = header->file;
  // The base name, without folders and extension.
  const std::string& named = part ? std::string(path) : header->file;
  // "Sprites/Skins/default.png" becomes "default.png" and then "default". With no slash, npos + 1
  // wraps to 0 and the whole name is kept. A part is named after its own path, which has no
  // extension to cut.
  std::string name = named.substr(named.find_last_of('/') + 1);
  if (!part) name.resize(name.size() - 4);  // ".png"
  sprite->name = std::move(name);
  sprite->rect = Rect{0, 0, float(sprite->width), float(sprite->height)};
  // Comes last because it needs the size set above and may replace the full-picture rect.
  if (settings && !ReadSettings(*sprite, *settings, settingsFile, error)) return nullptr;
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromPicture(std::string name, Picture picture,
                                            float pixelsPerUnit) {
  if (picture.empty()) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::move(name);
  // The size is taken before the picture is moved into the sprite below.
  sprite->width = picture.width();
  sprite->height = picture.height();
  sprite->rect = Rect{0, 0, float(picture.width()), float(picture.height())};
  // Zero or a negative scale falls back to 32.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 32;
  sprite->pixels_ = std::make_unique<const Picture>(std::move(picture));
  return sprite;
}

}  // namespace engine
