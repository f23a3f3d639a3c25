#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class b2Fixture;

namespace engine {

class Collider2D;

// A block of cells of the plane.
struct CellRange {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool operator==(const CellRange&) const = default;
};

// The query index: every fixture in the world filed under the square cells its
// tight box covers, with what a query needs to judge it without touching the
// fixture itself. Box2D's own tree, grown one block at a time, is deep and
// answers a point among 100,000 blocks in microseconds, mostly cache misses.
// Cells are 1 x 1 with edges at x, y = 0.25 + n, so each block of the
// half-unit grid files under exactly one cell. Outlines too big for cells sit
// in a list that every query scans.
class FixtureGrid {
 public:
  struct Entry {
    b2Fixture* fixture = nullptr;
    Collider2D* collider = nullptr;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // tight box, world units
    uint64_t serial = 0;                   // the collider's
    uint32_t layerBit = 0;
    bool box = false;  // the outline is exactly its box (an upright rectangle)
  };

  static constexpr float kCell = 1.0f;
  static constexpr float kOrigin = 0.25f;

  // Fills the box and shape of e from its fixture's current place.
  static void Measure(Entry& e);
  // Cells a query box must look in (edges included).
  static CellRange QueryCells(float x0, float y0, float x1, float y1);

  CellRange Insert(const Entry& e);
  void Remove(const b2Fixture* fixture, CellRange cells);

  // Calls visit(entry) for each fixture filed in the cells; a fixture covering
  // several of them comes once per cell.
  template <class Visit>
  void ForEach(CellRange range, Visit visit) const {
    for (const Entry& e : large_) visit(e);
    const int64_t count = (int64_t(range.x1) - range.x0 + 1) * (int64_t(range.y1) - range.y0 + 1);
    if (count > int64_t(cells_.size())) {
      for (const auto& [key, list] : cells_)
        if (Inside(key, range))
          for (const Entry& e : list) visit(e);
      return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
      for (int32_t y = range.y0; y <= range.y1; ++y) {
        auto it = cells_.find(Key(x, y));
        if (it != cells_.end())
          for (const Entry& e : it->second) visit(e);
      }
  }

 private:
  static constexpr int64_t kMaxCells = 256;

  static uint64_t Key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  static bool Inside(uint64_t key, CellRange r) {
    const int32_t x = int32_t(uint32_t(key >> 32)), y = int32_t(uint32_t(key));
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
  }
  static bool Large(CellRange r) {
    return (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1) > kMaxCells;
  }

  std::unordered_map<uint64_t, std::vector<Entry>> cells_;
  std::vector<Entry> large_;
};

}  // namespace engine
