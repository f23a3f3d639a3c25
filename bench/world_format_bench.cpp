// World file writing and reading, against RapidJSON and nlohmann::json on the
// same 100,000-block world.
//
//   scripts/install-deps --bench
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRUMORA_BENCH=ON
//   cmake --build build-bench --target world_format_bench && build-bench/world_format_bench

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonRecord.h"
#include "world/WorldFormat.h"

namespace {

using engine::IsJsonList;
using engine::IsJsonOptional;

// ---------------------------------------------------------------- the world

New_WorldJSON MakeWorld(int block_count) {
  // The seed is fixed, so repeated runs with one standard library build the same world. The draws
  // sit inside braced initialisers, which evaluate left to right; reordering fields or adding a
  // draw changes each value drawn after it.
  std::mt19937 random(2024);
  // The remainder runs from 0 to 99, so chance(10) holds for 0 to 9, about one draw in ten.
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  auto any = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const char* names[] = {"Grass",  "Dirt",        "Stone",       "Sand",  "Wood",
                         "Leaves", "Cobblestone", "WoodenPlank", "Glass", "Coal Ore"};
  const char* items[] = {"Apple", "Torch", "Stick", "Dirt", "Cobblestone", "Iron Ingot", "Coal"};

  New_WorldJSON world;
  world.player = PlayerJSON{12.25f, 3.5f, "Orvik", 17, 19, 42, 12.25f, 3.5f, 0, 5, 0, 1.5f};
  world.settings = SettingsJSON{1, 0.8f, 1, 2, false, true, 0, DayCycleJSON{any(0, 300), true, 1}};
  // The list members are optional: emplace() puts an empty list in each, which the push_back calls
  // below need.
  world.blocks.emplace();
  world.chests.emplace();
  world.furnaces.emplace();
  world.slots.emplace();
  world.droppedItems.emplace();
  world.liquids.emplace();
  world.mobs.emplace();
  const int columns = 400;
  // Rows of 400 centred on x 0: i = 0 gives x -100 and y 0, i = 399 gives x 99.5, and i = 400
  // starts the next row at y -0.5. The integer division by columns is what makes the row number.
  for (int i = 0; i < block_count; ++i) {
    const float x = static_cast<float>(i % columns - columns / 2) * 0.5f;
    const float y = -static_cast<float>(i / columns) * 0.5f;
    world.blocks->push_back(BlockJSON{names[random() % 10], x, y, chance(10) ? 0.5f : 0.0f});
  }
  for (int i = 0; i < block_count / 1000; ++i) {  // 100 chests of 18 slots
    ChestJSON chest{std::vector<SlotJSON>(18), any(-100, 100), 0.5f, 0};
    for (SlotJSON& slot : *chest.slots) {
      // A slot that misses the 40 percent chance stays a default SlotJSON, so the text holds empty
      // and filled slots alike. Amounts run from 1 to 64.
      if (chance(40)) slot = SlotJSON{items[random() % 7], static_cast<int>(random() % 64) + 1};
    }
    world.chests->push_back(std::move(chest));
  }
  for (int i = 0; i < block_count / 2000; ++i) {  // 50 furnaces
    world.furnaces->push_back(FurnaceJSON{"Iron Ore", 3, "Iron Ingot", 5, any(0, 10), "Coal", 2,
                                          "Coal", any(0, 80), true, true, any(-100, 100), -2, 0});
  }
  for (int i = 0; i < 36; ++i) {
    // Each third slot is filled, 12 of the 36: i = 3 gives 4 of items[3], "Dirt".
    world.slots->push_back(i % 3 ? SlotJSON{} : SlotJSON{items[i % 7], i + 1});
  }
  for (int i = 0; i < block_count / 500; ++i) {  // 200 dropped items
    world.droppedItems->push_back(
        DroppedItemJSON{items[random() % 7], any(-100, 100), any(-5, 5), 0, any(0, 300), 1});
  }
  for (int i = 0; i < block_count / 50; ++i) {  // 2,000 liquid cells
    // Drawn once and kept, because three fields below must agree on it: a source has 0 in both of
    // the last two fields, other cells 1.5 and 4.
    const bool source = chance(20);
    // Rows of 200 cells, using integer division for the row: i = 250 lands at x 25, y 2.5.
    world.liquids->push_back(LiquidJSON{
        chance(70) ? "Water" : "Lava", static_cast<float>(i % 200) * 0.5f, 2.0f + (i / 200) * 0.5f,
        0, source, static_cast<int>(random() % 8), static_cast<int>(random() % 3) - 1, chance(50),
        source ? 0.0f : 1.5f, source ? 0.0f : 4.0f});
  }
  for (int i = 0; i < block_count / 1000; ++i) {  // 100 mobs
    world.mobs->push_back(MobJSON{chance(60) ? "Pig" : "Zombie", any(-100, 100), any(0, 10), 0,
                                  static_cast<int>(random() % 20) + 1});
  }
  return world;
}

// Built on the first call and shared by the benchmarks, so all of them work on equal data.
const New_WorldJSON& World() {
  static const New_WorldJSON world = MakeWorld(100000);
  return world;
}

// The one text that the readers parse and that Bytes() measures by; it is written once, on the
// first call.
const std::string& WorldText() {
  static const std::string text = WriteWorld(World());
  return text;
}

// ---------------------------------------------------------------- RapidJSON writer

using RapidWriter =
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>>;

// Picks the JSON form from the static type at compile time and recurses through optionals, lists
// and records. A type that matches none of the branches is taken for a record and must offer
// fields().
template <class T>
void RapidWrite(RapidWriter& w, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_same_v<T, int>) {
    w.Int(value);
  } else if constexpr (std::is_same_v<T, float>) {
    // The float widens to double and is printed with the digits a double needs: 0.8f comes out as
    // 0.800000011920929.
    w.Double(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  } else if constexpr (IsJsonOptional<T>::value) {
    // An empty optional becomes null instead of being left out, since its key has already been
    // written by then.
    if (value)
      RapidWrite(w, *value);
    else
      w.Null();
  } else if constexpr (IsJsonList<T>::value) {
    w.StartArray();
    for (const auto& element : value) RapidWrite(w, element);
    w.EndArray();
  } else {
    w.StartObject();
    // fields() calls this once per member with the key as a literal. N counts the closing zero, so
    // "x" has N = 2 and a key length of 1.
    auto member = [&]<std::size_t N, class F>(const char(&key)[N], const F& field) {
      w.Key(key, N - 1);
      RapidWrite(w, field);
    };
    T::fields(value, member);
    w.EndObject();
  }
}

// ---------------------------------------------------------------- RapidJSON SAX reader

// Fills the same records through RapidJSON's SAX events: each value goes to a
// typed sink, records and lists push frames, members are matched by name
// through the same member lists our reader uses.
struct SinkOps;
// Where the next value goes, with its type erased: ops must be the table for the type target
// points to, and must be set whenever target is.
struct Sink {
  void* target = nullptr;  // null: skip the value
  const SinkOps* ops = nullptr;
};

class RecordHandler;

// What one field type can accept. An entry left null means the type refuses that event; the
// handler then returns false, which makes RapidJSON stop with an error.
struct SinkOps {
  bool (*null)(void*) = nullptr;
  bool (*boolean)(void*, bool) = nullptr;
  bool (*integer)(void*, std::int64_t) = nullptr;
  bool (*number)(void*, double) = nullptr;
  bool (*string)(void*, const char*, std::size_t) = nullptr;
  bool (*start_object)(void*, RecordHandler&) = nullptr;
  bool (*start_array)(void*, RecordHandler&) = nullptr;
};

// One open object or array. A record frame sets member, a list frame sets element, and an empty
// frame stands for a container whose contents are dropped.
struct Frame {
  void* object = nullptr;  // null: a skipped value
  Sink (*member)(void*, std::string_view) = nullptr;
  Sink (*element)(void*) = nullptr;
};

// Declared ahead because the calls are circular: MemberOf and ElementOf ask for a field's table,
// and the tables of records and lists point back to them.
template <class T>
const SinkOps* OpsFor();

// Finds a field by trying the key against each name of the record, length first and then bytes.
// After a match the remaining names are passed over cheaply. An unknown key leaves the sink empty,
// so its value is skipped without an error.
template <class T>
Sink MemberOf(void* object, std::string_view key) {
  Sink sink;
  auto member = [&]<std::size_t N, class F>(const char(&name)[N], F& field) {
    if (sink.target || key.size() != N - 1 || std::memcmp(key.data(), name, N - 1) != 0) return;
    sink = Sink{&field, OpsFor<F>()};
  };
  T::fields(*static_cast<T*>(object), member);
  return sink;
}

// Appends a default element and hands out its address. The next append may move the elements, but
// it comes only after this value has ended and its frames are popped, so no pointer to the old
// place is still in use.
template <class T>
Sink ElementOf(void* list) {
  auto& elements = *static_cast<std::vector<T>*>(list);
  elements.emplace_back();
  return Sink{&elements.back(), OpsFor<T>()};
}

// Turns the flat event stream into writes on nested records. Each value event asks Next() for its
// sink and calls the matching entry of that sink's table; starting a container pushes a frame and
// ending it pops one, so the top frame is always the innermost open container.
class RecordHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordHandler> {
 public:
  // Keeps only a pointer to root, which must outlive the handler.
  template <class T>
  explicit RecordHandler(T& root) : root_{&root, OpsFor<T>()} {}

