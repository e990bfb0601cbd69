// The game's icon: a truck on a rounded blue square, drawn at any size (the
// window's icon and the installed icons from 16 to 512 pixels).
#pragma once

#include "engine/core/picture.h"

namespace data {

engine::Picture AppIconPicture(int size);

}  // namespace data
