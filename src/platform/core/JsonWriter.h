#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/JsonRecord.h"

namespace engine {

// Streams JSON into one string: no whitespace of its own, every member in
// order, null written as null. The save files' exact text form is its
// default; the document model's text keeps strings in UTF-8.
class JsonWriter {
 public:
  enum class Strings {
    kAscii,  // pure ASCII: '<', DEL and everything above as \u escapes (the save files)
    kUtf8,   // characters above DEL as they are, bytes unchanged
  };

  explicit JsonWriter(std::size_t reserve = 0, Strings strings = Strings::kAscii);

  void Null() { out_.append("null", 4); }
  void Bool(bool value) {
    if (value)
      out_.append("true", 4);
    else
      out_.append("false", 5);
  }
  void Int(int value);
  // Seven significant digits when they read back to the same float, else nine;
  // NaN and the infinities as null.
  void Float(float value);
  // The document model's numbers: whole numbers below 1e15 in plain decimal,
  // others in the shortest text that reads back the same; not finite as null.
  void Number(double value);
  // `text` is UTF-8. Quote, backslash and control characters are escaped; in
  // ASCII form bytes that are not valid UTF-8 are written as U+FFFD.
  void String(std::string_view text);
  // `"key":`, preceded by a comma unless it is the first member. Member names
  // are plain ASCII and are written as they are.
  void Key(std::string_view key, bool first);
  void Raw(char c) { out_.push_back(c); }
  void Raw(std::string_view text) { out_.append(text); }

  const std::string& text() const { return out_; }
  std::string Take() { return std::move(out_); }

  // The text of one float, as Float writes it.
  static std::string FloatText(float value);

 private:
  std::string out_;
  Strings strings_;
};

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_same_v<T, int>) {
    writer.Int(value);
  } else if constexpr (std::is_same_v<T, float>) {
    writer.Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (IsJsonOptional<T>::value) {
    if (value)
      WriteJson(writer, *value);
    else
      writer.Null();
  } else if constexpr (IsJsonList<T>::value) {
    writer.Raw('[');
    bool first = true;
    for (const auto& element : value) {
      if (!first) writer.Raw(',');
      first = false;
      WriteJson(writer, element);
    }
    writer.Raw(']');
  } else if constexpr (IsJsonVariant<T>::value) {
    std::visit([&](const auto& alternative) { WriteJson(writer, alternative); }, value);
  } else if constexpr (JsonRecord<T>) {
    writer.Raw('{');
    bool first = true;
    auto member = [&]<std::size_t N, class F>(const char(&key)[N], const F& field) {
      writer.Key(std::string_view(key, N - 1), first);
      first = false;
      WriteJson(writer, field);
    };
    T::fields(value, member);
    writer.Raw('}');
  } else {
    static_assert(kUnsupportedJsonMember<T>, "no text form for this member type");
  }
}

}  // namespace engine
