/*
 * Reads a material from JSON and works out the colour things are drawn in with it. Keys left out
 * keep the defaults of the class, while a bad value makes Load return null with a message.
 */
#include "platform/render/Material.h"

#include <cmath>
#include <variant>

#include "platform/core/JsonFieldReader.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace engine {

Color Material::Apply(Color c, double time) const {
  float k = brightness;
  if (flash > 0 && flashRate > 0) {
    // Swings between 0 and 1, flashRate times a second, starting from 0.5 at time 0. With flash
    // 0.4 the brightness factor therefore moves between 1 and 0.6.
    const double phase = 0.5 + 0.5 * std::sin(time * flashRate * 2 * 3.14159265358979);
    k *= 1 - Clamp(flash, 0, 1) * float(phase);
  }
  // Brightness and flash leave alpha alone; only the tint changes it. Clamping matters because
  // brightness may be above 1.
  return Color{Clamp(c.r * tint.r * k, 0, 1), Clamp(c.g * tint.g * k, 0, 1),
               Clamp(c.b * tint.b * k, 0, 1), Clamp(c.a * tint.a, 0, 1)};
}

std::unique_ptr<Material> Material::Load(std::string_view path, std::string& error) {
  const std::optional<JsonValue> document = Resources::ReadJson(path, error);
  if (!document) return nullptr;
  const std::string where(path);  // how the messages below name the asset
  const JsonValue& json = *document;
  if (!json.IsObject()) {
    error = where + ": expected an object";
    return nullptr;
  }
  auto m = std::make_unique<Material>();
  m->name = std::string(path);
  // An absent key counts as success and leaves the default in place. Both limits are allowed
  // values.
  auto number = [&](const char* key, float& out, float lo, float hi) {
    const JsonValue* v = json.Find(key);
    if (!v) return true;
    if (!v->IsNumber() || v->AsNumber() < lo || v->AsNumber() > hi) {
      error = where + ": " + key + " must be a number from " + std::to_string(int(lo)) + " to " +
              std::to_string(int(hi));
      return false;
    }
    out = float(v->AsNumber());
    return true;
  };
  if (const JsonValue* tint = json.Find("tint"); tint && !JsonToColor(*tint, m->tint)) {
    error = where + ": tint must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]";
    return nullptr;
  }
  // Stops at the first bad number, so the error names that one.
  if (!number("brightness", m->brightness, 0, 4) || !number("flash", m->flash, 0, 1) ||
      !number("flashRate", m->flashRate, 0, 60))
    return nullptr;
  if (const JsonValue* lit = json.Find("lit")) {
    if (!lit->IsBool()) {
      error = where + ": lit must be true or false";
      return nullptr;
    }
    m->lit = lit->AsBool();
  }
  // An empty name counts as no picture.
  if (const JsonValue* main = json.Find("mainTexture"); main && !main->AsString().empty()) {
    // A missing picture is logged by the sprite loader; the material still works.
    m->mainTexture_ = Resources::Load<Sprite>(main->AsString());
  }
  return m;
}

}  // namespace engine
