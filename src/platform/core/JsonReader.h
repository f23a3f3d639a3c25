#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/JsonRecord.h"

namespace engine {

// What is wrong with a JSON text, and where.
struct JsonParseError {
  std::string message;
  std::string path;        // member where it happened, e.g. "blocks[3].x_pos"; empty at top level
  std::size_t offset = 0;  // bytes from the start of the text
  std::size_t line = 1;
  std::size_t column = 1;  // in bytes, from 1

  // "line 1, column 57, at blocks[3].x_pos: expected a number, found a string"
  std::string ToString() const;
};

template <class T>
struct ReadResult {
  std::optional<T> record;  // none for empty text or a bare null, or on error
  std::optional<JsonParseError> error;

  bool ok() const { return !error.has_value(); }
};

// Thrown inside the reader only; the entry points turn it into a JsonParseError.
struct JsonReadFailure {
  std::size_t offset = 0;
  std::string message;
  std::string path;

  void PrependKey(std::string_view key);
  void PrependIndex(std::size_t index);
};

// The game's one JSON tokenizer: a pull reader over one UTF-8 text. Records
// are filled straight from it (ReadJsonText) and the document model is built
// on it (ParseJson). Accepts whitespace between tokens and a leading
// byte-order mark; rejects anything that is not JSON, with the position of the
// problem. A lone surrogate escape reads as U+FFFD.
class JsonReader {
 public:
  struct Options {
    // A key that names no member of the record is an error instead of being
    // skipped (authored data, where it is a misspelt member).
    bool refuseUnknownKeys = false;
    // Bytes that are not valid UTF-8 are kept as they are instead of being an
    // error (the document model, whose own files may hold them).
    bool keepInvalidUtf8 = false;
  };

  static constexpr int kMaxDepth = 256;

  explicit JsonReader(std::string_view text) : JsonReader(text, Options{}) {}
  JsonReader(std::string_view text, Options options);

  const Options& options() const { return options_; }

  void SkipWhitespace();
  // The first byte of the next token, or '\0' at the end of the text.
  char Peek() {
    SkipWhitespace();
    return p_ == end_ ? '\0' : *p_;
  }
  bool AtEnd() {
    SkipWhitespace();
    return p_ == end_;
  }
  // Consumes `null` if it comes next.
  bool TryNull();
  bool ReadBool();
  // A whole number in int range, in any notation that has an integral value
  // ("12", "1.0", "1e0", "150e-1").
  int ReadInt();
  // A number, or null as NaN (the writer's form of a value that is not finite).
  // Too small for a float gives zero; too large is an error.
  float ReadFloat();
  // A number; too small gives zero, too large the infinity of its sign.
  double ReadDouble();
  void ReadString(std::string& out);
  void SkipValue() { SkipValue(0); }
  void ExpectEnd();

  // Calls on_member(key) with the reader at each member's value; on_member must
  // consume the value. The key stays valid until the next member name is read
  // (SkipValue leaves it alone).
  template <class F>
  void ReadObject(F&& on_member);
  // Calls on_element(index) with the reader at each element.
  template <class F>
  void ReadArray(F&& on_element);

  // Reads ahead through the object that comes next for the string member
  // `key` (the last one, when it is there twice) and comes back; false when
  // the object has no such string member. Sets `at` to where its value starts.
  bool PeekStringMember(std::string_view key, std::string& value, std::size_t& at);

  // Where the member name being read starts (for errors about the member).
  std::size_t keyOffset() const { return static_cast<std::size_t>(key_start_ - begin_); }
  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }

  [[noreturn]] void Fail(std::string message) const { FailAt(p_, std::move(message)); }
  [[noreturn]] void FailAt(const char* at, std::string message) const;
  [[noreturn]] void FailAtOffset(std::size_t at, std::string message) const {
    FailAt(begin_ + at, std::move(message));
  }
  [[noreturn]] void FailExpected(const char* what) const;

  JsonParseError MakeError(const JsonReadFailure& failure) const;

 private:
  void Expect(char c, const char* what);
  // Member names that need decoding are decoded into key_buffer.
  template <class F>
  void ReadMembers(std::string& key_buffer, F&& on_member);
  std::string_view ReadKey(std::string& buffer);
  void DecodeString(std::string& out);
  void DecodeEscape(std::string& out);
  void CopyUtf8(std::string& out);
  // Scans a number token; sets `integral` when it has no fraction or exponent.
  std::string_view ScanNumber(bool& integral);
  void SkipValue(int depth);

  const char* begin_;
  const char* p_;
  const char* end_;
  const char* key_start_;
  Options options_;
  std::string key_buffer_;
  std::string skip_buffer_;
};

template <class F>
void JsonReader::ReadObject(F&& on_member) {
  ReadMembers(key_buffer_, on_member);
}

