#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/JsonReader.h"

namespace engine {

class JsonWriter;

// A small JSON document model for the game's authored data (templates, scenes,
// settings), the preferences and state dumps. Objects keep their key order.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b) : data_(b) {}
  JsonValue(int i) : data_(double(i)) {}
  JsonValue(int64_t i) : data_(double(i)) {}
  JsonValue(double d) : data_(d) {}
  JsonValue(float f) : data_(double(f)) {}
  JsonValue(const char* s) : data_(std::string(s)) {}
  JsonValue(std::string s) : data_(std::move(s)) {}
  JsonValue(Array a) : data_(std::move(a)) {}
  JsonValue(Object o) : data_(std::move(o)) {}

  static JsonValue MakeArray() { return JsonValue(Array{}); }
  static JsonValue MakeObject() { return JsonValue(Object{}); }

  Type type() const { return Type(data_.index()); }
  bool IsNull() const { return type() == Type::kNull; }
  bool IsBool() const { return type() == Type::kBool; }
  bool IsNumber() const { return type() == Type::kNumber; }
  bool IsString() const { return type() == Type::kString; }
  bool IsArray() const { return type() == Type::kArray; }
  bool IsObject() const { return type() == Type::kObject; }

  bool AsBool(bool fallback = false) const;
  double AsNumber(double fallback = 0) const;
  int AsInt(int fallback = 0) const;
  const std::string& AsString() const;  // empty string unless a string
  const Array& AsArray() const;         // empty unless an array
  const Object& AsObject() const;       // empty unless an object
  Array& MutableArray();                // turns the value into an array if needed
  Object& MutableObject();              // turns the value into an object if needed

  // Object member lookup; nullptr when absent or not an object.
  const JsonValue* Find(std::string_view key) const;
  // Sets or appends a member, keeping the first position of an existing key.
  JsonValue& Set(std::string_view key, JsonValue value);
  void Push(JsonValue value) { MutableArray().push_back(std::move(value)); }
  size_t Size() const;

  // Dotted path with list indices ("slots.0.amount"); "length" of a list or
  // object gives its size.
  std::optional<JsonValue> AtPath(std::string_view path) const;

  // Strings are written in UTF-8, with only quote, backslash and control
  // characters escaped.
  std::string Dump(bool pretty = false) const;
  bool operator==(const JsonValue& o) const { return data_ == o.data_; }

 private:
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data_;
  void DumpTo(JsonWriter& out, bool pretty, int depth) const;
};

// Strict JSON (RFC 8259) with an optional leading byte-order mark, read by the
// one JsonReader. Never throws; nesting is bounded. Bytes that are not UTF-8
// are kept as they are; a lone surrogate escape reads as U+FFFD.
std::variant<JsonValue, JsonParseError> ParseJson(std::string_view text);

}  // namespace engine
