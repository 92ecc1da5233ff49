#pragma once
// The page's own commands: the table, its dispatch, one wrapper per command and the
// task-runner tasks of the three device commands that wait on a device.
#include <string>

#include "lib/call.h"
#include "printer/printer.h"

namespace quarn {

// Routes a call by its exact name; true when a wrapper took it over (and will settle it),
// false when no name matched (the call is left unsettled for the bridge to reject).
bool command_dispatch(const CommandCall& call);

// The JSON text of a 32-bit float: its shortest decimal form that reads back as the same
// float; null when it is not finite.
std::string float_json(float value);

std::string greet(const std::string& name);

bool greet_command_wrapper(const CommandCall& call);
bool get_scale_weight_command_wrapper(const CommandCall& call);
bool tare_scale_command_wrapper(const CommandCall& call);
bool is_scale_port_available_command_wrapper(const CommandCall& call);
bool get_temperature_command_wrapper(const CommandCall& call);
bool read_quarn_config_command_wrapper(const CommandCall& call);
bool list_printers_command_wrapper(const CommandCall& call);
bool print_zpl_command_wrapper(const CommandCall& call);

// Run on a worker of the task runner; each settles its call.
void get_scale_weight_command_future(CommandCall call);
void tare_scale_command_future(CommandCall call);
void print_zpl_command_future(CommandCall call);
// The print itself, run to its end on the future's worker.
std::expected<void, std::string> print_zpl_command_task(const printer::Printer& target,
                                                        const std::string& image);

}  // namespace quarn
