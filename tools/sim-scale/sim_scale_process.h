#pragma once
// Runs build/quarn-sim-scale as a child process and follows what it reports: the terminal path
// it opened and the requests it received.
#include <sys/types.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quarn::sim {

class SimScaleProcess {
 public:
  // `program` is the simulator's path; `args` its options and steps.
  SimScaleProcess(const std::string& program, const std::vector<std::string>& args);
  ~SimScaleProcess();
  SimScaleProcess(const SimScaleProcess&) = delete;
  SimScaleProcess& operator=(const SimScaleProcess&) = delete;

  // The terminal to put in scalePort; empty when the simulator did not start.
  const std::string& path() const { return path_; }
  // Waits until at least `count` requests have arrived.
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout);
  // The requests so far, as hexadecimal text ("43430000").
  std::vector<std::string> requests();

 private:
  void follow();

  pid_t pid_ = -1;
  int out_fd_ = -1;
  std::string path_;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> requests_;
  bool path_known_ = false;
};

}  // namespace quarn::sim
