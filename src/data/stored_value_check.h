// The player's records checked against the content catalogue once the pool
// has read them: a stored picture, truck, part or driver index that names no
// entry reads as the value a missing key gives, is logged once with its key
// and is stored so. Checks that need no catalogue (amounts, settings, dates)
// are made by the records themselves as they read the store.
#pragma once

namespace data {

class DataPool;
class GameResource;

void CheckStoredIndices(DataPool& pool, const GameResource& content);

}  // namespace data
