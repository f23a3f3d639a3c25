/*
 * Files renderers by the grid cells their bounds touch, so a query looks only at cells near the
 * asked area. Renderers that cover too many cells, or have bounds that are not finite, go to a
 * separate list that each query walks in full. Insert, Remove and Update keep the filing in step
 * with the bounds, and the filing state itself lives in the Renderer.
 */
#include "platform/render/RendererIndex.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace engine {

namespace {
void EraseFrom(std::vector<Renderer*>& list, Renderer* r) {
  // Swapping in the last item is quick but loses the order, which Query does not promise.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == r) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
}

int CellOf(float v) {
  // Clamping would not cure a NaN, and converting one to int is undefined.
  if (!std::isfinite(v)) return 0;
  // Floor, not truncation: -0.5 belongs to cell -1, while truncating would put it in cell 0 with
  // 0.5.
  const float c = std::floor(v / RendererIndex::kCellSize);
  // Far-off or broken positions share the edge cells rather than overflow.
  return int(Clamp(c, -1e9f, 1e9f));
}
}  // namespace

void RendererIndex::CellsOf(const Rect& r, int& x0, int& y0, int& x1, int& y1) {
  x0 = CellOf(r.x);
  y0 = CellOf(r.y);
  x1 = CellOf(r.xMax());
  y1 = CellOf(r.yMax());
}

void RendererIndex::Insert(Renderer* r) {
  if (r->indexed_) return;
  r->indexed_ = true;
  ++count_;
  File(r);
}

void RendererIndex::Remove(Renderer* r) {
  if (!r->indexed_) return;
  Unfile(r);
  r->indexed_ = false;
  --count_;
}

void RendererIndex::Update(Renderer* r) {
  if (!r->indexed_) return;
  int x0, y0, x1, y1;
  CellsOf(r->bounds_, x0, y0, x1, y1);
  // Movement within the same cells needs no refiling, as Query reads the bounds directly. Large
  // renderers have no current cells to compare.
  if (!r->large_ && x0 == r->cellX0_ && y0 == r->cellY0_ && x1 == r->cellX1_ && y1 == r->cellY1_)
    return;
  Unfile(r);
  File(r);
}

void RendererIndex::File(Renderer* r) {
  int x0, y0, x1, y1;
  CellsOf(r->bounds_, x0, y0, x1, y1);
  const bool finite = std::isfinite(r->bounds_.x) && std::isfinite(r->bounds_.y) &&
                      std::isfinite(r->bounds_.width) && std::isfinite(r->bounds_.height);
  // 4 by 4 cells is 16 and still fits the grid; 5 by 4 is 20 and goes to the large list. The
  // limits in CellOf keep the subtraction within an int.
  if (!finite || int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > kMaxCells) {
    r->large_ = true;
    large_.push_back(r);
    return;
  }
  r->large_ = false;
  r->cellX0_ = x0;
  r->cellY0_ = y0;
  r->cellX1_ = x1;
  r->cellY1_ = y1;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) cells_[Key(x, y)].push_back(r);
}

void RendererIndex::Unfile(Renderer* r) {
  if (r->large_) {
    EraseFrom(large_, r);
    r->large_ = false;
    return;
  }
  // Walks the cells stored by File, because bounds_ already holds the new rectangle when Update
  // calls this.
  for (int x = r->cellX0_; x <= r->cellX1_; ++x)
    for (int y = r->cellY0_; y <= r->cellY1_; ++y) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      EraseFrom(it->second, r);
      if (it->second.empty()) cells_.erase(it);
    }
  r->cellX1_ = r->cellX0_ - 1;
}

void RendererIndex::Query(const Rect& area, std::vector<Renderer*>& out) {
  // A renderer filed in four cells is met four times; the fresh stamp lets only the first meeting
  // through.
  const uint64_t stamp = ++stamp_;
  auto take = [&](Renderer* r) {
    if (r->queryStamp_ == stamp) return;
    r->queryStamp_ = stamp;
    if (r->bounds_.Overlaps(area)) out.push_back(r);
  };
  int x0, y0, x1, y1;
  CellsOf(area, x0, y0, x1, y1);
  if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > int64_t(cells_.size())) {
    // A view wider than the filled part of the world: walk the cells there are.
    for (auto& [key, list] : cells_)
      for (Renderer* r : list) take(r);
  } else {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        auto it = cells_.find(Key(x, y));
        if (it == cells_.end()) continue;
        for (Renderer* r : it->second) take(r);
      }
  }
  for (Renderer* r : large_) take(r);
}

}  // namespace engine
