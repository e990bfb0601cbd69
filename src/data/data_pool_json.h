// The data pool as JSON, for the console: every record's values and the
// pool's flags.
#pragma once

#include <nlohmann/json.hpp>

#include "data/data_pool.h"

namespace data {

nlohmann::json DescribeDataPool(const DataPool& pool);
// A float as JSON by its shortest decimal form (0.0001, not 9.99999974e-05).
nlohmann::json FloatJson(float value);

}  // namespace data