  void Push(Frame frame) { frames_.push_back(frame); }

  // The target test comes first here and in the other value events, because a skipped value has no
  // ops table to look into.
  bool Null() {
    const Sink s = Next();
    return !s.target || (s.ops->null && s.ops->null(s.target));
  }
  bool Bool(bool b) {
    const Sink s = Next();
    return !s.target || (s.ops->boolean && s.ops->boolean(s.target, b));
  }
  bool Int(int i) { return Integer(i); }
  // Widening to 64 bits keeps large values intact: 3000000000 arrives whole, and the range check
  // of an int field then refuses it.
  bool Uint(unsigned u) { return Integer(u); }
  bool Int64(std::int64_t i) { return Integer(i); }
  // Such a value may exceed the int64 range, so it travels as a double: float fields take it,
  // while int fields have no number entry and end the parse.
  bool Uint64(std::uint64_t u) { return Double(static_cast<double>(u)); }
  bool Double(double d) {
    const Sink s = Next();
    return !s.target || (s.ops->number && s.ops->number(s.target, d));
  }
  bool String(const char* str, rapidjson::SizeType length, bool) {
    const Sink s = Next();
    return !s.target || (s.ops->string && s.ops->string(s.target, str, length));
  }
  bool StartObject() {
    const Sink s = Next();
    // The empty frame keeps starts and ends paired, so EndObject pops the right one, and makes
    // everything nested inside be skipped too.
    if (!s.target) {
      Push(Frame{});
      return true;
    }
    return s.ops->start_object && s.ops->start_object(s.target, *this);
  }
  // Only remembers the sink; the value event that follows picks it up through Next(). A frame is
  // always open here, as a key comes only after its object's start was accepted.
  bool Key(const char* str, rapidjson::SizeType length, bool) {
    const Frame& top = frames_.back();
    pending_ = top.object ? top.member(top.object, std::string_view(str, length)) : Sink{};
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    frames_.pop_back();
    return true;
  }
  bool StartArray() {
    const Sink s = Next();
    if (!s.target) {
      Push(Frame{});
      return true;
    }
    return s.ops->start_array && s.ops->start_array(s.target, *this);
  }
  bool EndArray(rapidjson::SizeType) {
    frames_.pop_back();
    return true;
  }

