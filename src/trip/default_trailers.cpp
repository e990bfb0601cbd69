/*
 * Replaces the placeholders in trailer slots with randomly drawn models. The pool holds pointers
 * into the resource's own lists, so the resource must outlive it. Each slot draws from the whole
 * pool again, so one model can stand in several slots.
 */
#include "trip/default_trailers.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "trip/truck_port.h"

namespace trip {

std::vector<const data::TrailerTemplate*> DefaultTrailerPool(const data::GameResource& resource,
                                                             data::MyEnums::MissionType type) {
  std::vector<const data::TrailerTemplate*> pool;
  auto add = [&pool](const std::vector<data::TrailerTemplate>& list) {
    for (const auto& t : list) pool.push_back(&t);
  };
  if (type == data::MyEnums::MissionType::Vehicle) {
    add(resource.VehicleTrailers);
  } else {
    add(resource.ContainerTrailers);
    add(resource.OilTrailers);
    add(resource.TillTrailers);
    add(resource.FreezinTrailers);
  }
  return pool;
}

void FillDefaultTrailers(const std::vector<engine::GameObject*>& slots, const data::GameResource& resource,
                         data::MyEnums::MissionType type, bool keepAttachPoint) {
  const auto pool = DefaultTrailerPool(resource, type);
  auto& templates = engine::Engine::Current().GetTemplates();
  for (engine::GameObject* slot : slots) {
    // The slot must come with a child to give up here.
    engine::Destroy(&slot->Child(0));
    // An empty pool makes at() throw instead of yielding a stray pointer.
    const data::TrailerTemplate* model = pool.at(size_t(engine::Random::Range(0, int(pool.size()))));
    engine::GameObject& copy = templates.Instantiate(model->name, nullptr, slot->Position(), slot->Rotation());
    if (auto* port = copy.GetComponent<TrailerPort>()) port->MakeScenery();
    if (!keepAttachPoint) {
      if (engine::GameObject* point = copy.Find(kTrailerAttachPointName)) {
        // Switched off first, so the point is already inactive however long its removal takes.
        point->SetActive(false);
        engine::Destroy(point);
      }
    }
    copy.SetParent(slot, true);
  }
}

}  // namespace trip
