#include "lib/task_runner.h"

#include <condition_variable>
#include <system_error>
#include <thread>

namespace quarn {

namespace {

class WorkerPool {
 public:
  void spawn(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    // Every queued task needs a free worker; a new one is started when the idle ones are taken,
    // while there are fewer than the bound. Workers are never joined: the process ends with the
    // event loop, whatever they do.
    if (idle_ < queue_.size() && workers_ < kMaxWorkers) {
      try {
        std::thread([this] { work(); }).detach();
        ++workers_;
      } catch (const std::system_error&) {
        // No thread to be had now: the task waits for a worker that exists.
      }
    }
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
  std::size_t workers_ = 0;
};

WorkerPool& pool() {
  static auto* instance = new WorkerPool();  // outlives exit: workers may still run
  return *instance;
}

}  // namespace

void spawn_task(std::function<void()> task) { pool().spawn(std::move(task)); }

void TaskLane::spawn(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  if (running_) return;
  running_ = true;
  spawn_task([this] { drain(); });
}

void TaskLane::drain() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  running_ = false;
}

}  // namespace quarn
