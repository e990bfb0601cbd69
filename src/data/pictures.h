// The game's procedural pictures. Each maker draws a fresh picture; the same
// arguments give the same bytes on every run. picture_library.h caches them
// by key for the catalogue and the screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/material.h"
#include "data/truck_template.h"
#include "engine/core/picture.h"

namespace data {

constexpr int kPortraitSize = 128;
constexpr int kCompanySize = 128;
constexpr int kCargoWidth = 160, kCargoHeight = 112;
constexpr int kPaintWidth = 256, kPaintHeight = 128;
constexpr int kTruckPictureWidth = 256, kTruckPictureHeight = 144;
constexpr int kLiveryWidth = 128, kLiveryHeight = 64;
constexpr int kIconSize = 64;
constexpr int kLampSize = 48;

// A face on a coloured ground: the drivers' portraits, which are also the
// pictures a player chooses for their profile.
engine::Picture PortraitPicture(int n);
// A company emblem.
engine::Picture CompanyPicture(int n);
// The cargo picture of a job card; `kind` is one of CargoKinds().
engine::Picture CargoPicture(std::string_view kind);
const std::vector<std::string>& CargoKinds();
// A decal laid over a truck's painted body: transparent where the body
// colour shows through.
engine::Picture PaintPicture(int n);
// The showroom picture of a truck in its body colour.
engine::Picture TruckPicture(const TruckTemplate& model, engine::Color body, int id);
// A trailer livery from a paint's colours; `pattern` picks the layout.
engine::Picture LiveryPicture(const Material& paint, int pattern);
// Dashboard and button icons, white on transparent (tinted by the interface).
engine::Picture IconPicture(std::string_view name);
const std::vector<std::string>& IconNames();
// Cab warning and indicator lamps, lit or dark.
engine::Picture LampPicture(std::string_view name, bool lit);
const std::vector<std::string>& LampNames();

}  // namespace data
