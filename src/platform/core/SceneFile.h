#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Scenes are data: <assets>/Scenes/<name>.json holds {"name": ..., "entities": [...]},
// entity nodes as in templates. The new scene becomes the active one while it
// builds, so components waking up find it. Null, with the problem in error,
// when the file is missing or anything in it is wrong.
std::unique_ptr<Scene> LoadScene(std::string_view name, std::string& error);
std::unique_ptr<Scene> LoadSceneFromText(std::string_view text, std::string_view file,
                                         std::string& error);

}  // namespace engine
