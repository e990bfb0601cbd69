// The appearance component on truck models built in a small scene, bound to
// a data pool on a store in memory.
#include <gtest/gtest.h>

#include <memory>

#include "data/data_pool.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/memory_pref_store.h"
#include "truck/truck_model.h"

namespace truck {
namespace {

// Holds an engine with one scene of two truck models and a fresh DataPool on a store in memory.
// Tests write the stored look first and then call Load, since the models read it when they are
// built.
class TruckModifiedTest : public ::testing::Test {
 protected:
  TruckModifiedTest() : engine(clock) {
    engine::Log::SetEcho(false);
    data::DataPool::Reset();
    store = std::make_shared<engine::store::MemoryPrefStore>();
    data::DataPool::UseStore(store);
    // This only registers the builder; it runs at each Load. Truck 3 becomes M(0) and truck 5
    // becomes M(1).
    engine.Scenes().Register(0, "Models", [this](engine::Scene& s) {
      for (int id : {3, 5}) models.push_back(&BuildTruckModel(s.CreateObject("Truck " + std::to_string(id)), id));
    });
  }
  // The pool is shared by the whole process, so it is reset here to keep this store out of the
  // next test.
  ~TruckModifiedTest() override {
    data::DataPool::Reset();
    engine::Log::SetEcho(true);
  }
  void Load() { ASSERT_TRUE(engine.Scenes().LoadNow(0)); }
  data::TruckData& Trucks() { return data::DataPool::Instance().TruckData(); }
  TruckModified::Modified& M(size_t i) { return models.at(i)->modified; }
  // Gives the position of the one visible part, -1 if none is visible and -2 if several are, so a
  // part left on by mistake can't pass for a valid position.
  static int Shown(const std::vector<engine::GameObject*>& parts) {
    int shown = -1, count = 0;
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i]->ActiveSelf()) shown = int(i), ++count;
    return count > 1 ? -2 : shown;
  }

  // The clock stands before the engine because members are built in this order and the engine is
  // constructed from it.
  engine::VirtualClock clock;
  engine::Engine engine;
  std::shared_ptr<engine::store::MemoryPrefStore> store;
  std::vector<TruckModified*> models;
};

// Guard, horn and picture are stored one higher than their position, with 0 for none: a stored
// guard of 2 shows position 1. Wheel and colour have no empty choice and are stored as the
// position itself.
TEST_F(TruckModifiedTest, AModelShowsTheStoredLookFromItsCreation) {
  struct Case {
    const char* name;
    int guard, hornRof, wheel, color, picture;
  };
  const data::GameResource& resource = data::SharedGameResource();
  for (Case c : {Case{"nothing fitted", 0, 0, 0, 3, 0}, Case{"everything fitted", 2, 4, 5, 7, 3}}) {
    SCOPED_TRACE(c.name);
    // The second case loads the scene again, so the pointers from the first must go or M(0) would
    // still name the old model.
    models.clear();
    data::SelectModified& s = Trucks().selectModifieds.at(3);
    s.SetGuard(c.guard);
    s.SetHornRof(c.hornRof);
    s.SetWheel(c.wheel);
    s.SetColor(c.color);
    s.SetPicture(c.picture);
    Trucks().SetPlate("KL 5");
    Load();
    TruckModified::Modified& m = M(0);
    EXPECT_EQ(m.GuardIndex(), c.guard - 1);
    EXPECT_EQ(Shown(m.guards), c.guard - 1);
    EXPECT_EQ(Shown(m.hornRofs), c.hornRof - 1);
    EXPECT_TRUE(m.BuyGuard() && m.BuyHornRof() && m.BuyWheel() && m.BuyColor() && m.BuyPicture());
    for (auto* r : m.picture) {
      EXPECT_EQ(r->Enabled(), c.picture > 0);
      EXPECT_EQ(r->material.picture, c.picture > 0 ? resource.truckSprites.at(size_t(c.picture - 1)).get() : nullptr);
    }
    for (auto* r : m.wheelFront) EXPECT_EQ(r->material.color, resource.wheelMaterials.at(size_t(c.wheel)).fornt.color);
    for (auto* r : m.wheelBack) EXPECT_EQ(r->material.color, resource.wheelMaterials.at(size_t(c.wheel)).back.color);
    EXPECT_EQ(m.bodyMaterial->Color(), resource.Colors.at(size_t(c.color)));
    for (auto* r : m.bodyMaterial->renderers) EXPECT_EQ(r->material.color, resource.Colors.at(size_t(c.color)));
    EXPECT_EQ(m.plateText->Text(), "KL 5");
  }
}

