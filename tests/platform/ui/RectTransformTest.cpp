/*
 * Checks the screen rectangles that anchors, pivots, scales and canvas scaling give on an 800 x
 * 600 screen. Layout values have y pointing up, while ScreenRect answers in pixels with y down, so
 * expected values are flipped. Tests set fields and ask for the rectangle straight away, with no
 * layout pass between, so a later change must show in the next call.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/CanvasScaler.h"

using namespace engine;
using engine::test::UiTest;

namespace {

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

// Anchors are fractions of the parent's rect, position moves the pivot from the anchor, and size
// is added to the span between the anchors.
struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  float scale;
  Rect screen;  // expected, pixels y down, on 800 x 600
};

class RectTransformTest : public UiTest {};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndScalePlaceTheRect) {
  // Stretched with size -20, -40 the rect is 780 x 560 and centred, so it starts at 10, 20. In the
  // bottom-left case the top edge is 20 + 50 = 70 above the bottom, which is y 530 from the top.
  const LayoutCase cases[] = {
      {"stretch with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       1,
       {10, 20, 780, 560}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {10, 530, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, 1, {690, 10, 100, 50}},
      {"scaled around the pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       2,
       {300, 200, 200, 200}},
      {"pivot at the left edge",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0.5f},
       {0, 0},
       {100, 100},
       1,
       {400, 250, 100, 100}},
      {"stretched across, fixed height",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -5},
       {0, 30},
       1,
       {0, 5, 800, 30}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    Entity* e = scene.CreateEntity(c.what, canvas);
    e->SetLocalScale({c.scale, c.scale, 1});
    auto* r = e->AddComponent<RectTransform>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;
    ExpectRect(r->ScreenRect(), c.screen);
  }
}

TEST_F(RectTransformTest, ChildIsPlacedInItsParentsRect) {
  Entity* panel = scene.CreateEntity("Panel", canvas);
  auto* p = panel->AddComponent<RectTransform>();
  p->Stretch();
  p->sizeDelta = {-200, -200};  // 100, 100, 600 x 400
  Entity* child = scene.CreateEntity("Title", panel);
  auto* c = child->AddComponent<RectTransform>();
  c->anchorMin = c->anchorMax = {0.5f, 1};
  c->pivot = {0.5f, 1};
  c->anchoredPosition = {0, -10};
  c->sizeDelta = {50, 20};
  // The anchor is the middle of the panel's top edge, at 400, 100. The pivot sits 10 below it, and
  // half the width of 50 puts the left edge at 375.
  ExpectRect(c->ScreenRect(), {375, 110, 50, 20});
  // Scaling the parent scales the child with it, around the parent's pivot.
  panel->SetLocalScale({0.5f, 0.5f, 1});
  // The panel shrinks around 400, 300 to 300 x 200 with its top at 200. The child's 10 units of
  // offset become 5 pixels, so its top is at 205.
  ExpectRect(c->ScreenRect(), {387.5f, 205, 25, 10});
  EXPECT_NEAR(c->ScreenToLocal({400, 205}).x, 0, 1e-3);
  // Local coordinates start at the child's pivot, now at 400, 205. Ten pixels below it at half
  // scale are 20 units.
  EXPECT_NEAR(c->ScreenToLocal({400, 215}).y, -20, 1e-3);  // local units, y up
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrBetween) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1600, 600};  // screen is half as wide, as tall
  Entity* e = scene.CreateEntity("Square", canvas);
  auto* r = e->AddComponent<RectTransform>();
  r->sizeDelta = {100, 100};
  // Width alone gives 800 / 1600 = 0.5 and height alone 600 / 600 = 1. Halfway is their geometric
  // mean, about 0.707, not 0.75.
  const struct { float match, scale; } cases[] = {{0, 0.5f}, {1, 1}, {0.5f, std::sqrt(0.5f)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.match);
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(r->ScreenRect().width, 100 * c.scale, 1e-3);
    // Canvas units map back to the same screen point at every scale.
    r->pivot = {0, 1};
    // With the pivot at the top-left corner, the position set here is also the rect's x and y.
    r->SetScreenPosition({200, 100});
    ExpectRect(r->ScreenRect(), {200, 100, 100 * c.scale, 100 * c.scale});
    // size() stays in canvas units, whatever the scale.
    EXPECT_NEAR(r->size().x, 100, 1e-3);
  }
}
