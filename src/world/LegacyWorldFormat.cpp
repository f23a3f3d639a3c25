#include "world/LegacyWorldFormat.h"

#include "world/JsonWriter.h"

ReadResult<WorldJSON_Old_Json> ReadLegacyWorld(std::string_view text) {
  return ReadJsonText<WorldJSON_Old_Json>(text);
}

std::string WriteLegacyWorld(const WorldJSON_Old_Json& world) {
  JsonWriter writer(1024);
  WriteJson(writer, world);
  return writer.Take();
}
