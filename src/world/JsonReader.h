#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/JsonRecord.h"

// What is wrong with a save file's text, and where.
struct FormatError {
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
  std::optional<FormatError> error;

  bool ok() const { return !error.has_value(); }
};

// Thrown inside the reader only; the entry points turn it into a FormatError.
struct JsonReadFailure {
  std::size_t offset = 0;
  std::string message;
  std::string path;

  void PrependKey(std::string_view key);
  void PrependIndex(std::size_t index);
};

// A pull reader over one UTF-8 text that fills records directly. Accepts
// whitespace between tokens and a leading byte-order mark; rejects anything
// that is not strict JSON, with the position of the problem.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text);

  void SkipWhitespace();
  bool AtEnd() {
    SkipWhitespace();
    return p_ == end_;
  }
  // Consumes `null` if it comes next.
  bool TryNull();
  bool ReadBool();
  int ReadInt();
  // A number, or null as NaN (the writer's form of a value that is not finite).
  float ReadFloat();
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

  [[noreturn]] void Fail(std::string message) const { FailAt(p_, std::move(message)); }
  [[noreturn]] void FailAt(const char* at, std::string message) const;
  [[noreturn]] void FailExpected(const char* what) const;

  FormatError MakeError(const JsonReadFailure& failure) const;

 private:
  static constexpr int kMaxDepth = 256;

  char Peek() {
    SkipWhitespace();
    return p_ == end_ ? '\0' : *p_;
  }
  void Expect(char c, const char* what);
  std::string_view ReadKey();
  void DecodeString(std::string& out);
  void DecodeEscape(std::string& out);
  void CopyUtf8(std::string& out);
  // Scans a number token; sets `integral` when it has no fraction or exponent.
  std::string_view ScanNumber(bool& integral);
  void SkipValue(int depth);

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string key_buffer_;
  std::string skip_buffer_;
};

template <class F>
void JsonReader::ReadObject(F&& on_member) {
  Expect('{', "an object");
  if (Peek() == '}') {
    ++p_;
    return;
  }
  for (;;) {
    if (Peek() != '"') FailExpected("a member name");
    const std::string_view key = ReadKey();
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
ReadResult<T> ReadJsonText(std::string_view text) {
  ReadResult<T> result;
  JsonReader reader(text);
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
