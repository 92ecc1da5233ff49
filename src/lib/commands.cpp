/*
 * Finds a call's command name in a fixed table and runs its wrapper, which settles the call with a
 * value or an error text. Some wrappers do the work and settle before they return; the scale and
 * print ones hand a copy of the call to the task runner, and the worker settles it later. A
 * wrapper returns true even when it rejects, because the result only says that the name was
 * matched.
 */
#include "lib/commands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "config/config.h"
#include "lib/args.h"
#include "lib/task_runner.h"
#include "printer/printer.h"
#include "scale/scale.h"
#include "thermometer/thermometer.h"

namespace quarn {

namespace {

// A new command needs a row in the table and a matching array size: with a size larger than the
// number of rows, the spare entries would have an empty name and a null wrapper.
struct Entry {
  std::string_view name;
  bool (*wrapper)(const CommandCall&);
};

// Compared in this order, exactly.
constexpr std::array<Entry, 8> kCommands{{
    {"greet", &greet_command_wrapper},
    {"get_scale_weight", &get_scale_weight_command_wrapper},
    {"tare_scale", &tare_scale_command_wrapper},
    {"is_scale_port_available", &is_scale_port_available_command_wrapper},
    {"get_temperature", &get_temperature_command_wrapper},
    {"read_quarn_config", &read_quarn_config_command_wrapper},
    {"list_printers", &list_printers_command_wrapper},
    {"print_zpl", &print_zpl_command_wrapper},
}};

// T has to be convertible to nlohmann::json; the error text is passed on unchanged.
template <class T>
void settle(const CommandCall& call, const std::expected<T, std::string>& result) {
  if (result)
    call.resolve(nlohmann::json(*result));
  else
    call.reject(result.error());
}

// Weights bypass nlohmann::json, which stores numbers as double: 0.1f would come out as
// 0.10000000149011612, while float_json writes 0.1.
void settle_weight(const CommandCall& call, const std::expected<scale::WeightReading, std::string>& result) {
  if (result)
    call.resolve_json_text(float_json(*result));
  else
    call.reject(result.error());
}

// The `printer` argument: the raw value goes to the printer's own reader, with the keys the
// request text gave twice.
std::expected<printer::Printer, std::string> read_printer_arg(const CommandCall& call) {
  // The result has two layers: the outer one fails when the argument cannot be read, the inner one
  // is empty when it is absent. Both are checked before **value unwraps them.
  auto value = arg_value(call, "printer");
  if (!value) return std::unexpected(value.error());
  if (!*value)
    return std::unexpected(invalid_args("printer", call.command(),
                                        "command " + call.command() + " missing required key printer"));
  auto printer = printer::read_printer(**value, call.duplicated_keys("printer"));
  if (!printer) return std::unexpected(invalid_args("printer", call.command(), printer.error()));
  return printer;
}

}  // namespace

bool command_dispatch(const CommandCall& call) {
  for (const auto& entry : kCommands)
    if (entry.name == call.command()) return entry.wrapper(call);
  return false;
}

std::string float_json(float value) {
  // JSON has no NaN or infinity, and to_chars would write them as words that a JSON parser
  // refuses.
  if (!std::isfinite(value)) return "null";
  std::array<char, 64> buffer{};
  // Without a precision, to_chars picks the shortest text that reads back as the same float, so
  // 12.5f gives "12.5". It writes no terminating zero, hence the string is built up to end.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "null";
  return std::string(buffer.data(), end);
}

std::string greet(const std::string& name) { return "Hello, " + name + "! You've been greeted from C++!"; }

bool greet_command_wrapper(const CommandCall& call) {
  auto name = read_string_arg(call, "name");
  if (!name)
    call.reject(name.error());
  else
    call.resolve(greet(*name));
  return true;
}

bool get_scale_weight_command_wrapper(const CommandCall& call) {
  // The lambda copies the call because the reference may no longer be valid when the worker runs;
  // the copy still settles the same call.
  spawn_task([call] { get_scale_weight_command_future(call); });
  return true;
}

void get_scale_weight_command_future(CommandCall call) {
  // The argument is read on the worker, so a bad value is also rejected from there, before the
  // scale is touched.
  auto check_removed = read_optional_bool_arg(call, "checkRemoved");
  if (!check_removed) {
    call.reject(check_removed.error());
    return;
  }
  settle_weight(call, scale::get_scale_weight(*check_removed));
}

bool tare_scale_command_wrapper(const CommandCall& call) {
  spawn_task([call] { tare_scale_command_future(call); });
  return true;
}

void tare_scale_command_future(CommandCall call) { settle_weight(call, scale::tare_scale()); }

bool is_scale_port_available_command_wrapper(const CommandCall& call) {
  call.resolve(scale::is_scale_port_available());
  return true;
}

bool get_temperature_command_wrapper(const CommandCall& call) {
  auto file_path = read_string_arg(call, "filePath");
  if (!file_path) {
    call.reject(file_path.error());
    return true;
  }
  settle(call, thermometer::get_temperature(*file_path));
  return true;
}

bool read_quarn_config_command_wrapper(const CommandCall& call) {
  settle(call, config::read_quarn_config());
  return true;
}

bool list_printers_command_wrapper(const CommandCall& call) {
  settle(call, printer::list_printers());
  return true;
}

bool print_zpl_command_wrapper(const CommandCall& call) {
  // One printer path and one picture in memory at a time: prints wait their turn without
  // taking a worker each.
  static auto* prints = new TaskLane();  // outlives exit: a print may still run
  // A queued print holds only its call. Its printer and image arguments are read when its turn
  // comes, so even a print with bad arguments is rejected only after those ahead of it have
  // finished.
  prints->spawn([call] { print_zpl_command_future(call); });
  return true;
}

std::expected<void, std::string> print_zpl_command_task(const printer::Printer& target,
                                                        const std::string& image) {
  return printer::print_zpl(target, image);
}

void print_zpl_command_future(CommandCall call) {
  // The printer is checked before the image, so when both are bad the caller sees the printer's
  // error.
  auto target = read_printer_arg(call);
  if (!target) {
    call.reject(target.error());
    return;
  }
  auto image = read_string_arg(call, "base64Image");
  if (!image) {
    call.reject(image.error());
    return;
  }
  auto done = print_zpl_command_task(*target, *image);
  // A finished print has no value to return, so success is reported as JSON null.
  if (done)
    call.resolve(nullptr);
  else
    call.reject(done.error());
}

}  // namespace quarn
