/*
 * Binds the engine's generic JSON reader and writer to one record type; a read reports through its
 * ReadResult.
 */
#include "world/LegacyWorldFormat.h"

#include "platform/core/JsonWriter.h"

ReadResult<WorldJSON_Old_Json> ReadLegacyWorld(std::string_view text) {
  return engine::ReadJsonText<WorldJSON_Old_Json>(text);
}

std::string WriteLegacyWorld(const WorldJSON_Old_Json& world) {
  engine::JsonWriter writer(1024);
  engine::WriteJson(writer, world);
  return writer.Take();
}
