// Picture to ZPL text and the strict Base64 reader.
#include <gtest/gtest.h>

#include "printer/zpl.h"
#include "support.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using quarn::printer::decode_base64;
using quarn::printer::zpl_from_picture;
namespace png = fixture::png;

namespace {
std::string hex_of(const std::string& zpl) {
  // "^XA^FO0,0^GFA,a,b,c," then the digits, then "^XZ".
  size_t start = 0;
  for (int commas = 0; commas < 5; ++commas) start = zpl.find(',', start) + 1;
  return zpl.substr(start, zpl.size() - start - 3);
}

uint32_t rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return uint32_t(r) << 24 | g << 16 | b << 8 | a;
}

void append_jpeg(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}
}  // namespace

TEST(Zpl, OneBlackRowTenPixelsWide) {
  auto zpl = zpl_from_picture(png::grey(10, 1, std::vector<uint8_t>(10, 0)));
  ASSERT_TRUE(zpl) << zpl.error();
  EXPECT_EQ(zpl->text, "^XA^FO0,0^GFA,2,2,2,FFC0^XZ");
  EXPECT_EQ(zpl->width, 10u);
  EXPECT_EQ(zpl->height, 1u);
}

struct BitsCase {
  const char* what;
  std::string picture;
  std::string hex;
};

void PrintTo(const BitsCase& c, std::ostream* os) { *os << c.what; }

class ZplBits : public testing::TestWithParam<BitsCase> {};

TEST_P(ZplBits, PrintsTheExpectedDots) {
  auto zpl = zpl_from_picture(GetParam().picture);
  ASSERT_TRUE(zpl) << zpl.error();
  EXPECT_EQ(hex_of(zpl->text), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ZplBits,
    testing::Values(
        BitsCase{"grey 127 dot, 128 blank", png::grey(2, 1, {127, 128}), "80"},
        // (128,128,128) -> 128 blank; red -> 54 dot; blue -> 18 dot; green -> 182 blank.
        BitsCase{"colour weights",
                 png::rgba(4, 1, {rgb(128, 128, 128), rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 255, 0)}), "60"},
        BitsCase{"alpha ignored", png::rgba(2, 1, {rgb(0, 0, 0, 0), rgb(255, 255, 255, 0)}), "80"},
        BitsCase{"white only zeros", png::grey(16, 2, std::vector<uint8_t>(32, 255)), "00000000"},
        BitsCase{
            "rows padded apart",
            png::grey(9, 2,
                      {0, 255, 255, 255, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0}),
            "80800080"},
        BitsCase{"palette",
                 png::encode(4, 1, 8, 3, {std::string("\x01\x00\x02\x03", 4)},
                             std::string("\xff\xff\xff\x00\x00\x00\xff\x00\x00\x00\xff\x00", 12)),
                 "A0"},
        // 16-bit samples keep their high byte: 0x7FFF -> 127 dot, 0x8000 -> 128 blank.
        BitsCase{"sixteen bit grey",
                 png::encode(4, 1, 16, 0, {std::string("\x7f\xff\x80\x00\x00\x00\xff\xff", 8)}), "A0"},
        BitsCase{"sixteen bit colour",
                 png::encode(2, 1, 16, 2, {std::string("\xff\xff\0\0\0\0\xff\xff\xff\xff\xff\xff", 12)}),
                 "80"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(Zpl, KitTagSize) {
  std::vector<uint8_t> pixels(560 * 280, 255);
  for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = 0;
  auto zpl = zpl_from_picture(png::grey(560, 280, pixels));
  ASSERT_TRUE(zpl) << zpl.error();
  EXPECT_EQ(zpl->text.size(), 39232u);
  EXPECT_TRUE(zpl->text.starts_with("^XA^FO0,0^GFA,19600,19600,70,"));
  EXPECT_TRUE(zpl->text.ends_with("^XZ"));
  // Every third pixel black: the first row starts 1001 0010 0100 1001.
  EXPECT_EQ(hex_of(zpl->text).substr(0, 4), "9249");
}

TEST(Zpl, Jpeg) {
  // Left half black, right half white: far from the threshold even after compression.
  std::vector<uint8_t> pixels(16 * 8, 255);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels[y * 16 + x] = 0;
  std::string jpeg;
  ASSERT_TRUE(stbi_write_jpg_to_func(append_jpeg, &jpeg, 16, 8, 1, pixels.data(), 100));
  ASSERT_EQ(jpeg.substr(0, 2), "\xff\xd8");
  auto zpl = zpl_from_picture(jpeg);
  ASSERT_TRUE(zpl) << zpl.error();
  std::string expected;
  for (int y = 0; y < 8; ++y) expected += "FF00";
  EXPECT_EQ(hex_of(zpl->text), expected);
}

TEST(Zpl, RefusesWhatIsNoPicture) {
  const std::string good = png::grey(4, 4, std::vector<uint8_t>(16, 0));
  for (const std::string& bad : {std::string("just a text file\n"), std::string(),
                                 good.substr(0, good.size() - 20), png::header_only(16000, 16000)}) {
    auto zpl = zpl_from_picture(bad);
    EXPECT_FALSE(zpl) << "accepted " << bad.size() << " bytes";
    if (!zpl) {
      EXPECT_FALSE(zpl.error().empty());
    }
  }
}

TEST(Zpl, HugeDeclaredSizeIsRefusedBeforeDecoding) {
  // Only a header: a decoder that went on would fail on the missing data, not the size.
  auto zpl = zpl_from_picture(png::header_only(10000, 10000));
  ASSERT_FALSE(zpl);
  EXPECT_NE(zpl.error().find("10000x10000"), std::string::npos) << zpl.error();
}

TEST(Base64, DecodesStandardPaddedText) {
  EXPECT_EQ(decode_base64("TWFu").value(), "Man");
  EXPECT_EQ(decode_base64("TWE=").value(), "Ma");
  EXPECT_EQ(decode_base64("TQ==").value(), "M");
  EXPECT_EQ(decode_base64("+/+/").value(), "\xfb\xff\xbf");
  EXPECT_EQ(decode_base64("").value(), "");
}

TEST(Base64, RefusesAnythingElse) {
  for (const char* bad : {"TWE", "TW\nFu", "TWFu\n", " TWFu", "data:image/png;base64,TWFu",
                          "TWF=", "TR==", "TQ=a", "T===", "====", "TQ==TWFu", "TW-u", "TW_u"}) {
    auto r = decode_base64(bad);
    EXPECT_FALSE(r) << bad;
    if (!r) {
      EXPECT_FALSE(r.error().empty());
    }
  }
}
