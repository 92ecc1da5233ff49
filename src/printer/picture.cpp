/*
 * Turns the bytes of a PNG, JPEG, GIF, BMP or PNM file into a Picture of 8-bit samples.
 * decode_picture chooses a decoder by the leading bytes; that decoder puts the declared size
 * through check_size before it allocates the pixels, then fills them row by row. PNG and JPEG run
 * inside a heap-allocated job, because their libraries leave by a long jump and the job must
 * outlive the frame jumped out of. GIF goes through giflib's return codes, while BMP and PNM are
 * parsed here by hand. Failures come back as text in std::unexpected, and calls share no mutable
 * state.
 */
#include "printer/picture.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace quarn::printer {

namespace {

const char* const kEndsEarly = "the picture ends early";

// Shared by all five decoders, to be called before the pixel buffer is allocated. Later size
// arithmetic relies on it: with at most 16777216 pixels, products such as width * height * 4 stay
// far from overflow.
std::expected<void, std::string> check_size(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0)
    return std::unexpected("picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
  // Multiplied in 64 bits: two 32-bit sides cannot wrap, whereas in 32 bits 65536 x 65536 would
  // come out as 0 and pass.
  if (width * height > kMaxPicturePixels)
    return std::unexpected("picture of " + std::to_string(width) + "x" + std::to_string(height) +
                           " pixels is larger than a label can be");
  return {};
}

// ---- PNG ----
// libpng reports errors by jumping back to run_png: no object with a destructor lives in that
// frame; what survives the jump is kept in the job.

struct PngJob {
  std::string_view bytes;
  // Next byte to hand to libpng; stays at or below bytes.size(), which the subtraction in
  // png_read_bytes depends on.
  std::size_t position = 0;
  Picture picture;
  // Pointers into picture.pixels, one per row. They dangle if pixels is resized after they are
  // filled.
  std::vector<png_bytep> rows;
  std::string error;
};

// Kept out of run_png's frame, which may be jumped out of.
bool png_size_allowed(PngJob* job, png_uint_32 width, png_uint_32 height) {
  auto size = check_size(width, height);
  if (!size) job->error = size.error();
  return size.has_value();
}

// libpng does not expect its error handler to return. The text is copied into the job first, then
// control goes to the setjmp in run_png, which makes it return false.
[[noreturn]] void png_fail(png_structp png, png_const_charp message) {
  static_cast<PngJob*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

// Passed in place of a null handler, with which libpng would print warnings to standard error.
void png_ignore_warning(png_structp, png_const_charp) {}

// libpng has no way to be told of a short read: the callback either delivers the full length or
// raises an error.
void png_read_bytes(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // Compared with what is left, not as position + length, so a huge length cannot wrap round and
  // pass.
  if (length > job->bytes.size() - job->position) png_error(png, kEndsEarly);
  std::memcpy(out, job->bytes.data() + job->position, length);
  job->position += length;
}

// Returns true with job->picture filled. On false, job->error holds the reason, or is empty if
// libpng could not even create its structures.
bool run_png(PngJob* job) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, png_fail, png_ignore_warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // png and info are set before this point and not changed after it, so their values are still
  // defined when a jump lands here. Any libpng call that reads or allocates must come after it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, job, png_read_bytes);
  // A damaged ancillary chunk is as much a sign of a damaged file as a damaged pixel chunk.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  // The check fails by returning, not by jumping, so the structures have to be released here as
  // well.
  if (!png_size_allowed(job, width, height)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  // These transformations bring the samples to 8 bits. They must be requested before
  // png_read_update_info, which works out the row size and channel count that result from them.
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  // png_read_image then makes all the passes of an interlaced file over the same rows, which is
  // why the whole picture is held as row pointers and not read through a single line buffer.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  job->picture.width = width;
  job->picture.height = height;
  job->picture.channels = png_get_channels(png, info);
  // Picture promises rows without padding, and the row pointers below step by row_bytes. A
  // mismatch is raised as a libpng error so that it takes the same clean-up path as the others.
  if (row_bytes != static_cast<std::size_t>(width) * job->picture.channels)
    png_error(png, "unexpected row size");
  job->picture.pixels.assign(row_bytes * height, 0);
  job->rows.resize(height);
  // Set only after pixels has its final size, since a reallocation would move the buffer.
  for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = job->picture.pixels.data() + y * row_bytes;
  png_read_image(png, job->rows.data());
  // Through the end chunk: a file cut after its pixels is cut all the same.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

std::expected<Picture, std::string> decode_png(std::string_view bytes) {
  // The size is known from the first chunk, before libpng reads on (a picture that claims
  // gigabytes may bring nothing else).
  if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
    // PNG numbers are big-endian. The signature, chunk length and chunk type take 16 bytes, so the
    // width is at 16 and the height at 20: bytes 00 00 02 30 give 560. The size test above keeps
    // the reads in range.
    auto be32 = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    if (auto size = check_size(be32(16), be32(20)); !size) return std::unexpected(size.error());
  }
  auto job = std::make_unique<PngJob>();
  job->bytes = bytes;
  if (!run_png(job.get()))
    return std::unexpected(job->error.empty() ? "cannot start the PNG reader" : job->error);
  // A member is not moved implicitly on return; without std::move the pixels would be copied.
  return std::move(job->picture);
}

// ---- JPEG ----
// Same arrangement as for PNG. Warnings are refusals too: libjpeg-turbo warns where the data is
// corrupt or ends early, then goes on with made-up pixels.

constexpr int kMaxJpegScans = 256;                   // a real progressive file has about ten
// Given to libjpeg as its memory target; the decoded picture is allocated separately and is not
// counted in it.
constexpr long kMaxJpegMemory = 256L * 1024 * 1024;  // the decoder's own buffers

struct JpegJob {
  std::string_view bytes;
  // Zeroed so that jpeg_destroy_decompress finds a null memory manager, and does nothing, if the
  // jump comes before the decoder is set up.
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
  Picture picture;
};

// Kept out of run_jpeg's frame, which may be jumped out of.
bool jpeg_size_allowed(JpegJob* job) {
  auto size = check_size(job->info.image_width, job->info.image_height);
  if (!size) std::snprintf(job->message, JMSG_LENGTH_MAX, "%s", size.error().c_str());
  return size.has_value();
}

// Both error and progress callbacks receive only the libjpeg structure; client_data leads back to
// the job that owns it.
JpegJob* jpeg_job(j_common_ptr info) { return reinterpret_cast<JpegJob*>(info->client_data); }

// Replaces libjpeg's default error exit, which would end the whole process.
[[noreturn]] void jpeg_fail(j_common_ptr info) {
  (*info->err->format_message)(info, jpeg_job(info)->message);
  std::longjmp(jpeg_job(info)->jump, 1);
}

void jpeg_message(j_common_ptr info, int level) {
  if (level < 0) jpeg_fail(info);  // a warning; higher levels are trace lines
}

void jpeg_silent(j_common_ptr) {}

// Called by libjpeg while it works. A small progressive file can repeat scans over a large picture
// and take very long; scan 256 is still accepted, scan 257 ends the decoding.
void jpeg_progress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) {
    std::snprintf(jpeg_job(info)->message, JMSG_LENGTH_MAX, "more than %d scans", kMaxJpegScans);
    std::longjmp(jpeg_job(info)->jump, 1);
  }
}

