/*
 * Gives a JSON tree its typed reads, edits, path lookup, printing and parsing. ParseJson runs one
 * JsonReader through the recursive ReadValue, which builds the tree bottom up, and turns a thrown
 * read failure into a returned error. Dump goes the other way: DumpTo walks the tree and appends
 * to a single JsonWriter. Reading with the wrong type gives a fallback or an empty container,
 * while the Mutable accessors replace a value of another type.
 */
#include "platform/core/JsonValue.h"

#include <charconv>

#include "platform/core/JsonWriter.h"

namespace engine {

bool JsonValue::AsBool(bool fallback) const {
  return IsBool() ? std::get<bool>(data_) : fallback;
}

double JsonValue::AsNumber(double fallback) const {
  return IsNumber() ? std::get<double>(data_) : fallback;
}

int JsonValue::AsInt(int fallback) const {
  if (!IsNumber()) return fallback;
  const double d = std::get<double>(data_);
  // Written as a negated range test so that NaN also takes the fallback. Within the bounds the
  // cast cannot overflow and drops the fraction, so -2.9 gives -2.
  if (!(d >= -2147483648.0 && d <= 2147483647.0)) return fallback;
  return int(d);
}

const std::string& JsonValue::AsString() const {
  // Static, so the returned reference stays valid after the call when there is no string to refer
  // to.
  static const std::string empty;
  return IsString() ? std::get<std::string>(data_) : empty;
}

const JsonValue::Array& JsonValue::AsArray() const {
  static const Array empty;
  return IsArray() ? std::get<Array>(data_) : empty;
}

const JsonValue::Object& JsonValue::AsObject() const {
  static const Object empty;
  return IsObject() ? std::get<Object>(data_) : empty;
}

JsonValue::Array& JsonValue::MutableArray() {
  // The old content is dropped, not wrapped: a string becomes an empty list, and references into
  // the old value dangle.
  if (!IsArray()) data_ = Array{};
  return std::get<Array>(data_);
}

JsonValue::Object& JsonValue::MutableObject() {
  if (!IsObject()) data_ = Object{};
  return std::get<Object>(data_);
}

// Scans in order and returns the first match. ReadValue appends members without merging, so after
// parsing {"a":1,"a":2} this finds 1.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [k, v] : std::get<Object>(data_))
    if (k == key) return &v;
  return nullptr;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  Object& o = MutableObject();
  for (auto& [k, v] : o)
    if (k == key) return v = std::move(value);
  // Appending may reallocate the vector, so references and Find results from earlier calls must
  // not be kept across it.
  o.emplace_back(std::string(key), std::move(value));
  return o.back().second;
}

size_t JsonValue::Size() const {
  if (IsArray()) return std::get<Array>(data_).size();
  if (IsObject()) return std::get<Object>(data_).size();
  return 0;
}

// Walks one dotted part at a time and returns a copy of the value reached; an empty path gives the
// whole value.
std::optional<JsonValue> JsonValue::AtPath(std::string_view path) const {
  const JsonValue* at = this;
  while (!path.empty()) {
    const size_t dot = path.find('.');
    const std::string_view part = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    // Counts only as the last part, and there it wins over an object member that is itself called
    // "length".
    if (part == "length" && path.empty() && (at->IsArray() || at->IsObject()))
      // Built in place: moving a temporary here draws a false -Wmaybe-uninitialized
      // from GCC 12 in sanitizer builds.
      return std::optional<JsonValue>(std::in_place, int64_t(at->Size()));
    if (at->IsArray()) {
      size_t index = 0;
      auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
      // The whole part must be an index in range, so "1x", "-1" and an empty part all give no
      // value.
      if (ec != std::errc() || end != part.data() + part.size() || index >= at->Size())
        return std::nullopt;
      at = &at->AsArray()[index];
    } else {
      // Find also returns nullptr on a scalar, which ends a path that goes on below a leaf.
      at = at->Find(part);
      if (!at) return std::nullopt;
    }
  }
  return *at;
}

