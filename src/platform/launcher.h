#pragma once
#include <expected>
#include <string>

namespace quarn::platform {

// Hands an address (https:, mailto:, tel:) to the desktop's handler, without a shell:
// xdg-open on Linux, found on PATH. Returns once the handler has been started.
std::expected<void, std::string> open_with_system(const std::string& address);

}  // namespace quarn::platform
