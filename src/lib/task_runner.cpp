#include "lib/task_runner.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quarn {

namespace {

class WorkerPool {
 public:
  void spawn(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    // Every queued task needs a free worker; a new one is started when the idle ones are taken.
    // Workers are never joined: the process ends with the event loop, whatever they do.
    if (idle_ < queue_.size()) std::thread([this] { work(); }).detach();
    ready_.notify_one();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      while (queue_.empty()) {
        ++idle_;
        ready_.wait(lock);
        --idle_;
      }
      auto task = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  std::size_t idle_ = 0;
};

WorkerPool& pool() {
  static auto* instance = new WorkerPool();  // outlives exit: workers may still run
  return *instance;
}

}  // namespace

void spawn_task(std::function<void()> task) { pool().spawn(std::move(task)); }

}  // namespace quarn
