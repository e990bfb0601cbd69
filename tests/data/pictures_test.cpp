/*
 * Draws every set of generated pictures and checks that drawing is repeatable, that no picture is
 * blank, and that members of a set are clearly different. Sets supplies a count and a maker
 * function for each set, so the same loops cover portraits, cargo, trucks, lamps and icons. The
 * library tests then check how text keys lead to shared pictures, and how pixels can be painted
 * late and released.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/picture_library.h"
#include "data/pictures.h"

namespace data {
namespace {

using Maker = std::function<engine::Picture(int)>;

// Fraction of pixels whose colour differs clearly between two pictures.
double DifferentPixels(const engine::Picture& a, const engine::Picture& b) {
  // Pictures of different size cannot be compared pixel by pixel and count as wholly different.
  if (a.width != b.width || a.height != b.height) return 1.0;
  size_t differ = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d += std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
    // The limit applies to the sum over all four channels: a change of 12 in each gives 48 and
    // does not count, while 49 does.
    differ += d > 48;
  }
  return double(differ) / double(a.rgba.size() / 4);
}

// The maker is called with 0 to count - 1; the name only labels failures.
struct PictureSet {
  const char* name;
  int count;
  Maker make;
};

std::vector<PictureSet> Sets() {
  std::vector<PictureSet> sets = {
      {"portraits", 10, PortraitPicture},
      {"company emblems", 10, CompanyPicture},
      {"paint pictures", 32, PaintPicture},
      {"cargo", int(CargoKinds().size()), [](int i) { return CargoPicture(CargoKinds()[size_t(i)]); }},
      {"trucks", 12,
       [](int i) {
         // Cab styles cycle through three values, trucks 0 to 5 get two axles and 6 to 11 three.
         // Colours stay within a byte: truck 11 has red 40 + 187 = 227 and green 200 - 143 = 57.
         TruckTemplate t;
         t.cab = CabStyle(i % 3);
         t.axles = 2 + i / 6;
         return TruckPicture(t, engine::Color::Rgb(40 + 17 * i, 200 - 13 * i, 90), i);
       }},
      {"lamps", int(LampNames().size()) * 2,
       [](int i) { return LampPicture(LampNames()[size_t(i / 2)], i % 2 == 0); }},
  };
  // Icons that share a meaning share a drawing (next/right, previous/left/back).
  std::vector<std::string> icons;
  for (const std::string& n : IconNames())
    if (n != "next" && n != "previous" && n != "back") icons.push_back(n);
  // The list is captured by value because the maker outlives this function's local vector.
  sets.push_back({"icons", int(icons.size()), [icons](int i) { return IconPicture(icons[size_t(i)]); }});
  return sets;
}

TEST(Pictures, TheSameArgumentsDrawTheSameBytes) {
  for (const PictureSet& set : Sets())
    for (int i = 0; i < set.count; ++i) {
      engine::Picture a = set.make(i), b = set.make(i);
      // Four bytes per pixel with no row padding is what the comparison and the alpha scan below
      // rely on.
      ASSERT_EQ(a.rgba.size(), size_t(a.width) * size_t(a.height) * 4) << set.name << " " << i;
      EXPECT_EQ(a.rgba, b.rgba) << set.name << " " << i;
      EXPECT_EQ(a.name, b.name);
    }
}

TEST(Pictures, EveryPictureOfASetIsDistinctAtAGlance) {
  for (const PictureSet& set : Sets()) {
    std::vector<engine::Picture> pics;
    for (int i = 0; i < set.count; ++i) pics.push_back(set.make(i));
    for (size_t i = 0; i < pics.size(); ++i) {
      bool drawn = false;
      // Starting at 3 and stepping by 4 visits the alpha bytes; one above zero is enough to count
      // as drawn.
      for (size_t k = 3; k < pics[i].rgba.size() && !drawn; k += 4) drawn = pics[i].rgba[k] > 0;
      EXPECT_TRUE(drawn) << set.name << " " << i << " is blank";
      // Starting at i + 1 compares each pair once. More than 3 percent of the pixels must differ
      // clearly.
      for (size_t j = i + 1; j < pics.size(); ++j)
        EXPECT_GT(DifferentPixels(pics[i], pics[j]), 0.03) << set.name << " " << pics[i].name << " vs " << pics[j].name;
    }
  }
}

TEST(PictureLibrary, SharesOnePicturePerKeyAndRefusesUnknownKeys) {
  PictureLibrary lib;
  std::string error;
  Sprite a = lib.Find("portrait/3", error), b = lib.Find("portrait/3", error);
  ASSERT_NE(a, nullptr);
  // The same object is expected, not an equal copy, so users of one key share its memory.
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->rgba, PortraitPicture(3).rgba);
  EXPECT_EQ(lib.Get("lamp/fuel/on")->name, "lamp/fuel/on");
  for (const char* bad : {"portrait/x", "portrait/-1", "portrait/1000", "cargo/gold", "lamp/fuel/dim", "icon/", "", "paint"}) {
    // Without clearing, a message left by an earlier key would hide a failure that reports
    // nothing.
    error.clear();
    EXPECT_EQ(lib.Find(bad, error), nullptr) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // Get throws for an unknown key, where Find returns null and fills in the error.
  EXPECT_THROW(lib.Get("icon/teapot"), std::invalid_argument);
  EXPECT_EQ(Icon("gas")->width, kIconSize);
}

TEST(PictureLibrary, AnUnpaintedPictureKnowsItsSizeAndPaintsTheSamePixelsWheneverRead) {
  PictureLibrary lib;
  std::string error;
  Sprite lazy = lib.FindUnpainted("cargo/timber", error);
  ASSERT_NE(lazy, nullptr);
  EXPECT_FALSE(lazy->Painted());
  EXPECT_EQ(lazy->name, "cargo/timber");
  EXPECT_EQ(lazy->width, kCargoWidth);
  EXPECT_EQ(lazy->height, kCargoHeight);
  // Reading through Pixels paints on demand, so the bytes match a direct drawing although nothing
  // was painted before.
  EXPECT_EQ(lazy->Pixels(), CargoPicture("timber").rgba);
  lazy->Release();
  EXPECT_FALSE(lazy->Painted());
  EXPECT_EQ(lib.Find("cargo/timber", error).get(), lazy.get()) << "one picture per key, painted or not";
  EXPECT_EQ(lazy->rgba, CargoPicture("timber").rgba) << "Find paints it again";
  // The number is parsed and written back, so 07 ends up under the plain name portrait/7.
  EXPECT_EQ(lib.FindUnpainted("portrait/07", error)->name, "portrait/7");
  EXPECT_EQ(lib.FindUnpainted("lamp/fuel/dim", error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace data
