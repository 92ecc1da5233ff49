// Answers the plug-in commands this host carries out itself: version and name queries, and opening
// an address with the system's handler. invoke_plugin checks the permission and then dispatches;
// run_plugin_command dispatches by exact key with no check of its own, so a direct caller must
// have called check_command first. An address has to pass the control-character test and the
// pattern before it reaches the platform. Semantic version texts are parsed here too. The code
// unit width must be defined before pcre2.h is included, because the header derives its function
// names from it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "context/context.h"
#include "platform/launcher.h"

namespace quarn::context {

namespace {

// Needs one word character after the prefix and at least one character more: "tel:5" fails because
// nothing is left for ".+", while "tel:55" passes once \w+ gives back a digit.
constexpr std::string_view open_gate = R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";

// Owns the compiled pattern. `code` stays null if compiling fails, and shell_open_allowed then
// refuses every address.
struct Gate {
  pcre2_code* code = nullptr;
  Gate() {
    int err = 0;
    PCRE2_SIZE offset = 0;
    // Unicode word characters, as the gate is written for.
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(open_gate.data()), open_gate.size(),
                         PCRE2_UTF | PCRE2_UCP, &err, &offset, nullptr);
  }
  ~Gate() { pcre2_code_free(code); }
};

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes in UTF-8). The gate's "."
// takes them, and a line break would make the handler read what follows as a second address.
bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // After the lead byte 0xC2 the second byte decides: C2 85 is a control character, C2 A9 is
    // not. The size test keeps a text ending in C2 from being read past its end.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

// Asks the WebKitGTK library loaded at run time, which need not be the version the program was
// built against.
std::string framework_version() {
  return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
         std::to_string(webkit_get_micro_version());
}

std::expected<nlohmann::json, std::string> shell_open(const nlohmann::json& args) {
  const std::string prefix = "invalid args `path` for command `open`: ";
  if (!args.is_object() || !args.contains("path"))
    return std::unexpected(prefix + "command open missing required key path");
  const auto& path = args["path"];
  if (!path.is_string())
    return std::unexpected(prefix + "invalid type: " + std::string(path.type_name()) + ", expected a string");
  // get_ref throws on another type, so the string test has to come first. The reference points
  // into `args`.
  const std::string& address = path.get_ref<const std::string&>();
  // shell_open_allowed repeats this test; making it here first lets the refusal name the real
  // cause instead of the pattern.
  if (has_control_character(address))
    return std::unexpected(prefix + "the address contains a control character");
  if (!shell_open_allowed(address))
    return std::unexpected(prefix + "the address does not match " + std::string(open_gate));
  if (auto r = platform::open_with_system(address); !r) return std::unexpected(r.error());
  return nullptr;
}

}  // namespace

bool shell_open_allowed(std::string_view address) {
  // Compiled on the first call and shared by later ones; the match data below is created anew for
  // each call because a match writes to it.
  static const Gate gate;
  if (!gate.code || has_control_character(address)) return false;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> md(
      pcre2_match_data_create_from_pattern(gate.code, nullptr), pcre2_match_data_free);
  int rc = pcre2_match(gate.code, reinterpret_cast<PCRE2_SPTR>(address.data()), address.size(), 0, 0,
                       md.get(), nullptr);
  // A negative result is either no match or an error, such as text that is not valid UTF-8; both
  // refuse the address.
  return rc >= 0;
}

std::expected<nlohmann::json, std::string> run_plugin_command(std::string_view key,
                                                              const nlohmann::json& args) {
  if (key == "plugin:app|version") return "3.0.138";
  if (key == "plugin:app|name" || key == "plugin:app|identifier") return "com.veloradesk.app";
  if (key == "plugin:app|framework_version") return framework_version();
  if (key == "plugin:shell|open") return shell_open(args);
  // Permitted by the capabilities but not provided by this host.
  return std::unexpected("Command " + std::string(key) + " not found");
}

std::expected<nlohmann::json, std::string> invoke_plugin(std::string_view key, const nlohmann::json& args,
                                                         std::string_view window, bool local) {
  if (auto ok = check_command(key, window, local); !ok) return std::unexpected(ok.error());
  return run_plugin_command(key, args);
}

std::expected<SemanticVersion, std::string> parse_semantic_version(std::string_view text) {
  SemanticVersion v;
  auto fail = [&] { return std::unexpected("invalid semantic version " + std::string(text)); };
  std::string_view rest = text;
  // The build part is cut off before the '-' is looked for, since it may hold one itself:
  // "1.2.3+a-b" has build "a-b" and no pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) {
    v.build = rest.substr(plus + 1);
    rest = rest.substr(0, plus);
    if (v.build.empty()) return fail();
  }
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    v.pre = rest.substr(dash + 1);
    rest = rest.substr(0, dash);
    if (v.pre.empty()) return fail();
  }
  std::uint64_t* parts[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    auto end = i < 2 ? rest.find('.') : rest.size();
    if (end == std::string_view::npos || end == 0) return fail();
    auto num = rest.substr(0, end);
    // A lone "0" is fine, "01" is not.
    if (num.size() > 1 && num[0] == '0') return fail();
    std::uint64_t n = 0;
    for (char c : num) {
      // Tested before the multiplication, so n * 10 + 9 cannot wrap.
      if (c < '0' || c > '9' || n > (UINT64_MAX - 9) / 10) return fail();
      n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    *parts[i] = n;
    rest = i < 2 ? rest.substr(end + 1) : std::string_view{};
  }
  return v;
}

}  // namespace quarn::context
