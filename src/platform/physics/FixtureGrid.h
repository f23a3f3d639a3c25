#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class b2Body;
class b2Shape;
struct b2Transform;

namespace engine {

class Collider2D;

// A block of cells of the plane.
struct CellRange {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool operator==(const CellRange&) const = default;
};

// The query index: every part of every collider in the world filed under the
// square cells its tight box covers, with what a query needs to judge it. Box2D's own tree, grown
// one block at a time, is deep and answers a point among 100,000 blocks in microseconds, mostly
// cache misses. Cells are 1 x 1 with edges at x, y = 0.25 + n, so each block of the half-unit grid
// files under exactly one cell. Outlines too big for cells sit in a list that every query scans.
class FixtureGrid {
 public:
  struct Entry {
    Collider2D* collider = nullptr;
    const b2Shape* shape = nullptr;        // null for an upright box: its box is exact
    const b2Body* body = nullptr;          // null for level parts, in world units
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // tight box, world units
    uint64_t serial = 0;                   // the collider's
    uint32_t layerBit = 0;
    uint32_t piece = 0;  // which part of the collider
  };

  static constexpr float kCell = 1.0f;
  static constexpr float kOrigin = 0.25f;

  // The tight box of a shape placed by xf (polygons without their skin), and
  // whether the shape is exactly that box.
  static void Measure(const b2Shape& shape, const b2Transform& xf, Entry& e, bool& upright);
  // Cells a query box must look in (edges included).
  static CellRange QueryCells(float x0, float y0, float x1, float y1);

  CellRange Insert(const Entry& e);
  void Remove(const Collider2D* collider, uint32_t piece, CellRange cells);

  // A number that grows whenever a level part (one without a body) is filed
  // in or taken out of one of the cells or near them: equal stamps mean the
  // level there is as it was. Moving bodies do not count.
  uint64_t LevelStamp(CellRange range) const;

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

  void Touch(CellRange r);

  std::unordered_map<uint64_t, std::vector<Entry>> cells_;
  std::vector<Entry> large_;
  // When the level last changed in each square of 4 x 4 cells, and among the
  // large outlines. Squares, not cells: a settled part of the world looks at
  // one or two of them, and the few wake-ups more a change costs are cheap.
  static constexpr int kStampShift = 2;
  std::unordered_map<uint64_t, uint64_t> stamps_;
  uint64_t largeStamp_ = 0;
  uint64_t clock_ = 0;
};

}  // namespace engine