 private:
  // Serves whole numbers for int and float fields alike, since a float written without a fraction,
  // such as 12, arrives as an integer event.
  bool Integer(std::int64_t i) {
    const Sink s = Next();
    return !s.target || (s.ops->integer && s.ops->integer(s.target, i));
  }
  // Must be called exactly once per value: inside a list each call appends an element. The skipped
  // case is tested before the others because an empty frame has no functions to call.
  Sink Next() {
    if (frames_.empty()) return root_;
    const Frame& top = frames_.back();
    if (!top.object) return Sink{};
    if (top.element) return top.element(top.object);
    return pending_;
  }

  Sink root_;
  Sink pending_;
  std::vector<Frame> frames_;
};

// Builds one table per type on first use and returns the same address from then on, so sinks can
// hold it as a plain pointer.
template <class T>
const SinkOps* OpsFor() {
  static const SinkOps ops = [] {
    SinkOps o;
    if constexpr (std::is_same_v<T, bool>) {
      o.boolean = [](void* t, bool b) { return *static_cast<bool*>(t) = b, true; };
    } else if constexpr (std::is_same_v<T, int>) {
      o.integer = [](void* t, std::int64_t i) {
        // Refusing here ends the parse instead of storing a cut-off number.
        if (i < INT32_MIN || i > INT32_MAX) return false;
        *static_cast<int*>(t) = static_cast<int>(i);
        return true;
      };
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::optional<float>>) {
      o.integer = [](void* t, std::int64_t i) {
        return *static_cast<T*>(t) = static_cast<float>(i), true;
      };
      o.number = [](void* t, double d) {
        return *static_cast<T*>(t) = static_cast<float>(d), true;
      };
      // Null gives 0 for a plain float and an empty value for an optional one.
      o.null = [](void* t) { return *static_cast<T*>(t) = T{}, true; };
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      o.null = [](void* t) { return static_cast<T*>(t)->reset(), true; };
      // Copies the characters, since the reader's buffer is only good during the call.
      o.string = [](void* t, const char* s, std::size_t n) {
        return static_cast<T*>(t)->emplace(s, n), true;
      };
    } else if constexpr (IsJsonOptional<T>::value) {
      using Inner = typename T::value_type;
      o.null = [](void* t) { return static_cast<T*>(t)->reset(), true; };
      if constexpr (IsJsonList<Inner>::value) {
        // Replaces whatever the optional held with an empty list. The frame points at the list
        // itself, which stays in place while its elements grow and move.
        o.start_array = [](void* t, RecordHandler& h) {
          auto& list = static_cast<T*>(t)->emplace();
          h.Push(Frame{&list, nullptr, &ElementOf<typename Inner::value_type>});
          return true;
        };
      } else {
        o.start_object = [](void* t, RecordHandler& h) {
          h.Push(Frame{&static_cast<T*>(t)->emplace(), &MemberOf<Inner>, nullptr});
          return true;
        };
      }
    } else {
      // Plain records, such as the root and list elements, are filled in place without a reset:
      // fields whose keys are absent keep the values they had.
      o.start_object = [](void* t, RecordHandler& h) {
        h.Push(Frame{t, &MemberOf<T>, nullptr});
        return true;
      };
    }
    return o;
  }();
  return &ops;
}

bool RapidRead(const std::string& text, New_WorldJSON& world) {
  // Clears the records of the previous read, so absent members cannot keep old values. Freeing
  // them is part of the measured time when this runs in the loop.
  world = New_WorldJSON{};
  RecordHandler handler(world);
  rapidjson::Reader reader;
  rapidjson::StringStream stream(text.c_str());
  return !reader.Parse(stream, handler).IsError();
}

// ---------------------------------------------------------------- nlohmann

template <class T>
nlohmann::ordered_json ToNlohmann(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsJsonOptional<T>::value) {
    return value ? ToNlohmann(*value) : nlohmann::ordered_json();
  } else if constexpr (IsJsonList<T>::value) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& element : value) list.push_back(ToNlohmann(element));
    return list;
  } else {
    // The ordered kind keeps keys in the order fields() gives them, as the other writers do with
    // theirs.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    auto member = [&]<std::size_t N, class F>(const char(&key)[N], const F& field) {
      object[key] = ToNlohmann(field);
    };
    T::fields(value, member);
    return object;
  }
}

