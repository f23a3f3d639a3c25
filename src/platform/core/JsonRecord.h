#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// A record of a data file lists its members once, in file order:
//
//   struct BlockJSON {
//     std::optional<std::string> name;
//     float x_pos = 0;
//     BRUMORA_RECORD_FIELDS(name, x_pos)
//   };
//
// which declares
//
//   template <class Self, class V>
//   static void fields(Self& self, V& v) { v("name", self.name); v("x_pos", self.x_pos); }
//
// so each key is the member's own name and cannot drift from it. A record
// that extends another lists only its own members after the base's:
// BRUMORA_RECORD_FIELDS_AFTER(Base, more...). A key that differs from its
// member is written out by hand in the same `fields` form. JsonWriter and
// JsonReader both walk that one list, so a member can never be written under
// one key and read under another.
//
// Member types: int, bool, float, std::string, another record, std::optional
// of any of these (null in the text), std::vector of any of these, and
// std::variant of records told apart by a tag member (see IsJsonVariant).

#define BRUMORA_RECORD_FIELDS(...)                          \
  template <class Self, class V>                            \
  static void fields(Self& self, V& v) {                    \
    BRUMORA_JSON_FOR_EACH(BRUMORA_JSON_MEMBER, __VA_ARGS__) \
  }

#define BRUMORA_RECORD_FIELDS_AFTER(Base, ...)              \
  template <class Self, class V>                            \
  static void fields(Self& self, V& v) {                    \
    Base::fields(self, v);                                  \
    BRUMORA_JSON_FOR_EACH(BRUMORA_JSON_MEMBER, __VA_ARGS__) \
  }

#define BRUMORA_JSON_MEMBER(member) v(#member, self.member);

// Applies macro(x) to every argument (up to 256 of them).
#define BRUMORA_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(BRUMORA_JSON_EXPAND(BRUMORA_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define BRUMORA_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(BRUMORA_JSON_FOR_EACH_AGAIN BRUMORA_JSON_PARENS(macro, __VA_ARGS__))
#define BRUMORA_JSON_FOR_EACH_AGAIN() BRUMORA_JSON_FOR_EACH_STEP
#define BRUMORA_JSON_PARENS ()
#define BRUMORA_JSON_EXPAND(...) \
  BRUMORA_JSON_EXPAND4(          \
      BRUMORA_JSON_EXPAND4(BRUMORA_JSON_EXPAND4(BRUMORA_JSON_EXPAND4(__VA_ARGS__))))
#define BRUMORA_JSON_EXPAND4(...) \
  BRUMORA_JSON_EXPAND3(           \
      BRUMORA_JSON_EXPAND3(BRUMORA_JSON_EXPAND3(BRUMORA_JSON_EXPAND3(__VA_ARGS__))))
#define BRUMORA_JSON_EXPAND3(...) \
  BRUMORA_JSON_EXPAND2(           \
      BRUMORA_JSON_EXPAND2(BRUMORA_JSON_EXPAND2(BRUMORA_JSON_EXPAND2(__VA_ARGS__))))
#define BRUMORA_JSON_EXPAND2(...) \
  BRUMORA_JSON_EXPAND1(           \
      BRUMORA_JSON_EXPAND1(BRUMORA_JSON_EXPAND1(BRUMORA_JSON_EXPAND1(__VA_ARGS__))))
#define BRUMORA_JSON_EXPAND1(...) __VA_ARGS__

namespace engine {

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

// One of several records, chosen by the string value of a tag member that
// they all have: each alternative declares `static constexpr std::string_view
// kTagKey` (the member's key, the same for all) and `kTag` (its own value).
template <class T>
struct IsJsonVariant : std::false_type {};
template <class... Ts>
struct IsJsonVariant<std::variant<Ts...>> : std::true_type {};

template <class>
inline constexpr bool kUnsupportedJsonMember = false;

// The key of one member of `record` (empty when `member` is not one of its
// members), for messages about that member.
template <JsonRecord T, class F>
std::string_view JsonKeyOf(const T& record, const F& member) {
  std::string_view key;
  auto find = [&]<std::size_t N, class G>(const char(&name)[N], const G& field) {
    if constexpr (std::is_same_v<F, G>) {
      if (&field == &member) key = std::string_view(name, N - 1);
    }
  };
  T::fields(record, find);
  return key;
}

}  // namespace engine