template <class F>
void JsonReader::ReadMembers(std::string& key_buffer, F&& on_member) {
  Expect('{', "an object");
  if (Peek() == '}') {
    ++p_;
    return;
  }
  for (;;) {
    if (Peek() != '"') FailExpected("a member name");
    key_start_ = p_;
    const std::string_view key = ReadKey(key_buffer);
    Expect(':', "':' after the member name");
    SkipWhitespace();
    on_member(key);
    const char c = Peek();
    if (c == ',') {
      ++p_;
      continue;
    }
    if (c == '}') {
      ++p_;
      return;
    }
    FailExpected("',' or '}'");
  }
}

template <class F>
void JsonReader::ReadArray(F&& on_element) {
  Expect('[', "an array");
  if (Peek() == ']') {
    ++p_;
    return;
  }
  for (std::size_t index = 0;; ++index) {
    SkipWhitespace();
    on_element(index);
    const char c = Peek();
    if (c == ',') {
      ++p_;
      continue;
    }
    if (c == ']') {
      ++p_;
      return;
    }
    FailExpected("',' or ']'");
  }
}

template <class T>
void ReadJson(JsonReader& reader, T& value);

// Reads the alternative of `value` that the object's tag member names.
template <class... Ts>
void ReadJsonVariant(JsonReader& reader, std::variant<Ts...>& value) {
  using First = std::variant_alternative_t<0, std::variant<Ts...>>;
  constexpr std::string_view key = First::kTagKey;
  static_assert(((Ts::kTagKey == key) && ...), "the alternatives share one tag member");
  if (reader.Peek() != '{') reader.FailExpected("an object");
  const std::size_t start = reader.offset();
  std::string tag;
  std::size_t at = start;
  const bool tagged = reader.PeekStringMember(key, tag, at);
  bool matched = false;
  auto try_alternative = [&]<class Alternative>(Alternative*) {
    if (matched || tag != Alternative::kTag) return;
    matched = true;
    ReadJson(reader, value.template emplace<Alternative>());
  };
  (try_alternative(static_cast<Ts*>(nullptr)), ...);
  if (matched) return;
  std::string message(1, '\'');
  message.append(key);
  message += "' must be one of";
  std::size_t n = 0;
  ((message += (n++ == 0 ? " " : ", "), message.append(Ts::kTag)), ...);
  JsonReadFailure failure{tagged ? at : start, std::move(message), {}};
  if (tagged) failure.PrependKey(key);
  throw failure;
}

// Reads one member value into `value`, which starts as a fresh record or
// member. A member that appears twice keeps the later value.
template <class T>
void ReadJson(JsonReader& reader, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = reader.ReadBool();
  } else if constexpr (std::is_same_v<T, int>) {
    value = reader.ReadInt();
  } else if constexpr (std::is_same_v<T, float>) {
    value = reader.ReadFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    reader.ReadString(value);
  } else if constexpr (IsJsonOptional<T>::value) {
    if (reader.TryNull()) {
      value.reset();
    } else {
      value.emplace();
      ReadJson(reader, *value);
    }
  } else if constexpr (IsJsonList<T>::value) {
    value.clear();
    reader.ReadArray([&](std::size_t index) {
      value.emplace_back();
      try {
        ReadJson(reader, value.back());
      } catch (JsonReadFailure& failure) {
        failure.PrependIndex(index);
        throw;
      }
    });
  } else if constexpr (IsJsonVariant<T>::value) {
    ReadJsonVariant(reader, value);
  } else if constexpr (JsonRecord<T>) {
    reader.ReadObject([&](std::string_view key) {
      bool found = false;
      auto member = [&]<std::size_t N, class F>(const char(&name)[N], F& field) {
        if (found || key.size() != N - 1 || std::memcmp(key.data(), name, N - 1) != 0) return;
        found = true;
        try {
          ReadJson(reader, field);
        } catch (JsonReadFailure& failure) {
          failure.PrependKey(std::string_view(name, N - 1));
          throw;
        }
      };
      T::fields(value, member);
      if (found) return;
      if (reader.options().refuseUnknownKeys) {
        std::string message = "unknown member '";
        message.append(key);
        message += '\'';
        reader.FailAtOffset(reader.keyOffset(), std::move(message));
      }
      // Keys of no member (other letter case included) are parsed and ignored.
      try {
        reader.SkipValue();
      } catch (JsonReadFailure& failure) {
        failure.PrependKey(key);
        throw;
      }
    });
  } else {
    static_assert(kUnsupportedJsonMember<T>, "no text form for this member type");
  }
}

// Parses a whole text into a record of type T. Empty text (or only a
// byte-order mark and whitespace) and a bare null give no record and no error.
template <class T>
ReadResult<T> ReadJsonText(std::string_view text, JsonReader::Options options = {}) {
  ReadResult<T> result;
  JsonReader reader(text, options);
  try {
    if (reader.AtEnd()) return result;
    if (reader.TryNull()) {
      reader.ExpectEnd();
      return result;
    }
    T record;
    ReadJson(reader, record);
    reader.ExpectEnd();
    result.record = std::move(record);
  } catch (const JsonReadFailure& failure) {
    result.error = reader.MakeError(failure);
  }
  return result;
}

}  // namespace engine
