#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers a widget calls when something happens (a click, a new
// value). Game code adds to it; a handler may add or clear handlers safely.
template <class... Args>
class Callbacks {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t listenerCount() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    // A copy: a handler may change the list (or destroy the widget) while it runs.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers)
      if (h) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
