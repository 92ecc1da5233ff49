/*
 * Brings the application up and ends the process with its exit code. run registers the plug-ins
 * and handlers, has the context built on a thread with a larger stack, then builds the application
 * from it and enters the event loop. Each way out of run goes through exit_now.
 */
#include "lib/app.h"

#include <pthread.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include <spdlog/spdlog.h>

#include "lib/commands.h"
#include "lib/task_runner.h"
#include "platform/main_thread.h"
#include "updater/updater.h"

namespace quarn {

namespace {

constexpr std::size_t kContextStack = 0x800000;  // 8 MiB

// _Exit runs no destructors or atexit handlers and need not flush open streams, so buffered output
// and log lines are written out here first.
[[noreturn]] void exit_now(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
  // Workers (an update check, a scale read) may still be blocked: they are not waited for.
  std::_Exit(code);
}

[[noreturn]] void fatal(const std::string& report) {
  std::cerr << report << std::endl;
  exit_now(101);
}

struct ContextJob {
  std::optional<ApplicationContext> context;
};

// Leaves job->context empty on failure, which is how the waiting thread learns of it.
void* build_context(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  auto context = application_context();
  if (!context) {
    std::cerr << "thread 'app-context' failed: " << context.error() << std::endl;
    return nullptr;
  }
  job->context = std::move(*context);
  return nullptr;
}

ApplicationContext context_on_own_thread() {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextStack);
  ContextJob job;
  pthread_t thread;
  const int started = pthread_create(&thread, &attr, &build_context, &job);
  pthread_attr_destroy(&attr);
  // After a failed start `thread` holds no valid handle, so it must not be named or joined.
  if (started != 0) fatal("unable to create thread with 8MiB stack");
  pthread_setname_np(thread, "app-context");
  // `job` lives on this stack and the thread writes to it: the join has to come before `job` is
  // read or goes out of scope.
  pthread_join(thread, nullptr);
  if (!job.context) {
    std::cerr << "the generated application context failed during its creation" << std::endl;
    exit_now(101);
  }
  return std::move(*job.context);
}

}  // namespace

std::expected<void, std::string> start_update_check(App& app) {
  // The feed, key and install options are the description's, as the context holds them.
  updater::AppHandle handle;
  handle.settings = app.context().updater;
  // The handle is captured by copy, so the task does not depend on this function's locals after it
  // returns.
  spawn_task([handle] { updater::update_check_task(handle); });
  return {};
}

void run() {
  platform::mark_main_thread();
  Builder builder;
  builder.plugin(updater_plugin())
      .plugin(shell_plugin())
      .plugin(fs_plugin())
      .plugin(log_plugin())
      .invoke_handler(&command_dispatch)
      .setup(&start_update_check);
  ApplicationContext context = context_on_own_thread();
  auto app = builder.build(std::move(context));
  if (!app) fatal("error while running application: " + app.error());
  auto code = (*app)->run();
  if (!code) fatal("Failed to setup app: " + code.error());
  exit_now(*code);
}

}  // namespace quarn