TEST_F(TruckModifiedTest, WritingAPositionShowsOnlyThatPartAndNegativeMeansNone) {
  Load();
  TruckModified::Modified& m = M(0);
  m.SetGuardIndex(0);
  m.SetGuardIndex(2);
  EXPECT_EQ(Shown(m.guards), 2);
  m.SetGuardIndex(-1);
  EXPECT_EQ(Shown(m.guards), -1);
  EXPECT_EQ(m.GuardIndex(), -1);
  m.SetPictureIndex(4);
  // Any negative position is brought to -1, as the -5 here shows.
  m.SetPictureIndex(-5);
  EXPECT_EQ(m.PictureIndex(), -1);
  for (auto* r : m.picture) EXPECT_EQ(r->material.picture, nullptr);
  EXPECT_THROW(m.SetWheelIndex(99), std::out_of_range) << "a position outside its list aborts the handler";
}

// Each list holds one number per truck, placed by truck id and each followed by a dash. Colours
// start with every truck on its own number, so saving 7 for truck 3 changes the fourth entry
// alone.
TEST_F(TruckModifiedTest, SavingReplacesOnlyThisTrucksEntryInTheStoredList) {
  Load();
  M(0).SetColorIndex(7);
  M(0).SaveColor();
  EXPECT_EQ(store->GetText("SelectColorIds"), "0-1-2-7-4-5-6-7-8-9-10-11-");
  EXPECT_EQ(Trucks().selectModifieds.at(3).Color(), 7);
  // Position 1 is stored as 2 in truck 5's entry, and the picture position -1 below is stored as
  // 0.
  M(1).SetGuardIndex(1);
  M(1).SaveGuard();
  M(1).SetPictureIndex(-1);
  M(1).SavePicture();
  EXPECT_EQ(store->GetText("SelectGuardIds"), "0-0-0-0-0-2-0-0-0-0-0-0-");
  EXPECT_EQ(store->GetText("SelectPaintIds"), "0-0-0-0-0-0-0-0-0-0-0-0-");
}

// The colour is left unset, so truck 3 must return to its default 3. The others come back from
// their stored values, for example horn 2 to position 1 and wheel 1 to position 1.
TEST_F(TruckModifiedTest, PuttingTheStoredLookBackUndoesEveryPreview) {
  data::SelectModified& s = Trucks().selectModifieds.at(3);
  s.SetGuard(1);
  s.SetHornRof(2);
  s.SetWheel(1);
  s.SetPicture(2);
  Trucks().SetPlate("AA 1");
  Load();
  TruckModified::Modified& m = M(0);
  m.SetGuardIndex(3);
  m.SetHornRofIndex(-1);
  m.SetWheelIndex(4);
  m.SetColorIndex(9);
  m.SetPictureIndex(10);
  m.SetPlate("PREVIEW");
  // Reads the stored look back over the preview; nothing was saved in between, so all the changes
  // above are lost.
  m.GetSaveModified();
  EXPECT_EQ(Shown(m.guards), 0);
  EXPECT_EQ(Shown(m.hornRofs), 1);
  EXPECT_EQ(m.WheelIndex(), 1);
  EXPECT_EQ(m.ColorIndex(), 3);
  EXPECT_EQ(m.PictureIndex(), 1);
  EXPECT_EQ(m.plateText->Text(), "AA 1");
  EXPECT_TRUE(m.BuyGuard() && m.BuyHornRof() && m.BuyWheel() && m.BuyColor() && m.BuyPicture());
}

// The plate is a single stored text and not a list by truck. After M(1) saves it, SetTruckData on
// M(0) brings the new text onto the other model.
TEST_F(TruckModifiedTest, OnePlateForAllTrucks) {
  Trucks().SetPlate("OLD 1");
  Load();
  EXPECT_EQ(M(0).Plate(), M(1).Plate());
  M(1).SetPlate("NEW 2");
  M(1).SavePlate();
  EXPECT_EQ(store->GetText("Plate"), "NEW 2");
  M(0).SetTruckData();
  EXPECT_EQ(M(0).plateText->Text(), "NEW 2");
}

}  // namespace
}  // namespace truck
