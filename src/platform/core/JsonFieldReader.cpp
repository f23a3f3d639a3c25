/*
 * Fills C++ fields from parsed JSON while a component walks its Fields(). A stack of cursors
 * mirrors the nesting: the constructor pushes the top object, BeginList and BeginObject push a
 * child, and the matching End calls pop it. Value, Reference and EntityReference fetch their JSON
 * through Take, which in strict mode also marks members as used. Problems are collected in errors_
 * rather than thrown, so one pass can report several. Entity paths are queued in entityRefs_, and
 * Finish comes last to report leftover members of the top object.
 */
#include "platform/core/JsonFieldReader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/References.h"

namespace engine {

// Cursors point into the JSON instead of copying it, so object must outlive the reader.
JsonFieldReader::JsonFieldReader(const JsonValue& object, bool strict) : strict_(strict) {
  Cursor top{&object};
  if (strict_) top.used.assign(object.Size(), false);
  stack_.push_back(std::move(top));
}

namespace {

// "drops" + "item" -> "drops.item"
std::string Child(const std::string& where, std::string_view name) {
  // List elements are visited with an empty name, so a bad element of "drops" is reported as
  // 'drops', without its index.
  std::string out = where;
  if (!name.empty()) {
    if (!out.empty()) out += '.';
    out.append(name);
  }
  return out;
}

}  // namespace

void JsonFieldReader::Error(std::string_view name, const std::string& problem) {
  std::string message = "field '";
  message += Child(stack_.back().where, name);
  message += "': ";
  message += problem;
  errors_.push_back(std::move(message));
}

// Inside an array the name is ignored and elements come in order; inside an object the first
// member with that name wins. Null means absent, and the callers then leave the field as it was,
// which is how defaults survive.
const JsonValue* JsonFieldReader::Take(std::string_view name) {
  Cursor& c = stack_.back();
  if (c.value->IsArray()) {
    const auto& items = c.value->AsArray();
    return c.next < items.size() ? &items[c.next++] : nullptr;
  }
  const auto& members = c.value->AsObject();
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].first != name) continue;
    if (strict_) c.used[i] = true;
    return &members[i].second;
  }
  return nullptr;
}

void JsonFieldReader::Value(std::string_view name, bool& v) {
  if (const JsonValue* j = Take(name)) {
    if (j->IsBool())
      v = j->AsBool();
    else
      Error(name, "expected true or false");
  }
}

void JsonFieldReader::Value(std::string_view name, int& v) {
  if (const JsonValue* j = Take(name)) {
    const double d = j->AsNumber(NAN);
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 3.0 passes, 3.5 does not.
    if (j->IsNumber() && d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0)
      v = int(d);
    else
      Error(name, "expected a whole number");
  }
}

void JsonFieldReader::Value(std::string_view name, float& v) {
  if (const JsonValue* j = Take(name)) {
    if (j->IsNumber())
      v = float(j->AsNumber());
    else
      Error(name, "expected a number");
  }
}

void JsonFieldReader::Value(std::string_view name, std::string& v) {
  if (const JsonValue* j = Take(name)) {
    if (j->IsString())
      v = j->AsString();
    else if (j->IsNull())
      v.clear();
    else
      Error(name, "expected a string");
  }
}

// out supplies the parts the array omits: with minSize 2, [4, 5] read over (1, 2, 3) gives (4, 5,
// 3). It is written only after every element has passed, so a failed read leaves it unchanged.
bool JsonToVector(const JsonValue& v, Vector3& out, int minSize) {
  const auto& a = v.AsArray();
  if (!v.IsArray() || int(a.size()) < minSize || a.size() > 3) return false;
  float parts[3] = {out.x, out.y, out.z};
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].IsNumber()) return false;
    parts[i] = float(a[i].AsNumber());
  }
  out = {parts[0], parts[1], parts[2]};
  return true;
}

bool JsonToColor(const JsonValue& v, Color& out) {
  if (v.IsString()) {
    const std::string& s = v.AsString();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    unsigned parts[4] = {0, 0, 0, 255};
    // i walks the digit pairs after '#': "#FF8000" gives FF, 80 and 00 at i = 0, 2 and 4, then
    // stops as 7 < 7 fails, leaving alpha at 255. Nine characters also allow i = 6, which fills
    // alpha.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      unsigned byte = 0;
      for (size_t k = 1; k <= 2; ++k) {
        const char h = s[i + k];
        byte <<= 4;
        if (h >= '0' && h <= '9')
          byte |= unsigned(h - '0');
        else if (h >= 'a' && h <= 'f')
          byte |= unsigned(h - 'a' + 10);
        else if (h >= 'A' && h <= 'F')
          byte |= unsigned(h - 'A' + 10);
        else
          return false;
      }
      parts[i / 2] = byte;
    }
    out = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
    return true;
  }
  const auto& a = v.AsArray();
  if (!v.IsArray() || a.size() < 3 || a.size() > 4) return false;
  // Array components are taken as written, without the division by 255; alpha is 1 when only three
  // are given.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].IsNumber()) return false;
    parts[i] = float(a[i].AsNumber());
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

