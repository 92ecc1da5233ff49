// Picture to ZPL text and the strict Base64 reader.
#include <gtest/gtest.h>

#include "printer/zpl.h"
#include "support.h"

#include <gif_lib.h>

#include <functional>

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
// Cuts the digits out by position, so it needs text of exactly this shape. The fifth comma ends
// the last count: in "^XA^FO0,0^GFA,2,2,2,FFC0^XZ" the digits start at 20, and 27 - 20 - 3 leaves
// the four of "FFC0".
std::string hex_of(const std::string& zpl) {
  // "^XA^FO0,0^GFA,a,b,c," then the digits, then "^XZ".
  size_t start = 0;
  for (int commas = 0; commas < 5; ++commas) start = zpl.find(',', start) + 1;
  return zpl.substr(start, zpl.size() - start - 3);
}

// Packs red into the top byte, the order png::rgba writes out. Red is widened first because
// shifting a promoted int by 24 could reach its sign bit.
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return uint32_t(r) << 24 | g << 16 | b << 8 | a;
}

// stb hands over its output in pieces, so each call appends. `context` must be the std::string
// given to the stb writer; the BMP writer below uses this callback too.
void append_jpeg(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

// The picture every format below encodes: 10 by 5 pixels, dots at (0,0), (9,0), (1,1), (2,4).
constexpr uint32_t W = 10, H = 5;
bool dot_at(uint32_t x, uint32_t y) {
  return (y == 0 && (x == 0 || x == 9)) || (y == 1 && x == 1) || (y == 4 && x == 2);
}
// Two bytes per row, leftmost pixel in the highest bit: row 0 has dots 0 and 9, giving 8040; row 1
// gives 4000; rows 2 and 3 are 0000; row 4 gives 2000. Must change together with dot_at.
const std::string pattern_hex = "80404000000000002000";

std::vector<uint8_t> pattern_grey() {
  std::vector<uint8_t> grey;
  for (uint32_t y = 0; y < H; ++y)
    for (uint32_t x = 0; x < W; ++x) grey.push_back(dot_at(x, y) ? 0 : 255);
  return grey;
}

std::string le(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 255);
  return s;
}

// `header` 12 or 40 bytes; a palette of white then black for up to 8 bits per pixel; bit masks
// (red, green, blue) after a 40-byte header when given.
std::string bmp(uint32_t header, uint32_t bpp, bool top_down, std::vector<uint32_t> masks = {}) {
  // Rows are padded to whole 32-bit words. Ten pixels take 4 bytes at 1 bit, 8 at 4 bits, 12 at 8
  // bits, 20 at 16 bits and 40 at 32 bits.
  const uint32_t stride = (W * bpp + 31) / 32 * 4;
  std::string palette;
  // Palette entries have three bytes after the 12-byte header and four after the 40-byte one. The
  // explicit lengths keep the zero bytes, at which a plain literal would end.
  if (bpp <= 8)
    palette = header == 12 ? std::string("\xff\xff\xff\0\0\0", 6) : std::string("\xff\xff\xff\0\0\0\0\0", 8);
  std::string extra;
  for (uint32_t m : masks) extra += le(m, 4);
  // Where the pixels start: 14 bytes of file header, the info header, then masks or palette. The
  // 1-bit picture gives 14 + 40 + 8 = 62.
  const uint32_t offset = 14 + header + static_cast<uint32_t>(extra.size() + palette.size());
  std::string rows;
  for (uint32_t r = 0; r < H; ++r) {
    // Bottom-up files store the last picture row first: r = 0 takes y = 4.
    const uint32_t y = top_down ? r : H - 1 - r;
    std::string row(stride, '\0');
    for (uint32_t x = 0; x < W; ++x) {
      const bool d = dot_at(x, y);
      if (bpp <= 8) {
        // Writes colour index 1 into the pixel's own bits, the leftmost pixel highest. For x = 1
        // the shift is 6 at 1 bit (0x40) and 0 at 4 bits (0x01).
        if (d) row[x * bpp / 8] |= char(1 << (8 - bpp - (x * bpp) % 8));
      } else if (bpp == 16) {
        // White has all colour bits set: 15 of them for 5-5-5, or the masks joined, which makes
        // 0xFFFF for 5-6-5.
        const uint32_t white = masks.empty() ? 0x7FFF : masks[0] | masks[1] | masks[2];
        row.replace(x * 2, 2, le(d ? 0 : white, 2));
      } else {
        // At 32 bits only three of the four bytes are set; the last stays zero from the row's
        // initial fill.
        row.replace(x * (bpp / 8), 3, d ? std::string(3, '\0') : std::string(3, '\xff'));
      }
    }
    rows += row;
  }
  std::string info;
  // The short header has 16-bit sizes and no way to mark top-down rows, so it goes with `top_down`
  // false. In the long one a negative height means top-down, and compression 3 announces the
  // masks.
  if (header == 12)
    info = le(12, 4) + le(W, 2) + le(H, 2) + le(1, 2) + le(bpp, 2);
  else
    info = le(40, 4) + le(W, 4) + le(top_down ? uint32_t(-int32_t(H)) : H, 4) + le(1, 2) + le(bpp, 2) +
           le(masks.empty() ? 0 : 3, 4) + le(uint32_t(rows.size()), 4) + le(2835, 4) + le(2835, 4) +
           le(bpp <= 8 ? 2 : 0, 4) + le(0, 4);
  return "BM" + le(offset + uint32_t(rows.size()), 4) + le(0, 4) + le(offset, 4) + info + extra + palette +
         rows;
}