bool run_jpeg(JpegJob* job) {
  jpeg_decompress_struct& info = job->info;
  // The standard handlers are installed first and then partly replaced; in the other order
  // jpeg_std_error would overwrite ours. client_data is needed before jpeg_create_decompress,
  // because that call can already fail through jpeg_fail.
  info.err = jpeg_std_error(&job->errors);
  job->errors.error_exit = jpeg_fail;
  job->errors.emit_message = jpeg_message;
  job->errors.output_message = jpeg_silent;
  info.client_data = job;
  if (setjmp(job->jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.client_data = job;
  info.mem->max_memory_to_use = kMaxJpegMemory;
  job->progress.progress_monitor = jpeg_progress;
  info.progress = &job->progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(job->bytes.data()),
               static_cast<unsigned long>(job->bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Placed between reading the header, which makes the size known, and jpeg_start_decompress,
  // which allocates buffers according to it.
  if (!jpeg_size_allowed(job)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // libjpeg turns YCCK into CMYK but not CMYK into RGB, so four-ink files are taken as CMYK and
  // converted at the end of this function. One component stays grey, giving one channel.
  info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  const std::size_t row_bytes = static_cast<std::size_t>(info.output_width) * info.output_components;
  job->picture.width = info.output_width;
  job->picture.height = info.output_height;
  job->picture.channels = info.output_components;
  job->picture.pixels.assign(row_bytes * info.output_height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = job->picture.pixels.data() + static_cast<std::size_t>(info.output_scanline) * row_bytes;
    // The source is wholly in memory, so there is never more data to wait for: a call that yields
    // no row is treated as a truncated file.
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      std::snprintf(job->message, JMSG_LENGTH_MAX, "%s", kEndsEarly);
      std::longjmp(job->jump, 1);
    }
  }
  jpeg_finish_decompress(&info);
  const bool inverted = info.saw_Adobe_marker;
  jpeg_destroy_decompress(&info);
  // The decoder is already destroyed and no jump can come any more, so a local vector with a
  // destructor is allowed from here on.
  if (cmyk) {
    // To RGB; Adobe's files store the inks inverted.
    Picture& p = job->picture;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(p.width) * p.height * 3);
    for (std::size_t i = 0, o = 0; i < p.pixels.size(); i += 4, o += 3) {
      // k and ink hold the light left over, 255 meaning no ink, and multiply together. With
      // inverted samples, ink 200 and k 128 give 200 * 128 / 255 = 100.
      const unsigned k = inverted ? p.pixels[i + 3] : 255u - p.pixels[i + 3];
      for (int c = 0; c < 3; ++c) {
        const unsigned ink = inverted ? p.pixels[i + c] : 255u - p.pixels[i + c];
        rgb[o + c] = static_cast<std::uint8_t>(ink * k / 255);
      }
    }
    p.pixels = std::move(rgb);
    p.channels = 3;
  }
  return true;
}

std::expected<Picture, std::string> decode_jpeg(std::string_view bytes) {
  auto job = std::make_unique<JpegJob>();
  job->bytes = bytes;
  if (!run_jpeg(job.get())) return std::unexpected(std::string(job->message));
  return std::move(job->picture);
}

// ---- GIF ----

struct GifSource {
  std::string_view bytes;
  std::size_t position = 0;
};

// At the end of the bytes it returns fewer than asked, possibly 0. giflib takes a short count as a
// failed read, which gif_message words as an early end.
int gif_read(GifFileType* gif, GifByteType* out, int length) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const std::size_t n = std::min(static_cast<std::size_t>(length), source->bytes.size() - source->position);
  std::memcpy(out, source->bytes.data() + source->position, n);
  source->position += n;
  return static_cast<int>(n);
}

std::string gif_message(int error) {
  if (error == D_GIF_ERR_READ_FAILED) return kEndsEarly;
  const char* text = GifErrorString(error);
  return text != nullptr ? text : "corrupt GIF";
}

// The first frame, drawn on the canvas the file declares; what it leaves uncovered, and its
// transparent pixels, stay transparent black. The rest of the file is walked to its end without
// being decoded, so a file cut anywhere is refused.
std::expected<Picture, std::string> decode_gif(std::string_view bytes) {
  GifSource source{bytes};
  int error = 0;
  // The deleter closes the file on every return path. source is declared earlier and so outlives
  // the handle that points to it.
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpen(&source, gif_read, &error),
                                                           [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  if (!gif) return std::unexpected(gif_message(error));
  auto fail = [&] { return std::unexpected(gif_message(gif->Error)); };
  const auto width = static_cast<std::uint32_t>(std::max(gif->SWidth, 0));
  const auto height = static_cast<std::uint32_t>(std::max(gif->SHeight, 0));
  if (auto size = check_size(width, height); !size) return std::unexpected(size.error());
  Picture picture{width, height, 4,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  // No transparent colour. Pixel indices run from 0 to 255, so -1 matches none of them.
  int transparent = -1;
  bool decoded = false;
  std::vector<GifPixelType> line;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return fail();
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return fail();
      // block[0] is the length of the data, so four bytes are needed to reach block[4], the
      // transparent index; bit 0 of block[1] says whether that index counts. Extensions after the
      // first frame belong to later frames and are ignored.
      if (!decoded && code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
        transparent = (block[1] & 1) != 0 ? block[4] : -1;
      // The sub-blocks have to be drained until giflib gives null, or the next record type would
      // be read from the middle of the extension.
      while (block != nullptr)
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return fail();
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return std::unexpected(std::string("corrupt GIF"));
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return fail();
    if (decoded) {
      int code_size = 0;
      GifByteType* block = nullptr;
      // Fetches the compressed blocks without unpacking them. This still notices a missing block
      // but costs no pixel work for later frames.
      if (DGifGetCode(gif.get(), &code_size, &block) == GIF_ERROR) return fail();
      while (block != nullptr)
        if (DGifGetCodeNext(gif.get(), &block) == GIF_ERROR) return fail();
      continue;
    }
    const GifImageDesc& frame = gif->Image;
    // A frame's own colour table takes precedence over the one for the whole file.
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr) return std::unexpected(std::string("GIF frame without a colour table"));
    // Writes to the canvas below are not checked one by one, so the frame has to fit entirely. The
    // sums are made in 64 bits to avoid int overflow.
    if (frame.Left < 0 || frame.Top < 0 || frame.Width <= 0 || frame.Height <= 0 ||
        static_cast<std::uint64_t>(frame.Left) + frame.Width > width ||
        static_cast<std::uint64_t>(frame.Top) + frame.Height > height)
      return std::unexpected(std::string("GIF frame outside its canvas"));
    line.assign(static_cast<std::size_t>(frame.Width), 0);
    // Interlaced rows come in four passes.
    static constexpr int first_row[] = {0, 4, 2, 1}, row_step[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      // For an interlaced frame of 10 rows the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9:
      // each row once, in the order the file stores them.
      for (int y = frame.Interlace ? first_row[pass] : 0; y < frame.Height;
           y += frame.Interlace ? row_step[pass] : 1) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return fail();
        std::uint8_t* out =
            picture.pixels.data() + ((static_cast<std::size_t>(frame.Top) + y) * width + frame.Left) * 4;
        for (int x = 0; x < frame.Width; ++x, out += 4) {
          const int index = line[x];
          // Tested before the range check, so a transparent index may lie beyond the colour table.
          if (index == transparent) continue;
          if (index >= colours->ColorCount)
            return std::unexpected(std::string("GIF colour index beyond its colour table"));
          const GifColorType& c = colours->Colors[index];
          out[0] = c.Red, out[1] = c.Green, out[2] = c.Blue, out[3] = 255;
        }
      }
    }
    decoded = true;
  }
  if (!decoded) return std::unexpected(std::string("GIF without a frame"));
  return picture;
}

// ---- BMP ----
// Uncompressed rows or rows under bit masks, as written by every common program; the run-length
// forms are refused.

std::uint32_t le(std::string_view b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

struct Channel {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;
  // Scales a channel to 0..255. Wide ones drop low bits (10 bits: 1023 >> 2 = 255); narrow ones
  // are stretched (5 bits: 16 * 255 / 31 = 131, and 31 gives 255). A non-zero mask has at least
  // one bit, so the divisor is not zero.
  std::uint8_t of(std::uint32_t pixel) const {
    if (mask == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
    return static_cast<std::uint8_t>(v * 255 / ((1u << bits) - 1));
  }
};

// Finds where the mask starts and how many set bits follow: 0xF800 gives shift 11, bits 5. For
// 0xA0 it finds shift 5, bits 1, but 0xA0 >> 5 is 5 and not 1, so the mask has a gap. Full 32 bits
// are a separate case because 1u << 32 is undefined.
std::expected<Channel, std::string> channel_of(std::uint32_t mask) {
  Channel c{mask, 0, 0};
  if (mask == 0) return c;
  while (((mask >> c.shift) & 1) == 0) ++c.shift;
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1) != 0) ++c.bits;
  if ((mask >> c.shift) != (c.bits == 32 ? 0xFFFFFFFFu : (1u << c.bits) - 1))
    return std::unexpected(std::string("BMP bit mask with gaps"));
  return c;
}

std::expected<Picture, std::string> decode_bmp(std::string_view b) {
  auto corrupt = [](const char* why) { return std::unexpected(std::string("corrupt BMP: ") + why); };
  // Enough for the 14-byte file header and the 4-byte size of the header that follows, which
  // decides how much more is needed.
  if (b.size() < 18) return std::unexpected(std::string(kEndsEarly));
  const std::uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
  const bool core = header == 12;
  if (!core && header != 40 && header != 52 && header != 56 && header != 108 && header != 124)
    return corrupt("unknown header");
  if (b.size() < 14 + static_cast<std::size_t>(header)) return std::unexpected(std::string(kEndsEarly));
  std::int64_t width, height;
  std::uint32_t planes, bpp, compression = 0, used = 0;
  if (core) {
    width = le(b, 18, 2), height = le(b, 20, 2), planes = le(b, 22, 2), bpp = le(b, 24, 2);
  } else {
    width = static_cast<std::int32_t>(le(b, 18, 4)), height = static_cast<std::int32_t>(le(b, 22, 4));
    planes = le(b, 26, 2), bpp = le(b, 28, 2), compression = le(b, 30, 4), used = le(b, 46, 4);
  }
  // A negative height means the top row is stored first. Being 64-bit, height can be negated even
  // at -2147483648. Core headers hold unsigned sizes and so are stored bottom up.
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0) return corrupt("no pixels");
  if (auto size = check_size(width, height); !size) return std::unexpected(size.error());
  if (planes != 1) return corrupt("more than one plane");
  const bool masked = compression == 3 || compression == 6;
  if (compression != 0 && !masked) return corrupt("compressed rows are not supported");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return corrupt("bits per pixel");
  if (masked && bpp != 16 && bpp != 32) return corrupt("bit masks on a palette picture");

  std::size_t after_header = 14 + header;
  Channel red, green, blue;
  if (masked) {
    // Right after the first 40 bytes of the header: inside the later headers, after a 40-byte one.
    if (header == 40) after_header += compression == 6 ? 16 : 12;
    // With a 40-byte header the earlier size check covers only 54 bytes, and the masks reach to
    // byte 66.
    if (b.size() < 54 + 12) return std::unexpected(std::string(kEndsEarly));
    Channel* channels[] = {&red, &green, &blue};
    for (int i = 0; i < 3; ++i) {
      auto c = channel_of(le(b, 54 + 4 * i, 4));
      if (!c) return std::unexpected(c.error());
      *channels[i] = *c;
    }
  } else if (bpp == 16) {
    // These fixed masks have no gaps, so channel_of cannot fail and its result is used unchecked.
    red = *channel_of(0x7C00), green = *channel_of(0x03E0), blue = *channel_of(0x001F);
  } else if (bpp == 32) {
    red = *channel_of(0x00FF0000), green = *channel_of(0x0000FF00), blue = *channel_of(0x000000FF);
  }

  std::vector<std::array<std::uint8_t, 3>> palette;
  if (bpp <= 8) {
    const std::uint32_t most = 1u << bpp;
    std::uint32_t count = used == 0 ? most : used;
    if (count > most) return corrupt("palette larger than the pixels can index");
    // Old headers give no count: the palette is what lies before the pixels.
    const std::size_t entry = core ? 3 : 4;
    // For example, 8 bits per pixel, no stated count, a 40-byte header and pixels at 118: (118 -
    // 54) / 4 = 16 colours instead of 256. Pixels that index past them are refused below.
    if (offset > after_header) count = std::min<std::uint64_t>(count, (offset - after_header) / entry);
    if (b.size() < after_header + count * entry) return std::unexpected(std::string(kEndsEarly));
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = after_header + i * entry;
      // Entries are stored blue, green, red; the palette keeps red, green, blue.
      palette.push_back({static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                         static_cast<std::uint8_t>(b[at])});
    }
  }

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 *
  // 4 = 16 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4;
  // The first test must come first: it keeps the unsigned subtraction in the second from wrapping.
  // Together they cover all reads of the row loop.
  if (offset > b.size() || b.size() - offset < stride * height)
    return std::unexpected(std::string(kEndsEarly));
  Picture picture{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 3, {}};
  picture.pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
  for (std::int64_t row = 0; row < height; ++row) {
    const char* in = b.data() + offset + row * stride;
    const std::int64_t y = top_down ? row : height - 1 - row;
    std::uint8_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * width * 3;
    for (std::int64_t x = 0; x < width; ++x, out += 3) {
      if (bpp <= 8) {
        const auto byte = static_cast<unsigned char>(in[x * bpp / 8]);
        // The leftmost pixel sits in the highest bits. At 4 bits per pixel, x = 3 uses byte 1 with
        // shift 8 - 4 - 4 = 0, the low half.
        const unsigned index = (byte >> (8 - bpp - (x * bpp) % 8)) & ((1u << bpp) - 1);
        if (index >= palette.size()) return corrupt("colour index beyond the palette");
        std::memcpy(out, palette[index].data(), 3);
      } else if (bpp == 24) {
        out[0] = static_cast<std::uint8_t>(in[x * 3 + 2]);
        out[1] = static_cast<std::uint8_t>(in[x * 3 + 1]);
        out[2] = static_cast<std::uint8_t>(in[x * 3]);
      } else {
        const std::uint32_t pixel = le(std::string_view(in, stride), x * (bpp / 8), bpp / 8);
        out[0] = red.of(pixel), out[1] = green.of(pixel), out[2] = blue.of(pixel);
      }
    }
  }
  return picture;
}

