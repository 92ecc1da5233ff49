// Reply texts of the scale: what counts as a reading, and how readings are written out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "scale/scale_link.h"

namespace quarn::scale {
namespace {

using namespace std::string_literals;

struct Reading {
  std::string reply;
  float weight;
};

TEST(ParseWeightLine, ReadsTheNumberAfterTheLeadingS) {
  const Reading cases[] = {
      {"S   12.345 kg\r\n", 12.345f},
      {"S-0.35kg", -0.35f},
      {"ST,GS,+001.250kg", 1.25f},
      {"S 1e3", 1000.0f},
      {"S 2.5E-1", 0.25f},
      {"S 0.000 kg", 0.0f},
      {"S .5", 0.5f},
      {"S 7.", 7.0f},
      {"S 12.5 kg\r\n"s + std::string(80, '\0'), 12.5f},  // the zero-filled rest of the buffer
      {"S 1e-50", 0.0f},                                  // below the smallest value: nearest is 0
  };
  for (const auto& c : cases) {
    auto w = parse_weight_line(c.reply);
    ASSERT_TRUE(w.has_value()) << c.reply;
    EXPECT_EQ(*w, c.weight) << c.reply;
  }
  EXPECT_TRUE(std::signbit(*parse_weight_line("S -0")));
}

TEST(ParseWeightLine, RepliesWithoutAUsableNumberAreNoWeight) {
  const std::string replies[] = {
      "U, S 1.2",  // no leading S
      " S1.2",     // blank before the S
      "s 1.2",     // small s
      "S",         // nothing after it
      "S kg\r\n",
      "S 12,5",  // comma as decimal separator
      "S 1.2.3",
      "S 1.2 kg 3",      // two numbers
      "S 1.2\nS 1.3\n",  // two replies in one read
      "S 1 2",
      "S --1",
      "S -",
      "S .",
      "S 1e 5",
      "S 0x1p3",
      "S -inf5",
      "S inf",
      "S \u0661\u0662",  // Arabic-Indic digits are numeric, but not a decimal number here
      "S \u00BD1.5",     // a vulgar fraction is numeric, so it is kept and spoils the number
      "S 1e39",          // beyond the 32-bit range
      "S -1e39",
  };
  for (const auto& r : replies) EXPECT_FALSE(parse_weight_line(r).has_value()) << r;
}

TEST(TrimWeightText, DropsEveryNonNumericCharacterAtBothEnds) {
  EXPECT_EQ(trim_weight_text("T,GS,+001.250kg"), "001.250");
  EXPECT_EQ(trim_weight_text("  1.2 kg 3 "), "1.2 kg 3");
  EXPECT_EQ(trim_weight_text("kg"), "");
  EXPECT_EQ(trim_weight_text("\u2167x"), "\u2167");  // a Roman numeral counts as numeric
  EXPECT_TRUE(is_weight_noise_char(U'+'));
  EXPECT_TRUE(is_weight_noise_char(U'\0'));
  EXPECT_TRUE(is_weight_noise_char(U','));
  EXPECT_FALSE(is_weight_noise_char(U'.'));
  EXPECT_FALSE(is_weight_noise_char(U'-'));
  EXPECT_FALSE(is_weight_noise_char(U'7'));
  EXPECT_FALSE(is_weight_noise_char(U'\u0663'));
}

TEST(DecodeUtf8, StrictWithTheFaultAndItsPlace) {
  auto decode = [](const std::string& s) {
    return decode_utf8(std::as_bytes(std::span(s.data(), s.size())));
  };
  EXPECT_EQ(decode("S 1.2 \u20ac"s + '\0').value(), "S 1.2 \u20ac"s + '\0');
  const std::pair<std::string, std::string> faults[] = {
      {"S 21.5 \xB0"
       "C",
       "invalid utf-8 sequence of 1 bytes from index 7"},  // degree sign in a code page
      {"\xE2\x82x", "invalid utf-8 sequence of 2 bytes from index 0"},
      {"ab\xE2\x82", "incomplete utf-8 byte sequence from index 2"},
      {"\xC0\xAF", "invalid utf-8 sequence of 1 bytes from index 0"},          // overlong
      {"\xED\xA0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},      // surrogate
      {"\xF4\x90\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0"},  // past U+10FFFF
  };
  for (const auto& [bytes, fault] : faults) EXPECT_EQ(decode(bytes).error(), fault) << bytes;
}

TEST(FormatWeight, PlainDecimalWithTheFewestDigits) {
  const std::pair<float, std::string> cases[] = {
      {300.0f, "300"},     {1.25f, "1.25"},        {12.345f, "12.345"},
      {1.7f, "1.7"},       {-0.35f, "-0.35"},      {-0.0f, "-0"},
      {0.0001f, "0.0001"}, {1e10f, "10000000000"}, {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const auto& [w, text] : cases) EXPECT_EQ(format_weight(w), text);
}

TEST(WeightJson, ShortestDecimalOfThe32BitValue) {
  EXPECT_EQ(weight_json(1.7f).dump(), "1.7");
  EXPECT_EQ(weight_json(-0.35f).dump(), "-0.35");
  EXPECT_EQ(weight_json(12.345f).dump(), "12.345");
  EXPECT_EQ(weight_json(300.0f).dump(), "300.0");
  EXPECT_EQ(weight_json(std::numeric_limits<float>::infinity()).dump(), "null");
  EXPECT_EQ(weight_json(1.7f).get<double>(), 1.7);
}

TEST(QuoteText, EscapesQuotesBackslashesAndControls) {
  EXPECT_EQ(quote_text("Failed to open port COM\"1\\ after 3 attempts\n\x01"),
            "\"Failed to open port COM\\\"1\\\\ after 3 attempts\\n\\u{1}\"");
}

}  // namespace
}  // namespace quarn::scale
