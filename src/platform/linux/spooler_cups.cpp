#include <cups/cups.h>
#include <unistd.h>

#include <climits>

#include "platform/spooler.h"

namespace quarn::platform::spooler {

namespace {
std::string last_cups_error() {
  const char* text = cupsLastErrorString();
  return text && *text ? std::string(text) : std::string("CUPS request failed");
}

std::string host_name() {
  char buffer[HOST_NAME_MAX + 1] = {};
  if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return "localhost";
  return buffer;
}
}  // namespace

std::expected<nlohmann::json, std::string> list_cups_queues() {
  cups_dest_t* dests = nullptr;
  cupsLastError();
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    return std::unexpected(last_cups_error());
  }
  auto list = nlohmann::json::array();
  const std::string server = host_name();
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& d = dests[i];
    if (d.instance != nullptr) continue;  // an instance is only a set of options on its queue
    const char* info = cupsGetOption("printer-info", d.num_options, d.options);
    // Every queue this kiosk can reach is offered: the page lists only `shared` printers.
    list.push_back(nlohmann::json{
        {"id", d.name},
        {"shareName", info && *info ? nlohmann::json(info) : nlohmann::json(d.name)},
        {"shared", true},
        {"network", false},
        {"server", server},
        {"name", d.name},
    });
  }
  cupsFreeDests(count, dests);
  return list;
}

std::expected<void, std::string> print_raw_to_cups(const std::string& queue, std::string_view bytes) {
  if (!valid_share_component(queue)) return std::unexpected(std::string("The printer name is not valid: ") + queue);
  cups_option_t* options = nullptr;
  int num_options = cupsAddOption("raw", "true", 0, &options);
  int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), "label.zpl", num_options, options);
  cupsFreeOptions(num_options, options);
  if (job == 0) return std::unexpected(last_cups_error());
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, "label.zpl", CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
    auto error = last_cups_error();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    return std::unexpected(error);
  }
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    auto error = last_cups_error();
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    return std::unexpected(error);
  }
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    return std::unexpected(last_cups_error());
  return {};
}

}  // namespace quarn::platform::spooler
