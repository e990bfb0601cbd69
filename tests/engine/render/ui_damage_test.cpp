/*
 * Compares two UI frames through ChangedArea, which answers with the box that must be drawn again.
 * An empty box means nothing changed, while no value means that no box is enough and everything is
 * drawn. Each case copies or rebuilds the same two-widget frame and alters one aspect of it.
 */
#include "engine/render/ui_damage.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Pieces of one vertex each (a vertex is one byte here), with their boxes.
struct Frame {
  std::vector<UiPiece> pieces;
  std::vector<unsigned char> vertices;
  void Add(int widget, unsigned char look, PixelBox box) {
    // The widget number becomes a pointer used as an identity, with nothing behind it. The vertex
    // offset is taken before the push, so it names the vertex added next.
    pieces.push_back({reinterpret_cast<const void*>(uintptr_t(widget)), vertices.size(), 1, box, nullptr, 0});
    vertices.push_back(look);
  }
  // Points into this Frame, which must outlive the view.
  UiFrame View() const { return {&pieces, vertices.data(), 1}; }
};

TEST(UiDamage, TheChangedAreaCoversWhatChangedCameOrWent) {
  const PixelBox a{0, 0, 10, 10}, b{100, 100, 120, 110}, c{50, 0, 60, 5};
  Frame before;
  before.Add(1, 7, a);
  before.Add(2, 7, b);

  Frame same = before;
  EXPECT_TRUE(ChangedArea(before.View(), same.View())->Empty());

  Frame recoloured = before;
  // One vertex per piece, so index 1 is the look of widget 2.
  recoloured.vertices[1] = 9;
  PixelBox area = *ChangedArea(before.View(), recoloured.View());
  EXPECT_EQ(area.x0, 100);
  EXPECT_EQ(area.y1, 110);

  Frame moved = before;
  moved.pieces[0].box = c;
  moved.vertices[0] = 8;
  area = *ChangedArea(before.View(), moved.View());
  EXPECT_EQ(area.x0, 0);
  EXPECT_EQ(area.x1, 60) << "both where it was and where it went";

  Frame gone;
  gone.Add(2, 7, b);
  area = *ChangedArea(before.View(), gone.View());
  EXPECT_EQ(area.x1, 10);
  EXPECT_EQ(area.y1, 10);

  Frame added = before;
  added.Add(3, 1, c);
  area = *ChangedArea(before.View(), added.View());
  EXPECT_EQ(area.x0, 50);
  EXPECT_EQ(area.x1, 60);

  Frame reordered;
  reordered.Add(2, 7, b);
  reordered.Add(1, 7, a);
  reordered.Add(3, 1, c);
  EXPECT_FALSE(ChangedArea(before.View(), reordered.View())) << "what covers what changed: all of it is drawn";
}

}  // namespace
}  // namespace engine::render
