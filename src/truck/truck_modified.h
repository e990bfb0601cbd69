// The appearance of a truck model: shows the guard, roof horn, wheels, body
// colour, paint picture and number plate fitted to the truck, lets the
// garage show any other option on the model at once, and stores the shown
// option as fitted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_resource.h"
#include "data/select_modified.h"
#include "data/truck_data.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "truck/body_material.h"
#include "truck/plate_text.h"

namespace truck {

class TruckModified : public engine::Component {
 public:
  class Modified {
   public:
    // The model's parts, set when the model is built.
    std::vector<engine::GameObject*> guards;    // hidden until shown; at least one
    std::vector<engine::GameObject*> hornRofs;  // hidden until shown; at least one
    std::vector<engine::graphics::MeshRenderer*> picture;  // surfaces showing the paint picture
    std::vector<engine::graphics::MeshRenderer*> wheelFront;
    std::vector<engine::graphics::MeshRenderer*> wheelBack;
    BodyMaterial* bodyMaterial = nullptr;
    PlateText* plateText = nullptr;
    const data::GameResource* gameResource = nullptr;

    data::TruckData* TruckData() const { return truckData; }
    void SetTruckData(data::TruckData* value) { truckData = value; }
    data::SelectModified* SelectModified() const { return selectModified; }
    // Binds the stored record and shows the stored look.
    void SetSelectModified(data::SelectModified* value);
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }

    // The shown positions; writing one shows it on the model at once. A
    // negative guard, roof-horn or picture position means none.
    int32_t GuardIndex() const { return guardIndex; }
    void SetGuardIndex(int32_t value);
    int32_t HornRofIndex() const { return hornRofIndex; }
    void SetHornRofIndex(int32_t value);
    int32_t PictureIndex() const { return pictureIndex; }
    void SetPictureIndex(int32_t value);
    int32_t WheelIndex() const { return wheelIndex; }
    void SetWheelIndex(int32_t value);
    int32_t ColorIndex() const { return colorIndex; }
    void SetColorIndex(int32_t value);
    const std::string& Plate() const { return plate; }
    void SetPlate(std::string value);

    // True when the shown option is the fitted one.
    bool BuyGuard() const { return selectModified->Guard() == guardIndex + 1; }
    bool BuyHornRof() const { return selectModified->HornRof() == hornRofIndex + 1; }
    bool BuyPicture() const { return selectModified->Picture() == pictureIndex + 1; }
    bool BuyWheel() const { return selectModified->Wheel() == wheelIndex; }
    bool BuyColor() const { return selectModified->Color() == colorIndex; }

    // Shows the stored look.
    void SetTruckData();
    // Hides the shown guard and roof horn, then shows the stored look.
    void GetSaveModified();
    // Store the shown option of one kind as fitted.
    void SaveGuard();
    void SaveHornRof();
    void SaveWheel();
    void SaveColor();
    void SavePicture();
    void SavePlate();
    // Sets element `id` of the list to `newIndex` and returns the whole
    // list as a dash list.
    static std::string SetSaveValue(std::vector<int32_t>& array, int32_t id, int32_t newIndex);

   private:
    data::TruckData* truckData = nullptr;
    data::SelectModified* selectModified = nullptr;
    int32_t id = 0;
    int32_t guardIndex = -1;
    int32_t pastGuradIndex = 0;
    int32_t hornRofIndex = -1;
    int32_t pastHornRofIndex = 0;
    int32_t colorIndex = 0;
    int32_t pictureIndex = -1;
    int32_t wheelIndex = 0;
    std::string plate;
  };

  TruckModified() = default;
  TruckModified(int32_t truckId, Modified parts) : Id(truckId), modified(std::move(parts)) {}

  int32_t Id = 0;  // the catalogue id of the truck this model shows
  Modified modified;
  // Shows the stored look again each time the model is shown, so a model
  // that is only looked at (the home hub's) follows what the garage fitted.
  bool showStoredWhenShown = false;

  // Binds the model to the data pool's truck record and shows the stored look.
  void OnCreated() override;
  void OnEnabled() override;
  void Describe(nlohmann::json& out) const override;
};

}  // namespace truck
