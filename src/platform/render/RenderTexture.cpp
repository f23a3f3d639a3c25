/*
 * Loads a render texture's size from a JSON file, returning null with an error that names the file
 * when reading, parsing or checking fails.
 */
#include "platform/render/RenderTexture.h"

#include <variant>

#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"

namespace engine {

std::unique_ptr<RenderTexture> RenderTexture::Load(std::string_view path, std::string& error) {
  auto asset = Resources::Read(path, {".json"}, error);
  if (!asset) return nullptr;
  const std::string& file = asset->file;
  auto parsed = ParseJson(asset->bytes);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = file + ": " + e->ToString();
    return nullptr;
  }
  const JsonValue& json = std::get<JsonValue>(parsed);
  auto t = std::make_unique<RenderTexture>();
  t->name = std::string(path);
  // Both keys get the same check, each paired with the member it fills. A missing key keeps its
  // default, so {"width": 512} gives 512x256.
  for (auto [key, out] : {std::pair{"width", &t->width}, std::pair{"height", &t->height}}) {
    const JsonValue* v = json.Find(key);
    if (!v) continue;
    if (!v->IsNumber() || v->AsNumber() < 1 || v->AsNumber() > 4096) {
      error = file + ": " + key + " must be a whole number from 1 to 4096";
      return nullptr;
    }
    *out = v->AsInt();
  }
  return t;
}

}  // namespace engine
