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

// One connection per request: the print service may restart between prints.
struct Connection {
  http_t* http = nullptr;
  ~Connection() {
    if (http) httpClose(http);
  }
};

std::expected<void, std::string> connect(Connection& c) {
  // libcups keeps the first server it read for the life of the thread; read CUPS_SERVER and
  // client.conf afresh so a changed print service setting applies without restarting the host.
  cupsSetServer(nullptr);
  ippSetPort(0);
  const char* server = cupsServer();
  const int port = ippPort();
  c.http = httpConnect2(server, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
  // libcups keeps no usable reason for a failed connection; where it tried is what helps.
  if (!c.http)
    return std::unexpected("Cannot reach the print service at " + std::string(server) +
                           (server[0] == '/' ? std::string() : ":" + std::to_string(port)));
  return {};
}

std::string host_name() {
  char buffer[HOST_NAME_MAX + 1] = {};
  if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return "localhost";
  return buffer;
}
}  // namespace

std::expected<nlohmann::json, std::string> list_cups_queues() {
  Connection c;
  if (auto ok = connect(c); !ok) return std::unexpected(ok.error());
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(c.http, &dests);
  if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
      cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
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
  if (!valid_share_component(queue))
    return std::unexpected(std::string("The printer name is not valid: ") + queue);
  Connection c;
  if (auto ok = connect(c); !ok) return std::unexpected(ok.error());
  cups_option_t* options = nullptr;
  int num_options = cupsAddOption("raw", "true", 0, &options);
  int job = cupsCreateJob(c.http, queue.c_str(), "label.zpl", num_options, options);
  cupsFreeOptions(num_options, options);
  if (job == 0) return std::unexpected(last_cups_error());
  if (cupsStartDocument(c.http, queue.c_str(), job, "label.zpl", CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE) {
    auto error = last_cups_error();
    cupsCancelJob2(c.http, queue.c_str(), job, 0);
    return std::unexpected(error);
  }
  if (cupsWriteRequestData(c.http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    auto error = last_cups_error();
    cupsFinishDocument(c.http, queue.c_str());
    cupsCancelJob2(c.http, queue.c_str(), job, 0);
    return std::unexpected(error);
  }
  if (cupsFinishDocument(c.http, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
    return std::unexpected(last_cups_error());
  return {};
}

}  // namespace quarn::platform::spooler
