/*
 * Files collider parts in a hash of square cells and stamps where the level changes. Insert
 * returns the cells it used, and Remove must be given that same range, since it looks nowhere
 * else. Parts without a body also advance a clock on the way in and out, and LevelStamp reports
 * the latest clock value noted around a range. Insert and QueryCells round edges in opposite
 * directions, so a part is filed once while a query on its border still finds it.
 */
#include "platform/physics/FixtureGrid.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Half the int32 range leaves room for the -1 after rounding and for loops stepping past the last
// cell.
constexpr double kLimit = double(INT32_MAX / 2);

double Scaled(float v) {
  const double s = (double(v) - FixtureGrid::kOrigin) / FixtureGrid::kCell;
  // Converting NaN or infinity to an integer is undefined, so such values land on 0.
  return std::isfinite(s) ? std::clamp(s, -kLimit, kLimit) : 0.0;
}

}  // namespace

void FixtureGrid::Measure(const b2Shape& shape, const b2Transform& xf, Entry& e, bool& upright) {
  upright = false;
  if (shape.GetType() == b2Shape::e_polygon) {
    // From the corners themselves: the polygon's skin stays out, so a block
    // keeps to its own cell and its edges are exact.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    b2Vec2 lo = b2Mul(xf, polygon.m_vertices[0]), hi = lo;
    // Four corners with each normal along an axis: a rectangle turned by 90 degrees still passes,
    // one turned by 45 does not.
    upright = polygon.m_count == 4;
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
      lo = b2Min(lo, v);
      hi = b2Max(hi, v);
      const b2Vec2 n = b2Mul(xf.q, polygon.m_normals[i]);
      upright = upright && (std::abs(n.x) < 1e-6f || std::abs(n.y) < 1e-6f);
    }
    e.x0 = lo.x;
    e.y0 = lo.y;
    e.x1 = hi.x;
    e.y1 = hi.y;
    return;
  }
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  e.x0 = box.lowerBound.x;
  e.y0 = box.lowerBound.y;
  e.x1 = box.upperBound.x;
  e.y1 = box.upperBound.y;
}

// A point at x = 1.25 scales to 1 and looks in cells 0 and 1.
CellRange FixtureGrid::QueryCells(float x0, float y0, float x1, float y1) {
  // A point on a cell edge looks on both sides of it.
  return CellRange{int32_t(std::ceil(Scaled(x0)) - 1), int32_t(std::ceil(Scaled(y0)) - 1),
                   int32_t(std::floor(Scaled(x1))), int32_t(std::floor(Scaled(y1)))};
}

CellRange FixtureGrid::Insert(const Entry& e) {
  // Filed in the cells the box covers, a cell's far edges excluded.
  CellRange r{int32_t(std::floor(Scaled(e.x0))), int32_t(std::floor(Scaled(e.y0))),
              int32_t(std::ceil(Scaled(e.x1)) - 1), int32_t(std::ceil(Scaled(e.y1)) - 1)};
  // A box without width on a cell edge, 1.25 to 1.25, comes out as 1 to 0; this puts it in cell 1
  // instead of none.
  r.x1 = std::max(r.x1, r.x0);
  r.y1 = std::max(r.y1, r.y0);
  if (!e.body) Touch(r);
  if (Large(r)) {
    large_.push_back(e);
    return r;
  }
  for (int32_t x = r.x0; x <= r.x1; ++x)
    for (int32_t y = r.y0; y <= r.y1; ++y) cells_[Key(x, y)].push_back(e);
  return r;
}

void FixtureGrid::Touch(CellRange r) {
  ++clock_;
  if (Large(r)) {
    // LevelStamp starts from this value, so a large part's change shows in every range.
    largeStamp_ = clock_;
    return;
  }
  // The shift rounds down for negatives too: cells 0 to 3 share square 0, cells -4 to -1 square
  // -1.
  for (int32_t x = r.x0 >> kStampShift; x <= r.x1 >> kStampShift; ++x)
    for (int32_t y = r.y0 >> kStampShift; y <= r.y1 >> kStampShift; ++y)
      stamps_[Key(x, y)] = clock_;
}

uint64_t FixtureGrid::LevelStamp(CellRange range) const {
  // Skips the lookups at the price of reporting level changes from anywhere.
  if (Large(range)) return clock_;
  uint64_t stamp = largeStamp_;
  for (int32_t x = range.x0 >> kStampShift; x <= range.x1 >> kStampShift; ++x)
    for (int32_t y = range.y0 >> kStampShift; y <= range.y1 >> kStampShift; ++y) {
      auto it = stamps_.find(Key(x, y));
      if (it != stamps_.end() && it->second > stamp) stamp = it->second;
    }
  return stamp;
}

void FixtureGrid::Remove(const Collider2D* collider, uint32_t piece, CellRange r) {
  bool level = false;
  auto erase = [collider, piece, &level](std::vector<Entry>& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].collider == collider && list[i].piece == piece) {
        level = level || !list[i].body;
        // The last entry fills the gap, so a list does not keep insertion order.
        list[i] = list.back();
        list.pop_back();
        return;
      }
  };
  if (Large(r)) {
    erase(large_);
  } else {
    for (int32_t x = r.x0; x <= r.x1; ++x)
      for (int32_t y = r.y0; y <= r.y1; ++y) {
        auto it = cells_.find(Key(x, y));
        if (it == cells_.end()) continue;
        erase(it->second);
        // ForEach weighs a range against the number of stored cells, so empty ones must not pile
        // up.
        if (it->second.empty()) cells_.erase(it);
      }
  }
  if (level) Touch(r);
}

}  // namespace engine
