// The small valid catalogue of tests/fixtures/catalogue, as text and as JSON
// to be broken one field at a time.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/catalogue_loader.h"

namespace data::test {

inline std::string FixturePath(const std::string& name) { return std::string(LONGHAUL_FIXTURES) + "/catalogue/" + name; }

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline nlohmann::json MinimalCatalogue() { return nlohmann::json::parse(ReadText(FixturePath("minimal.json"))); }

struct Parsed {
  std::unique_ptr<GameResource> resource;
  std::string error;
};

inline Parsed Parse(const nlohmann::json& catalogue) {
  Parsed p;
  PictureLibrary pictures;
  p.resource = ParseGameResource(catalogue.dump(), "catalogue.json", pictures, p.error);
  return p;
}

}  // namespace data::test
