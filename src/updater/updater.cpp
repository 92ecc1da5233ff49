#include "updater/updater.h"

#include "config/config.h"

namespace quarn::updater {

void update_check_task() {
  if (!config::update_enabled()) return;
}

}  // namespace quarn::updater