// ---- PNM ----
// Binary grey (P5) and colour (P6) maps with any largest value up to 65535.

std::expected<Picture, std::string> decode_pnm(std::string_view b) {
  auto corrupt = [](const char* why) { return std::unexpected(std::string("corrupt PNM: ") + why); };
  // Just past the two magic bytes; decode_picture has made sure that at least one more follows.
  std::size_t at = 2;
  auto skip_blanks = [&] {
    for (;;) {
      while (at < b.size() && std::strchr(" \t\r\n\v\f", b[at]) != nullptr && b[at] != '\0') ++at;
      if (at < b.size() && b[at] == '#') {
        while (at < b.size() && b[at] != '\n') ++at;
        continue;
      }
      return;
    }
  };
  // Header numbers are bounded while they are read: no overflow, whatever the digits.
  auto number = [&](std::uint32_t most) -> std::expected<std::uint32_t, std::string> {
    skip_blanks();
    if (at >= b.size()) return std::unexpected(std::string(kEndsEarly));
    if (b[at] < '0' || b[at] > '9') return corrupt("header");
    std::uint64_t value = 0;
    for (; at < b.size() && b[at] >= '0' && b[at] <= '9'; ++at) {
      value = value * 10 + static_cast<unsigned>(b[at] - '0');
      if (value > most) return corrupt("header number out of range");
    }
    return static_cast<std::uint32_t>(value);
  };
  const int channels = b[1] == '5' ? 1 : 3;
  // Read in this order, each call moving at forward. After a failure the later calls still run,
  // but the loop below reports the first error.
  auto width = number(1u << 24), height = number(1u << 24), top = number(65535);
  for (const auto* n : {&width, &height, &top})
    if (!*n) return std::unexpected(n->error());
  if (auto size = check_size(*width, *height); !size) return std::unexpected(size.error());
  if (*top == 0) return corrupt("largest value 0");
  // One blank ends the header; the samples follow.
  if (at >= b.size()) return std::unexpected(std::string(kEndsEarly));
  // Exactly one blank is consumed, not a run: the first sample may itself have the value of a
  // blank or of '#'. The test for '\0' is needed because strchr also finds the terminator of its
  // string.
  if (std::strchr(" \t\r\n\v\f", b[at]) == nullptr || b[at] == '\0') return corrupt("header");
  ++at;
  const int sample_bytes = *top > 255 ? 2 : 1;
  const std::uint64_t count = static_cast<std::uint64_t>(*width) * *height * channels;
  if (b.size() - at < count * sample_bytes) return std::unexpected(std::string(kEndsEarly));
  Picture picture{*width, *height, channels, std::vector<std::uint8_t>(count)};
  const auto* in = reinterpret_cast<const unsigned char*>(b.data() + at);
  for (std::uint64_t i = 0; i < count; ++i) {
    // Two-byte samples store the high byte first.
    const std::uint32_t v = sample_bytes == 2 ? (in[2 * i] << 8 | in[2 * i + 1]) : in[i];
    std::uint32_t grey;
    if (*top == 255)
      grey = v;
    else if (*top == 65535)
      grey = v >> 8;
    else
      grey = (std::min(v, *top) * 255 + *top / 2) / *top;
    picture.pixels[i] = static_cast<std::uint8_t>(grey);
  }
  return picture;
}

}  // namespace

std::expected<Picture, std::string> decode_picture(std::string_view bytes) {
  auto starts = [&](std::string_view magic) { return bytes.starts_with(magic); };
  if (starts("\x89PNG\r\n\x1a\n")) return decode_png(bytes);
  if (starts("\xff\xd8\xff")) return decode_jpeg(bytes);
  if (starts("GIF87a") || starts("GIF89a")) return decode_gif(bytes);
  if (starts("BM")) return decode_bmp(bytes);
  // Two letters are a weak sign, so a blank or a comment must follow them. This also guarantees
  // the bytes that decode_pnm reads without checking.
  if (bytes.size() > 2 && (starts("P5") || starts("P6")) &&
      std::strchr(" \t\r\n\v\f#", bytes[2]) != nullptr && bytes[2] != '\0')
    return decode_pnm(bytes);
  return std::unexpected(std::string("unknown image type"));
}

}  // namespace quarn::printer