void JsonFieldReader::Value(std::string_view name, Vector2& v) {
  if (const JsonValue* j = Take(name)) {
    Vector3 v3{v.x, v.y, 0};
    // JsonToVector also accepts three numbers, so the size check is what refuses [x, y, z] here.
    if (JsonToVector(*j, v3, 2) && j->Size() == 2)
      v = {v3.x, v3.y};
    else
      Error(name, "expected [x, y]");
  }
}

void JsonFieldReader::Value(std::string_view name, Vector3& v) {
  if (const JsonValue* j = Take(name)) {
    if (!JsonToVector(*j, v, 2)) Error(name, "expected [x, y] or [x, y, z]");
  }
}

void JsonFieldReader::Value(std::string_view name, Color& v) {
  if (const JsonValue* j = Take(name)) {
    if (!JsonToColor(*j, v)) Error(name, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
  }
}

void JsonFieldReader::Reference(std::string_view name, std::type_index type, const void*& target) {
  const JsonValue* j = Take(name);
  if (!j) return;
  // Null and "" both clear the reference without a lookup, unlike an absent field, which keeps its
  // target.
  if (j->IsNull() || (j->IsString() && j->AsString().empty())) {
    target = nullptr;
    return;
  }
  if (!j->IsString()) {
    Error(name, "expected the name or path of a " + References::KindName(type));
    return;
  }
  if (pending_ && pending_(type, j->AsString())) {
    target = nullptr;
    return;
  }
  bool known = false;
  target = References::Resolve(type, j->AsString(), known);
  // known tells a type that has no lookup by name from a name that was not found.
  if (!known)
    Error(name, "no way to refer to a " + References::KindName(type) + " by name");
  else if (!target)
    Error(name, "unknown " + References::KindName(type) + " '" + j->AsString() + "'");
}

void JsonFieldReader::EntityReference(std::string_view name, std::function<bool(Entity*)> assign) {
  const JsonValue* j = Take(name);
  if (!j || j->IsNull()) return;
  if (!j->IsString()) {
    Error(name, "expected the path of an entity");
    return;
  }
  // The field's full path is worked out now, because the cursor stack will have moved on when the
  // queued assign is called.
  entityRefs_.push_back(
      PendingEntityRef{j->AsString(), std::move(assign), Child(stack_.back().where, name)});
}

bool JsonFieldReader::BeginList(std::string_view name, size_t& count) {
  const JsonValue* j = Take(name);
  if (!j || j->IsNull()) return false;
  if (!j->IsArray()) {
    Error(name, "expected a list");
    return false;
  }
  // FieldVisitor resizes the list to this count and visits each element, so Take advances next
  // once per element.
  count = j->Size();
  Cursor c{j};
  // Must precede the push, while stack_.back() is still the parent.
  c.where = Child(stack_.back().where, name);
  stack_.push_back(std::move(c));
  return true;
}

void JsonFieldReader::EndList() {
  // The bottom cursor stays on the stack because Finish reads it.
  if (stack_.size() > 1) stack_.pop_back();
}

bool JsonFieldReader::BeginObject(std::string_view name) {
  const JsonValue* j = Take(name);
  if (!j || j->IsNull()) return false;
  if (!j->IsObject()) {
    Error(name, "expected an object");
    return false;
  }
  Cursor c{j};
  if (strict_) c.used.assign(j->Size(), false);
  c.where = Child(stack_.back().where, name);
  stack_.push_back(std::move(c));
  return true;
}

void JsonFieldReader::EndObject() {
  if (stack_.size() <= 1) return;
  // Checked before the pop, which discards the used flags. The top object waits for Finish, which
  // knows the keys to ignore.
  if (strict_) CheckUnused(stack_.back(), {});
  stack_.pop_back();
}

void JsonFieldReader::CheckUnused(const Cursor& cursor, const std::vector<std::string>& ignored) {
  const auto& members = cursor.value->AsObject();
  for (size_t i = 0; i < members.size(); ++i) {
    // used runs parallel to the members and is filled only in strict mode, so callers test strict_
    // first.
    if (cursor.used[i]) continue;
    if (std::find(ignored.begin(), ignored.end(), members[i].first) != ignored.end()) continue;
    std::string message = "unknown field '";
    message += Child(cursor.where, members[i].first);
    message += '\'';
    errors_.push_back(std::move(message));
  }
}

void JsonFieldReader::Finish(const std::vector<std::string>& ignoredKeys) {
  if (strict_) CheckUnused(stack_.front(), ignoredKeys);
}

}  // namespace engine
