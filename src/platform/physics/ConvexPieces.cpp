/*
 * Cuts an outline into small convex polygons by cleaning its corners, splitting it and filtering
 * the result. Cleaning leaves a counter-clockwise ring, which the sign tests of the later steps
 * rely on. An outline that turns left at every corner is fanned out from its first corner; any
 * other is cut into triangles one ear at a time. The work is done in doubles and goes back to
 * floats at the end, and a single non-finite corner makes the whole result empty.
 */
#include "platform/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMinArea = 1e-5;

struct P {
  double x, y;
};

// Twice the signed area of triangle o, a, b: positive for a left turn, 0 when the three are in
// line.
double Cross(P o, P a, P b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
double Dist(P a, P b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
// Shoelace sum: a counter-clockwise unit square gives 1, the same square clockwise -1.
double SignedArea(const std::vector<P>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const P& u = p[i];
    const P& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5;
}
// Corner b of a-b-c is straight (or folds back on itself).
bool Straight(P a, P b, P c) {
  // Dividing out both lengths makes this a test of the angle, whatever the size: edges of 2 and 3
  // count as straight up to a cross product of 0.0006.
  const double len = Dist(a, b) * Dist(b, c);
  return len <= 0 || std::abs(Cross(a, b, c)) <= 1e-4 * len;
}
// Edges count as inside, so a corner that merely touches a candidate ear blocks it.
bool InTriangle(P p, P a, P b, P c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
std::vector<Vector2> ToVectors(const std::vector<P>& p) {
  std::vector<Vector2> out;
  out.reserve(p.size());
  for (const P& q : p) out.push_back(Vector2(float(q.x), float(q.y)));
  return out;
}
// The area is signed, so a clockwise piece fails along with a sliver.
bool Acceptable(const std::vector<P>& piece, double weld) {
  if (piece.size() < 3 || SignedArea(piece) < kMinArea) return false;
  for (size_t i = 0; i < piece.size(); ++i)
    if (Dist(piece[i], piece[(i + 1) % piece.size()]) <= weld) return false;
  return true;
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& polygon, float weldF,
                                               int maxVertices) {
  const double weld = weldF;
  std::vector<P> pts;
  for (Vector2 v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    const P p{v.x, v.y};
    if (pts.empty() || Dist(p, pts.back()) > weld) pts.push_back(p);
  }
  while (pts.size() > 1 && Dist(pts.front(), pts.back()) <= weld) pts.pop_back();
  // Removing a corner can straighten its neighbours, so passes repeat until one removes nothing.
  for (bool changed = true; changed && pts.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      const size_t n = pts.size();
      if (Straight(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
        pts.erase(pts.begin() + long(i));
        changed = true;
      }
    }
  }
  if (pts.size() < 3) return {};
  const double area = SignedArea(pts);
  if (std::abs(area) < kMinArea) return {};
  if (area < 0) std::reverse(pts.begin(), pts.end());

  std::vector<std::vector<P>> pieces;
  const size_t n = pts.size();
  bool convex = true;
  for (size_t i = 0; i < n && convex; ++i)
    convex = Cross(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) > 0;
  if (convex) {
    // A fan of runs of corners; any run of a convex outline is convex.
    const size_t step = size_t(maxVertices) - 2;
    // Neighbouring runs share a corner so that no gap is left. With 10 corners and maxVertices 8
    // the step is 6: the pieces are 0 to 7, then 0, 7, 8, 9. maxVertices must be at least 3 for
    // the loop to advance.
    for (size_t first = 1; first + 1 < n; first += step) {
      std::vector<P> piece{pts[0]};
      for (size_t i = first; i <= std::min(first + step, n - 1); ++i) piece.push_back(pts[i]);
      pieces.push_back(std::move(piece));
    }
  } else {
    // Ear clipping. A self-crossing outline may run out of ears: keep what was cut.
    std::vector<P> ring = pts;
    while (ring.size() > 3) {
      const size_t m = ring.size();
      bool cut = false;
      for (size_t i = 0; i < m; ++i) {
        const P a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
        // A corner that turns right or runs straight is no ear.
        if (Cross(a, b, c) <= 0) continue;
        bool empty = true;
        for (size_t j = 0; j < m && empty; ++j) {
          if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
          empty = !InTriangle(ring[j], a, b, c);
        }
        if (!empty) continue;
        pieces.push_back({a, b, c});
        ring.erase(ring.begin() + long(i));
        cut = true;
        break;
      }
      if (!cut) break;
    }
    if (ring.size() == 3 && SignedArea(ring) > 0) pieces.push_back(ring);
  }

  std::vector<std::vector<Vector2>> out;
  for (const auto& piece : pieces)
    if (Acceptable(piece, weld)) out.push_back(ToVectors(piece));
  return out;
}

}  // namespace engine