// giflib takes the returned count as bytes written, so anything other than `size` would count as a
// failed write. `UserData` is the string passed to EGifOpen.
int append_gif(GifFileType* gif, const GifByteType* data, int size) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
  return size;
}

// Written with giflib's encoder; interlaced rows go out in the four passes.
std::string gif(bool interlaced) {
  std::string out;
  int error = 0;
  GifFileType* g = EGifOpen(&out, append_gif, &error);
  GifColorType colours[2] = {{255, 255, 255}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  EGifPutScreenDesc(g, W, H, 1, 0, map);
  EGifPutImageDesc(g, 0, 0, W, H, interlaced, nullptr);
  std::vector<uint32_t> order;
  // The encoder writes lines in the order it receives them and does not interlace by itself. Five
  // rows go out as 0, 4, 2, 1, 3.
  if (interlaced) {
    for (uint32_t y = 0; y < H; y += 8) order.push_back(y);
    for (uint32_t y = 4; y < H; y += 8) order.push_back(y);
    for (uint32_t y = 2; y < H; y += 4) order.push_back(y);
    for (uint32_t y = 1; y < H; y += 2) order.push_back(y);
  } else {
    for (uint32_t y = 0; y < H; ++y) order.push_back(y);
  }
  for (uint32_t y : order) {
    std::vector<GifPixelType> line;
    for (uint32_t x = 0; x < W; ++x) line.push_back(dot_at(x, y) ? 1 : 0);
    EGifPutLine(g, line.data(), W);
  }
  // Closing writes the end of the stream, so `out` is complete only after this call. The colour
  // map made above is freed separately.
  EGifCloseFile(g, &error);
  GifFreeMapObject(map);
  return out;
}

// `head` must declare the same largest value as `top`, since white is written as `top`; otherwise
// white would scale to some grey. Colour repeats the sample per channel, and 16-bit samples go
// high byte first.
std::string pnm(const std::string& head, int sample_bytes, uint32_t top, int channels) {
  std::string out = head;
  for (uint8_t grey : pattern_grey()) {
    const uint32_t v = grey == 0 ? 0 : top;
    for (int c = 0; c < channels; ++c)
      out += sample_bytes == 2 ? std::string{char(v >> 8), char(v & 255)} : std::string(1, char(v));
  }
  return out;
}

std::string bmp24_by_stb() {
  std::string out;
  auto grey = pattern_grey();
  stbi_write_bmp_to_func(append_jpeg, &out, W, H, 1, grey.data());
  return out;
}

struct Format {
  const char* what;
  std::string picture;
};
void PrintTo(const Format& f, std::ostream* os) { *os << f.what; }

// Built once on first use and shared by both EveryFormat tests. Each entry must show the dot_at
// pattern, because one expected text serves them all.
const std::vector<Format>& formats() {
  static const std::vector<Format> all{
      {"PNG", png::grey(W, H, pattern_grey())},
      {"PNG interlaced palette",
       [] {
         // Adam7 with stored deflate: the rows of each pass, filter byte 0, 1 bit per pixel.
         std::string raw;
         // First column and row of each Adam7 pass; `steps` holds the distances in the same x, y
         // order.
         const int starts[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
         const int steps[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
         for (int p = 0; p < 7; ++p) {
           for (uint32_t y = starts[p][1]; y < H; y += steps[p][1]) {
             std::string row(1, '\0');
             int bits = 0;
             unsigned byte = 0;
             for (uint32_t x = starts[p][0]; x < W; x += steps[p][0]) {
               byte = byte << 1 | (dot_at(x, y) ? 1 : 0);
               // Samples fill a byte from the high end, and the byte is flushed after eight.
               if (++bits == 8) row += char(byte), bits = 0, byte = 0;
             }
             if (row.size() == 1 && bits == 0) continue;  // an empty pass row is left out
             // Moves the leftover samples to the high end. The first pass reads columns 0 and 8 of
             // row 0, bits 10, which become 0x80.
             if (bits) row += char(byte << (8 - bits));
             raw += row;
           }
         }
         // Depth 1, colour type 3 (palette), and a final 1 that announces Adam7.
         std::string ihdr = png::be32(W) + png::be32(H) + char(1) + char(3) + '\0' + '\0' + char(1);
         return std::string("\x89PNG\r\n\x1a\n") + png::chunk("IHDR", ihdr) +
                png::chunk("PLTE", std::string("\xff\xff\xff\0\0\0", 6)) +
                png::chunk("IDAT", png::zlib_stored(raw)) + png::chunk("IEND", "");
       }()},
      {"BMP 24-bit bottom-up", bmp24_by_stb()},
      {"BMP 1-bit palette top-down", bmp(40, 1, true)},
      {"BMP 4-bit palette", bmp(40, 4, false)},
      {"BMP 8-bit palette, old header", bmp(12, 8, false)},
      {"BMP 16-bit 5-5-5", bmp(40, 16, false)},
      {"BMP 16-bit 5-6-5 masks", bmp(40, 16, true, {0xF800, 0x07E0, 0x001F})},
      {"BMP 32-bit", bmp(40, 32, false)},
      {"BMP 32-bit masks", bmp(40, 32, false, {0x00FF0000, 0x0000FF00, 0x000000FF})},
      {"GIF", gif(false)},
      {"GIF interlaced", gif(true)},
      {"PNM grey", pnm("P5\n10 5\n255\n", 1, 255, 1)},
      {"PNM colour with a comment", pnm("P6\n# by hand\n10 5\n255\n", 1, 255, 3)},
      {"PNM grey, largest value 15", pnm("P5 10 5 15\n", 1, 15, 1)},
      {"PNM grey, 16-bit", pnm("P5\n10\t5\n65535\n", 2, 65535, 1)},
  };
  return all;
}

// gtest accepts only letters, digits and underscores in these names: "BMP 32-bit" becomes
// "BMP_32_bit". Two labels that differ only in punctuation would collide. The cast is needed
// because isalnum is undefined for negative values.
std::string test_name(const std::string& what) {
  std::string name = what;
  for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}
}  // namespace

// Ten dots are ten set bits, 1111 1111 1100 0000, so the row takes two bytes, FFC0, and the counts
// before it are all 2.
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

// The digits can be worked out by hand. In "palette" the indices 1, 0, 2, 3 are black, white, red
// and green, so dot, blank, dot, blank: 1010, padded to A0. In "rows padded apart" nine pixels
// take two bytes, so the second row starts on a fresh byte: 8080, then 0080.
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

class EveryFormat : public testing::TestWithParam<Format> {};

TEST_P(EveryFormat, PrintsTheSameDots) {
  auto zpl = zpl_from_picture(GetParam().picture);
  ASSERT_TRUE(zpl) << zpl.error();
  EXPECT_EQ(zpl->width, W);
  EXPECT_EQ(zpl->height, H);
  EXPECT_EQ(hex_of(zpl->text), pattern_hex);
}

// Losing even the final byte must be noticed, although in a PNG or a GIF the pixels are complete
// by then. The fixed lengths 30, 16 and 3 cut near or inside the headers.
TEST_P(EveryFormat, ACutPictureIsRefused) {
  const std::string& whole = GetParam().picture;
  for (size_t length : {whole.size() - 1, whole.size() - 2, whole.size() * 3 / 4, whole.size() / 2,
                        size_t(30), size_t(16), size_t(3)}) {
    auto zpl = zpl_from_picture(whole.substr(0, length));
    // The message is built only when the expectation fails, which is when `zpl` holds a value, so
    // reading its text there is valid.
    EXPECT_FALSE(zpl) << length << " of " << whole.size() << " bytes gave " << zpl->text;
    if (!zpl) {
      EXPECT_FALSE(zpl.error().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryFormat, testing::ValuesIn(formats()),
                         [](const auto& info) { return test_name(info.param.what); });

TEST(Zpl, CorruptPicturesAreRefused) {
  const std::string good = png::grey(W, H, pattern_grey());
  std::string flipped = good;
  // After "IDAT" come 4 type bytes, 2 of zlib header, 5 of block header and the filter byte, so
  // +20 is pixel (8,0). It goes from 255 to 254 and would still print blank; only the checks can
  // reveal the change.
  flipped[good.find("IDAT") + 20] ^= 0x01;  // a pixel changed: the chunk's check no longer holds
  std::string bad_text = good;
  std::string text_chunk = png::chunk("tEXt", std::string("Comment\0hello", 13));
  // Spoils the last byte of the chunk's check while the text stays intact. The picture data is
  // untouched, so the refusal must come from an ancillary chunk.
  text_chunk.back() ^= 0x01;
  // Steps back over the 4 length bytes that precede the type, so the new chunk lands between two
  // whole ones.
  bad_text.insert(good.find("IDAT") - 4, text_chunk);
  std::string wild_index = bmp(40, 8, false);
  // The file is bottom-up, so its last 12 bytes are row 0, and this is pixel (0,0).
  wild_index[wild_index.size() - 12] = '\x05';  // a row is 12 bytes; the palette has two colours
  const std::pair<const char*, std::string> cases[] = {
      {"PNG pixel changed", flipped},
      {"PNG comment chunk damaged", bad_text},
      {"PNG without its end chunk", good.substr(0, good.size() - 12)},
      {"PNM header without pixels", "P5\n4 4\n255\n"},
      {"PNM colour header without pixels", "P6\n4 4\n255\n"},
      {"PNM header number past any range", "P5\n99999999999999999999 2\n255\n"},
      {"PNM largest value 0", "P5\n1 1\n0\n\0"},
      {"PNM largest value past 16 bits", "P5\n1 1\n65536\n\0\0"},
      {"BMP headers without pixels", fixture::bmp_header_only(64, 64)},
      {"BMP colour index beyond the palette", wild_index},
      {"BMP run-length rows",
       [] {
         std::string b = bmp(40, 8, false);
         // Byte 30 is the compression field, 16 bytes into the info header that starts at 14; 1
         // means 8-bit run-length. The pixels stay uncompressed.
         b[30] = 1;
         return b;
       }()},
      {"GIF header only", gif(false).substr(0, 13)},
  };
  for (const auto& [what, picture] : cases) {
    auto zpl = zpl_from_picture(picture);
    EXPECT_FALSE(zpl) << what;
    if (!zpl) {
      EXPECT_FALSE(zpl.error().empty()) << what;
    }
  }
}

// A row takes 560 / 8 = 70 bytes and 280 rows take 19600. That makes 39200 digits, plus 29
// characters before them and 3 after: 39232.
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

TEST(Zpl, JpegCutAnywhereIsRefused) {
  std::vector<uint8_t> pixels(64 * 32, 255);
  for (size_t i = 0; i < pixels.size(); i += 7) pixels[i] = 0;
  std::string jpeg;
  ASSERT_TRUE(stbi_write_jpg_to_func(append_jpeg, &jpeg, 64, 32, 1, pixels.data(), 90));
  // The whole picture must be accepted first; otherwise the refusals below would prove nothing
  // about the cuts.
  ASSERT_TRUE(zpl_from_picture(jpeg));
  // The first two lengths cut into the two-byte end marker or drop it, leaving the scan data
  // whole.
  for (size_t length : {jpeg.size() - 1, jpeg.size() - 2, jpeg.size() * 3 / 4, jpeg.size() / 2, size_t(200)})
    EXPECT_FALSE(zpl_from_picture(jpeg.substr(0, length))) << length << " of " << jpeg.size();
}

TEST(Zpl, Jpeg) {
  // Left half black, right half white: far from the threshold even after compression.
  std::vector<uint8_t> pixels(16 * 8, 255);
  // The edge at x = 8 falls on a JPEG block border, so each 8 by 8 block has a single shade and
  // compression cannot blur the two halves together.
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
  // Cutting 20 bytes from this one takes the 12-byte end chunk, the data chunk's check and the
  // zlib checksum, while all the pixels are still there.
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
  // The message must name the declared size as width, "x", height, which ties the refusal to the
  // size and not to the absent pixels.
  EXPECT_NE(zpl.error().find("10000x10000"), std::string::npos) << zpl.error();
}

TEST(Base64, DecodesStandardPaddedText) {
  EXPECT_EQ(decode_base64("TWFu").value(), "Man");
  EXPECT_EQ(decode_base64("TWE=").value(), "Ma");
  EXPECT_EQ(decode_base64("TQ==").value(), "M");
  // Covers the last two digits of the alphabet: 62, 63, 62, 63 join to the bytes FB FF BF.
  EXPECT_EQ(decode_base64("+/+/").value(), "\xfb\xff\xbf");
  EXPECT_EQ(decode_base64("").value(), "");
}

// The reader takes no line breaks, blanks, prefixes, missing padding or URL-style digits. "TWF="
// and "TR==" have the right length but leave nonzero bits under the padding: F is 000101 and its
// last two bits belong to no byte, whereas the E of "TWE=" ends in 00.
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
