#pragma once

#include <memory>
#include <string>
#include <string_view>

class Catalogue;

// Reads the catalogue data file into its records (CatalogueRecord.h) with the
// one JSON reader, strictly: a member its record does not have or a value of
// the wrong type is an error. Then two passes: every item and mob first, so
// that names resolve, then the pictures, templates and recipes that refer to
// them (block templates name their own block). Anything wrong refuses the whole
// catalogue with a message naming the file, the record and the problem.
class CatalogueLoader {
 public:
  static constexpr const char* kPath = "Data/Catalogue";

  // path: an asset path ("Data/Catalogue" is <root>/Data/Catalogue.json).
  static std::unique_ptr<Catalogue> Load(std::string_view path, std::string& error);
  // where: how messages name the text's file.
  static std::unique_ptr<Catalogue> FromText(std::string_view text, const std::string& where,
                                             std::string& error);
};
