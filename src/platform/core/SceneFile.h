#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EntityTemplate.h"

namespace engine {

class Scene;

// Scenes are data: <assets>/Scenes/<name>.json holds {"name": ..., "entities": [...]},
// entity nodes as in templates.

// Loads a scene over several frames. Step() does one slice of the work; once
// it returns true the scene is built but asleep. Activate() (after the old
// scene is gone, so registrations of the new scene's services win) resolves
// references, makes it the active scene and wakes it.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name);
  ~SceneLoad();
  bool Step();
  float progress() const;
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }
  std::unique_ptr<Scene> Activate(std::string& error);

 private:
  bool Fail(std::string problem);

  std::string name_;
  std::string file_;
  std::string error_;
  std::vector<TemplateNode> roots_;
  size_t next_ = 0;
  bool parsed_ = false;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneBuilder> builder_;
};

// The same in one go; null, with the problem in error, when the file is
// missing or anything in it is wrong. The new scene becomes the active one.
std::unique_ptr<Scene> LoadScene(std::string_view name, std::string& error);
std::unique_ptr<Scene> LoadSceneFromText(std::string_view text, std::string_view file,
                                         std::string& error);

}  // namespace engine