// ---------------------------------------------------------------- benchmarks

void Bytes(benchmark::State& state) {
  // Counts the size of our own text for all libraries, even where their output differs in length,
  // so the rates compare the same world and not the digits printed.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(WorldText().size()));
  state.counters["text_MB"] = static_cast<double>(WorldText().size()) / 1e6;
}

void BM_Write_Brumora(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = WriteWorld(World());
    benchmark::DoNotOptimize(text.data());
  }
  Bytes(state);
}

void BM_Write_RapidJSON(benchmark::State& state) {
  for (auto _ : state) {
    // Starts with room for our text and 4096 bytes more, which keeps regrowth during the write
    // low.
    rapidjson::StringBuffer buffer(nullptr, WorldText().size() + 4096);
    RapidWriter writer(buffer);
    RapidWrite(writer, World());
    benchmark::DoNotOptimize(buffer.GetString());
  }
  Bytes(state);
}

void BM_Write_Nlohmann(benchmark::State& state) {
  // Built before the loop, so only turning the finished tree into text is timed, not the
  // conversion from the records.
  const nlohmann::ordered_json dom = ToNlohmann(World());
  for (auto _ : state) {
    // No indentation, and non-ASCII characters escaped, to match the ASCII target of RapidWriter.
    std::string text = dom.dump(-1, ' ', true);
    benchmark::DoNotOptimize(text.data());
  }
  Bytes(state);
}

void BM_Read_Brumora(benchmark::State& state) {
  for (auto _ : state) {
    // The result dies at the end of each pass, so freeing the records is timed along with reading
    // them.
    auto result = ReadWorld(WorldText());
    benchmark::DoNotOptimize(result.record->blocks->data());
  }
  Bytes(state);
}

void BM_Read_RapidJSON_SAX(benchmark::State& state) {
  New_WorldJSON world;
  // Checked once outside the timing: a handler that dropped or altered a field would otherwise
  // give a figure for less work.
  if (!RapidRead(WorldText(), world) || world != World()) {
    state.SkipWithError("the RapidJSON handler does not fill the same records");
    return;
  }
  for (auto _ : state) {
    RapidRead(WorldText(), world);
    benchmark::DoNotOptimize(world.blocks->data());
  }
  Bytes(state);
}

void BM_Read_Nlohmann(benchmark::State& state) {
  for (auto _ : state) {
    // Stops at the generic tree and fills no records, unlike the two readers above.
    auto dom = nlohmann::json::parse(WorldText());
    benchmark::DoNotOptimize(&dom);
  }
  Bytes(state);
}

BENCHMARK(BM_Write_Brumora)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_RapidJSON)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Brumora)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_RapidJSON_SAX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Nlohmann)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
