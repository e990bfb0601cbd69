// The trailer models: one engine template per catalogue trailer model, named
// as the catalogue names it. A copy is a physics trailer (its controller off
// until the trip wants it), its drawn body and wheels, the trip's side of it
// (HauledTrailer), its paint (TrailerMatControl over the painted body parts,
// for models with a paint list) and the child "Trailer Attach Point" at the
// kingpin.
#pragma once

#include "data/game_resource.h"
#include "data/my_enums.h"
#include "data/trailer_template.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"

namespace trip {

// Builds one model into a template's root object.
void BuildTrailerModel(engine::GameObject& root, const data::TrailerTemplate& model, data::MyEnums::TrailerType kind,
                       const data::GameResource& resource);

// Registers every model of every trailer kind of the catalogue.
void RegisterTrailerTemplates(engine::Templates& templates, const data::GameResource& resource);
// With the shared catalogue; the driving scene's builder calls this.
void RegisterTrailerTemplates(engine::Templates& templates);

}  // namespace trip
