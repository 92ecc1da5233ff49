#pragma once
// The asynchronous task runner: a pool of worker threads, started when first used. Tasks may
// block their worker for as long as they need (serial exchanges, prints, the update check);
// the pool grows so that a blocked worker never holds up another call.
#include <functional>

namespace quarn {

void spawn_task(std::function<void()> task);

}  // namespace quarn
