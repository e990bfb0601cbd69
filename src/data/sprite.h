// A picture shown by the interface or laid on a model. Catalogue entries and
// every copy of them point at the same picture; pictures never change once
// the catalogue is built.
#pragma once

#include <memory>

#include "engine/core/picture.h"

namespace data {

using Sprite = std::shared_ptr<const engine::Picture>;

}  // namespace data
