// Reading the `printer` argument of print_zpl.
#include <gtest/gtest.h>

#include "printer/printer.h"

using nlohmann::json;
using quarn::printer::read_printer;

// One row of the table. A parsed object keeps a single entry per key, so a name written twice
// cannot be seen in it; `duplicated` hands such names to read_printer separately, and the JSON
// text here need not repeat them.
struct ReadCase {
  const char* what;
  const char* json_text;
  std::vector<std::string> duplicated;
  std::string error;  // empty: it reads as id "ID", name "N", server "S", network true
};

// gtest finds this by argument-dependent lookup, so a failing case shows its label and not a dump
// of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadPrinter : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadPrinter, ReadsOrRefuses) {
  const auto& c = GetParam();
  // json::parse throws on malformed text, so each row must hold valid JSON; the refusals concern
  // its shape and types.
  auto printer = read_printer(json::parse(c.json_text), c.duplicated);
  if (c.error.empty()) {
    // ASSERT leaves the test on a refusal, because the lines below dereference the result and need
    // a value.
    ASSERT_TRUE(printer) << printer.error();
    EXPECT_EQ(printer->id, "ID");
    EXPECT_EQ(printer->name, "N");
    EXPECT_EQ(printer->server, "S");
    EXPECT_TRUE(printer->network);
  } else {
    ASSERT_FALSE(printer);
    // The whole message is compared, so a change of wording in read_printer breaks these cases.
    EXPECT_EQ(printer.error(), c.error);
  }
}

// Objects are matched by exact key and may carry other keys. Arrays go by position (id, name,
// server, network) and must hold exactly four values: three or five are refused, each with its own
// message. The labels become test names unchanged, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadPrinter,
    testing::Values(
        ReadCase{"listing_object",
                 R"({"id":"ID","shareName":null,"shared":true,"network":true,"server":"S","name":"N"})",
                 {},
                 ""},
        ReadCase{"array", R"(["ID","N","S",true])", {}, ""},
        ReadCase{"other_keys_dup_ignored",
                 R"({"id":"ID","name":"N","server":"S","network":true,"shared":1})",
                 {"shared"},
                 ""},
        ReadCase{"missing_name", R"({"id":"ID","server":"S","network":true})", {}, "missing field `name`"},
        ReadCase{"missing_network", R"({"id":"ID","name":"N","server":"S"})", {}, "missing field `network`"},
        ReadCase{"key_case_matters",
                 R"({"Id":"ID","name":"N","server":"S","network":true})",
                 {},
                 "missing field `id`"},
        ReadCase{"duplicate",
                 R"({"id":"ID","name":"N","server":"S","network":true})",
                 {"name"},
                 "duplicate field `name`"},
        ReadCase{"short_array",
                 R"(["ID","N","S"])",
                 {},
                 "invalid length 3, expected struct Printer with 4 elements"},
        ReadCase{"empty_array", R"([])", {}, "invalid length 0, expected struct Printer with 4 elements"},
        ReadCase{"long_array",
                 R"(["ID","N","S",true,1])",
                 {},
                 "invalid length 5, expected fewer elements in array"},
        ReadCase{"server_null",
                 R"({"id":"ID","name":"N","server":null,"network":true})",
                 {},
                 "invalid type: null, expected a string"},
        ReadCase{"network_text",
                 R"({"id":"ID","name":"N","server":"S","network":"true"})",
                 {},
                 "invalid type: string \"true\", expected a boolean"},
        ReadCase{"id_number", R"([5,"N","S",true])", {}, "invalid type: integer `5`, expected a string"},
        ReadCase{"string", R"("ETIQ1")", {}, "invalid type: string \"ETIQ1\", expected struct Printer"},
        ReadCase{"null", R"(null)", {}, "invalid type: null, expected struct Printer"},
        ReadCase{"bool", R"(false)", {}, "invalid type: boolean `false`, expected struct Printer"},
        ReadCase{"float", R"(1.5)", {}, "invalid type: floating point `1.5`, expected struct Printer"}),
    [](const auto& info) { return std::string(info.param.what); });
