#pragma once
// The asynchronous task runner: a pool of worker threads, started when first used. Tasks may
// block their worker for as long as they need (serial exchanges, prints, the update check).
// The pool grows while tasks wait, so that a blocked worker does not hold up another call, up to
// kMaxWorkers threads; past that, tasks wait their turn in the order given.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace quarn {

inline constexpr std::size_t kMaxWorkers = 16;

void spawn_task(std::function<void()> task);

// Tasks that must not run side by side: they run one after another, in the order given, on one
// worker of the pool at a time, and those waiting their turn take no worker.
class TaskLane {
 public:
  void spawn(std::function<void()> task);

 private:
  void drain();
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  bool running_ = false;
};

}  // namespace quarn
