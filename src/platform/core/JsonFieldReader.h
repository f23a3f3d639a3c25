#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/JsonValue.h"

namespace engine {

// Fills authored fields from a JSON object of a template or scene. In strict
// mode it also reports members no field asked for, so a misspelt field in a
// data file is an error at load, not a silent default.
class JsonFieldReader : public FieldVisitor {
 public:
  struct PendingEntityRef {
    std::string path;
    std::function<bool(Entity*)> assign;
    std::string field;
  };

  JsonFieldReader(const JsonValue& object, bool strict);

  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, int& v) override;
  void Value(std::string_view name, float& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, Vector2& v) override;
  void Value(std::string_view name, Vector3& v) override;
  void Value(std::string_view name, Color& v) override;
  void Reference(std::string_view name, std::type_index type, const void*& target) override;
  void EntityReference(std::string_view name, std::function<bool(Entity*)> assign) override;
  bool BeginList(std::string_view name, size_t& count) override;
  void EndList() override;
  bool BeginObject(std::string_view name) override;
  void EndObject() override;

  // References that are fine though they cannot be resolved yet (a template
  // that names itself, checked while it loads): left empty, no error.
  void AcceptPending(std::function<bool(std::type_index, std::string_view)> pending) {
    pending_ = std::move(pending);
  }

  // Call after the component's Fields(): checks the top object for unknown members.
  void Finish(const std::vector<std::string>& ignoredKeys);

  const std::vector<std::string>& errors() const { return errors_; }
  std::vector<PendingEntityRef>& entityRefs() { return entityRefs_; }

 private:
  struct Cursor {
    explicit Cursor(const JsonValue* v) : value(v) {}
    const JsonValue* value;
    size_t next = 0;         // arrays: next element
    std::vector<bool> used;  // objects in strict mode
    std::string where;
  };

  const JsonValue* Take(std::string_view name);
  void Error(std::string_view name, const std::string& problem);
  void CheckUnused(const Cursor& cursor, const std::vector<std::string>& ignoredKeys);

  bool strict_;
  std::function<bool(std::type_index, std::string_view)> pending_;
  std::vector<Cursor> stack_;
  std::vector<std::string> errors_;
  std::vector<PendingEntityRef> entityRefs_;
};

bool JsonToVector(const JsonValue& v, Vector3& out, int minSize);
bool JsonToColor(const JsonValue& v, Color& out);

}  // namespace engine
