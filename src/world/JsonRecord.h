#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

// Every record of the save files lists its members once, in file order:
//
//   template <class Self, class V>
//   static void fields(Self& self, V& v) {
//     v("name", self.name);
//     v("x_pos", self.x_pos);
//   }
//
// JsonWriter and JsonReader both walk that one list, so a member can never be
// written under one key and read under another.
//
// Member types: int, bool, float, std::optional<float> (a float that may be
// null), std::optional<std::string> (a string that may be null), another
// record, std::optional<record>, std::vector<record> and
// std::optional<std::vector<record>>.

struct JsonFieldProbe {
  template <std::size_t N, class F>
  void operator()(const char (&)[N], F&) {}
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldProbe& probe) {
  T::fields(record, probe);
};

template <class T>
struct IsJsonOptional : std::false_type {};
template <class T>
struct IsJsonOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsJsonList : std::false_type {};
template <class T>
struct IsJsonList<std::vector<T>> : std::true_type {};

template <class>
inline constexpr bool kUnsupportedJsonMember = false;
