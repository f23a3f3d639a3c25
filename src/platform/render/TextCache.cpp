/*
 * Draws strings with SDL_ttf into textures and hands the same texture out again while the text
 * stays in use. Get looks the string up by a combined key and on a miss opens a font of the wanted
 * size, renders the text and stores the result. One function-local state holds fonts, font bytes,
 * textures and a frame counter; EndFrame advances that counter and sweeps out stale entries.
 * Textures belong to a single renderer, so Clear has to run while that renderer still exists.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderNative.h"

namespace engine {
namespace {

constexpr int64_t kKeepFrames = 120;
// Sizes change continuously while the interface scale slider moves: keep a few.
constexpr size_t kMaxFonts = 8;

struct Entry {
  std::unique_ptr<Texture> texture;  // null: the text could not be drawn
  int64_t lastUsed = 0;
};

struct CacheState {
  std::map<int, TTF_Font*> fonts;
  // Open fonts keep reading from these bytes, so the fonts must be closed before this string is
  // changed or freed.
  std::string fontData;  // the file, read once for every size
  bool fontMissing = false;
  bool startedFonts = false;  // TTF_Init was ours, so TTF_Quit is too
  std::unordered_map<std::string, Entry> entries;
  SDL_Renderer* renderer = nullptr;
  int64_t frame = 0;
  std::string fontFile;

  void CloseFonts() {
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
  }
  // At exit. Textures are left to their renderer, which frees them when it goes
  // and may be gone already.
  ~CacheState() {
    CloseFonts();
    if (startedFonts) TTF_Quit();
  }
};

CacheState& C() {
  static CacheState state;
  return state;
}

TTF_Font* Font(int pixelSize) {
  CacheState& c = C();
  // One failure stops all further tries, for every size, until SetFontFile resets the flag;
  // otherwise each new text would log the error again.
  if (c.fontMissing) return nullptr;
  auto it = c.fonts.find(pixelSize);
  if (it != c.fonts.end()) return it->second;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Error("text: cannot start the font library: ", TTF_GetError());
      c.fontMissing = true;
      return nullptr;
    }
    c.startedFonts = true;
  }
  const std::string file = TextCache::FontFile();
  if (c.fontData.empty()) {
    // Gives the log a reason when the read itself succeeds but yields no bytes.
    std::string error = "an empty file";
    auto data = Resources::ReadFile(file, &error);
    if (!data || data->empty()) {
      Log::Error("text: cannot read font ", file, ": ", error);
      c.fontMissing = true;
      return nullptr;
    }
    c.fontData = std::move(*data);
  }
  // The ninth size closes all eight open fonts rather than picking one. Finished textures don't
  // depend on their font and stay valid.
  if (c.fonts.size() >= kMaxFonts) c.CloseFonts();
  SDL_RWops* rw = SDL_RWFromConstMem(c.fontData.data(), int(c.fontData.size()));
  // The 1 hands the stream over to SDL_ttf, which closes it even when opening the font fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    Log::Error("text: cannot open font ", file, ": ", TTF_GetError());
    c.fontMissing = true;
    return nullptr;
  }
  c.fonts[pixelSize] = font;
  return font;
}

void FreeTextures() {
  for (auto& [key, e] : C().entries) SdlTexture::Destroy(e.texture);
  C().entries.clear();
}

}  // namespace

std::string TextCache::FontFile() {
  return C().fontFile.empty() ? Resources::root() + "/Fonts/DejaVuSans.ttf" : C().fontFile;
}

void TextCache::SetFontFile(std::string file) {
  FreeTextures();
  CacheState& c = C();
  // Must come before the bytes are cleared, since open fonts still point into them.
  c.CloseFonts();
  c.fontData.clear();
  c.fontMissing = false;
  c.fontFile = std::move(file);
}

const Texture* TextCache::Get(RenderDevice& device, const std::string& text, int pixelSize,
                              int wrapWidth, Align align) {
  SDL_Renderer* renderer = device.native().renderer;
  if (text.empty() || pixelSize <= 0 || !renderer) return nullptr;
  CacheState& c = C();
  if (c.renderer != renderer) {
    // Textures belong to one renderer; a new device starts afresh.
    c.entries.clear();
    c.renderer = renderer;
  }
  std::string key = text;
  // The separator keeps text and numbers apart: without it "a1" at size 2 and "a" at size 12 would
  // share a key.
  key += '\x1f';
  key += std::to_string(pixelSize) + ',' + std::to_string(wrapWidth) + ',' + std::to_string(align);
  auto it = c.entries.find(key);
  if (it != c.entries.end()) {
    it->second.lastUsed = c.frame;
    return it->second.texture.get();
  }
  // The entry is stored before anything can fail, so a text that cannot be drawn stays as a null
  // texture and is neither retried nor logged on each call.
  Entry& entry = c.entries[key];
  entry.lastUsed = c.frame;
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  // Alignment is a setting of the font, which all texts of this size share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(font, align == kCenter  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == kRight ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
  // White, tinted when drawn: one texture serves every colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth > 0 ? wrapWidth : 0));
  if (!surface) {
    Log::Warning("text: cannot draw \"", text, "\": ", TTF_GetError());
    return nullptr;
  }
  entry.texture = SdlTexture::Wrap(SDL_CreateTextureFromSurface(renderer, surface));
  SDL_FreeSurface(surface);
  return entry.texture.get();
}

void TextCache::EndFrame() {
  CacheState& c = C();
  ++c.frame;
  // Sweeps only every 60th frame, so an unused texture is freed 121 to 180 frames after its last
  // use.
  if (c.frame % 60 != 0) return;
  for (auto it = c.entries.begin(); it != c.entries.end();) {
    if (c.frame - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    SdlTexture::Destroy(it->second.texture);
    it = c.entries.erase(it);
  }
}

void TextCache::Clear() {
  FreeTextures();
  // Makes the next Get adopt whichever renderer it is given. Fonts stay open, as they are not tied
  // to a renderer.
  C().renderer = nullptr;
}

size_t TextCache::size() {
  return C().entries.size();
}

}  // namespace engine
