#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class HttpClient;
}

// The menu's information text: downloaded once from Url (a setting unless
// authored) and shown in the first child's "Text" when longer than 2
// characters. A failed download shows nothing.
class InfoManager : public engine::Component {
 public:
  std::string Url;

  // Made and destroyed where the web client is a complete type.
  InfoManager();
  ~InfoManager() override;
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void CheckCode();

  // The running download: done once it has answered.
  struct Download {
    bool done = false;
    bool ok = false;
    std::string text;
    uint64_t id = 0;
  };
  std::shared_ptr<Download> webHost;

  // Shows the text when it is long enough; false when it was not shown.
  bool ShowText(const std::string& text);

 private:
  engine::HttpClient* client_ = nullptr;
  std::unique_ptr<engine::HttpClient> ownClient_;
};