void JsonValue::DumpTo(JsonWriter& out, bool pretty, int depth) const {
  auto newline = [&](int d) {
    if (!pretty) return;
    out.Raw('\n');
    out.Raw(std::string(size_t(d) * 2, ' '));
  };
  // type() is the variant's index, so each std::get here fits only while the Type enum and the
  // alternatives of data_ keep the same order.
  switch (type()) {
    case Type::kNull:
      out.Null();
      break;
    case Type::kBool:
      out.Bool(std::get<bool>(data_));
      break;
    case Type::kNumber:
      out.Number(std::get<double>(data_));
      break;
    case Type::kString:
      out.String(std::get<std::string>(data_));
      break;
    case Type::kArray: {
      const Array& a = std::get<Array>(data_);
      out.Raw('[');
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out.Raw(',');
        newline(depth + 1);
        a[i].DumpTo(out, pretty, depth + 1);
      }
      // An empty list stays "[]" even when pretty; otherwise the bracket returns to the indent of
      // the line that opened it.
      if (!a.empty()) newline(depth);
      out.Raw(']');
      break;
    }
    case Type::kObject: {
      const Object& o = std::get<Object>(data_);
      out.Raw('{');
      for (size_t i = 0; i < o.size(); ++i) {
        if (i) out.Raw(',');
        newline(depth + 1);
        // Uses String, not Key, because keys here are arbitrary text and Key does not escape.
        out.String(o[i].first);
        out.Raw(pretty ? ": " : ":");
        o[i].second.DumpTo(out, pretty, depth + 1);
      }
      if (!o.empty()) newline(depth);
      out.Raw('}');
      break;
    }
  }
}

std::string JsonValue::Dump(bool pretty) const {
  JsonWriter out(0, JsonWriter::Strings::kUtf8);
  DumpTo(out, pretty, 0);
  return out.Take();
}

namespace {

JsonValue ReadValue(JsonReader& reader, int depth) {
  // Checked before descending, so hostile or broken nesting cannot exhaust the stack. The root has
  // depth 0, so a value at depth 256 is read and one at 257 fails.
  if (depth > JsonReader::kMaxDepth)
    reader.Fail("nesting deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels");
  // Peek gives '\0' at the end of the text, which reaches FailExpected below, so empty text is an
  // error here, unlike in ReadJsonText.
  const char c = reader.Peek();
  switch (c) {
    case '{': {
      JsonValue::Object members;
      reader.ReadObject([&](std::string_view key) {
        std::string name(key);  // the reader reuses the key's buffer for nested names
        members.emplace_back(std::move(name), ReadValue(reader, depth + 1));
      });
      return JsonValue(std::move(members));
    }
    case '[': {
      JsonValue::Array items;
      reader.ReadArray([&](size_t) { items.push_back(ReadValue(reader, depth + 1)); });
      return JsonValue(std::move(items));
    }
    case '"': {
      std::string text;
      reader.ReadString(text);
      return JsonValue(std::move(text));
    }
    case 't':
    case 'f':
      return JsonValue(reader.ReadBool());
    case 'n':
      if (reader.TryNull()) return JsonValue();
      break;
    default:
      if (c == '-' || (c >= '0' && c <= '9')) return JsonValue(reader.ReadDouble());
      break;
  }
  reader.FailExpected("a value");
}

}  // namespace

std::variant<JsonValue, JsonParseError> ParseJson(std::string_view text) {
  // Lives outside the try block because the handler still needs it to turn the failure's offset
  // into a position.
  JsonReader reader(text, {.keepInvalidUtf8 = true});
  try {
    JsonValue value = ReadValue(reader, 0);
    reader.ExpectEnd();
    return value;
  } catch (const JsonReadFailure& failure) {
    return reader.MakeError(failure);
  }
}

}  // namespace engine
