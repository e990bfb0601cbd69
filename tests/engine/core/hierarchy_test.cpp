/*
 * Checks the object tree: how a change of parent affects placement, paths and hooks, and how
 * siblings are ordered and found.
 */
#include "engine_fixture.h"

namespace engine::test {
namespace {

TEST_F(EngineTest, ReparentingKeepsOrDropsTheWorldPlacement) {
  GameObject& a = Active().CreateObject("A");
  a.SetLocalPosition({10, 0, 0});
  a.SetLocalRotation(Quat::Euler(0, 90, 0));
  GameObject& b = Active().CreateObject("B");
  b.SetLocalPosition({0, 0, 5});

  // True keeps the world placement, so B stays at (0,0,5) although its new parent is moved and
  // turned.
  b.SetParent(&a, true);
  EXPECT_NEAR(Distance(b.Position(), {0, 0, 5}), 0, 1e-4);
  EXPECT_EQ(b.Path(), "A/B");

  GameObject& c = Active().CreateObject("C");
  c.SetLocalPosition({0, 0, 1});
  c.SetParent(&a, false);
  // Local (0,0,1) under a parent turned 90 degrees lands at +X of it.
  EXPECT_NEAR(Distance(c.Position(), {11, 0, 0}), 0, 1e-4);
  // C is already a child of A, so this would close a loop in the tree.
  EXPECT_THROW(a.SetParent(&c), std::invalid_argument);
}

TEST_F(EngineTest, SiblingOrderFindAndCheckedChildAccess) {
  GameObject& root = Active().CreateObject("Root");
  root.CreateChild("0");
  root.CreateChild("1");
  GameObject& two = root.CreateChild("2");
  two.CreateChild("Deep");
  two.SetAsFirstSibling();
  EXPECT_EQ(root.Child(0).Name(), "2");
  EXPECT_EQ(two.SiblingIndex(), 0u);
  // The order is now 2, 0, 1. Moving "0" to index 2 gives 2, 1, 0.
  root.Child(1).SetSiblingIndex(2);
  EXPECT_EQ(root.Child(2).Name(), "0");
  EXPECT_EQ(Active().Find("Root/2/Deep"), two.Find("Deep"));
  EXPECT_EQ(root.Find("2/Missing"), nullptr);
  EXPECT_THROW(root.Child(3), std::out_of_range);
}

TEST_F(EngineTest, ReparentingUnderAHiddenParentDisablesTheComponents) {
  GameObject& hidden = Active().CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& o = Active().CreateObject("O");
  o.AddComponent<Recorder>("o", j);
  j.clear();
  // The component is only disabled, not destroyed, because its object still exists under the
  // hidden parent.
  o.SetParent(&hidden);
  EXPECT_EQ(j, (std::vector<std::string>{"o:disabled"}));
  EXPECT_FALSE(o.ActiveInHierarchy());
}

}  // namespace
}  // namespace engine::test
