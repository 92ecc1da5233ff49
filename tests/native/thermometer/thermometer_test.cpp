// The data-logger reader over small fixture folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

#include "thermometer/thermometer.h"

namespace fs = std::filesystem;
using quarn::thermometer::get_temperature;
using quarn::thermometer::last_reading;
using quarn::thermometer::longest_line;
using quarn::thermometer::parse_line;
using quarn::thermometer::read_block_size;

namespace {

struct Dir {};  // a sub-folder entry
struct Link {
  std::string target;
};
using Entry = std::variant<std::string, Dir, Link>;

// One row of the table below. A non-empty `error` means that the reader must fail, and the reading
// fields are then not compared.
struct Case {
  const char* what;
  std::vector<std::pair<std::string, Entry>> entries;
  // Either a reading or an error text (checked as a prefix when it ends in ": ").
  std::string datetime;
  double temperature = 0, humidity = 0;
  // Defaults to empty, so rows that expect a reading can stop after the humidity.
  std::string error = {};
};

// GoogleTest finds this by the argument's type and prints the case name in messages instead of the
// object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const std::string line_a = "2024-05-01 10:00:00,23,5\u2103,61,2%RH\n";
const std::string line_b = "2024-05-01 10:05:00,24,0\u2103,60,0%RH\n";

// `line` without its line feed, then blanks up to `size` bytes.
std::string padded(const std::string& line, size_t size) {
  // Expects `line` to end in a line feed, and `size` to be no less than the remaining length; a
  // smaller one would wrap round in the subtraction below.
  std::string text = line.substr(0, line.size() - 1);
  return text + std::string(size - text.size(), ' ');
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Builds a fixture folder from name and entry pairs and removes it with the object. An entry's
// variant type decides whether a file, a folder or a symbolic link is made.
struct Folder {
  fs::path path;
  explicit Folder(const std::vector<std::pair<std::string, Entry>>& entries) {
    std::string tmpl = (fs::temp_directory_path() / "quarn-logger-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
    for (const auto& [name, entry] : entries) {
      if (auto* text = std::get_if<std::string>(&entry)) {
        // Binary mode and the string's own length keep "\r\n", NUL and invalid UTF-8 bytes exactly
        // as the case gives them.
        std::ofstream(path / name, std::ios::binary) << *text;
      } else if (std::holds_alternative<Dir>(entry)) {
        fs::create_directory(path / name);
      } else {
        // The target is stored as given, relative to the folder, and need not exist; this is how
        // the table gets a dangling link.
        fs::create_symlink(std::get<Link>(entry).target, path / name);
      }
    }
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

class Logger : public testing::TestWithParam<Case> {};

}  // namespace

// Runs the whole path, from choosing a file in the folder to parsing its newest reading, once for
// each row of the table.
TEST_P(Logger, ReadsTheLatestReading) {
  const Case& c = GetParam();
  Folder folder(c.entries);
  auto reading = get_temperature(folder.path.string());
  if (!c.error.empty()) {
    ASSERT_FALSE(reading) << reading->datetime;
    // A text that ends in ": " is followed by a detail whose wording the test leaves open. The
    // prefix must match and something must follow it; other texts must match in full.
    if (c.error.ends_with(": ")) {
      EXPECT_TRUE(reading.error().starts_with(c.error)) << reading.error();
      EXPECT_GT(reading.error().size(), c.error.size());
    } else {
      EXPECT_EQ(reading.error(), c.error);
    }
    return;
  }
  // Stops the test here on failure, because the lines below dereference the reading.
  ASSERT_TRUE(reading) << reading.error();
  EXPECT_EQ(reading->datetime, c.datetime);
  EXPECT_DOUBLE_EQ(reading->temperature, c.temperature);
  EXPECT_DOUBLE_EQ(reading->humidity, c.humidity);
}

// File choice comes first: 10.csv beats 2.csv by number although text order says otherwise, and
// 4294967295 is the largest unsigned 32-bit value, so 4294967296.csv does not count. Among the
// content cases, 5000 lines of 33 bytes put 165,000 bytes after the reading, and read_block_size -
// 10 line feeds leave just the last 10 bytes of line_a in the final block. The 400 nines exceed
// the range of a double. The lambda makes each `what` part of a test name, so it must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, Logger,
    testing::Values(
        Case{"numeric_not_text_order",
             {{"1.csv", line_b}, {"2.csv", line_b}, {"10.csv", line_a}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"none_counts",
             {{"5.CSV", line_a},
              {"data.csv", line_a},
              {"1.2.csv", line_a},
              {"-3.csv", line_a},
              {"4294967296.csv", line_a},
              {"99999999999999999999.csv", line_a},
              {"12.csv.bak", line_a},
              {".csv", line_a},
              {"+.csv", line_a},
              {"7", line_a}},
             "",
             0,
             0,
             "No CSV files found in the directory"},
        Case{"empty_folder", {}, "", 0, 0, "No CSV files found in the directory"},
        Case{"largest_32_bit_number",
             {{"4294967295.csv", line_a}, {"4294967296.csv", line_b}, {"3.csv", line_b}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"folder_named_like_a_file",
             {{"9.csv", Dir{}}, {"8.csv", line_a}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"link_counts_by_its_target",
             {{"data", line_a}, {"3.csv", Link{"data"}}, {"9.csv", Link{"missing"}}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        // The entry that was chosen is the one read, however its number is spelt.
        Case{"zero_padded_name", {{"007.csv", line_a}, {"6.csv", line_b}}, "2024-05-01 10:00:00", 23.5, 61.2},
        Case{"plus_sign_name", {{"+7.csv", line_a}}, "2024-05-01 10:00:00", 23.5, 61.2},
        Case{"plain_spelling_wins",
             {{"007.csv", line_b}, {"7.csv", line_a}, {"+7.csv", line_b}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"decimal_part_kept",
             {{"1.csv", "2024-05-01 10:00:00,23,05\u2103,61,20%RH\n"}},
             "2024-05-01 10:00:00",
             23.05,
             61.2},
        Case{"last_line_wins",
             {{"1.csv", "date,temp,hum\n" + line_a + line_b}},
             "2024-05-01 10:05:00",
             24.0,
             60.0},
        Case{"negative_line_skipped",
             {{"1.csv", line_a + "2024-05-01 10:10:00,-2,5\u2103,61,2%RH\n"}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{
            "crlf_and_no_final_line_feed",
            {{"1.csv", "2024-05-01 10:00:00,23,5\u2103,61,2%RH\r\n\r\n2024-05-01 10:01:00,1,0\u2103,2,0%RH"}},
            "2024-05-01 10:01:00",
            1.0,
            2.0},
        Case{"degree_sign_and_c_is_no_reading",
             {{"1.csv", line_a + "2024-05-01 10:10:00,30,0\u00b0C,50,0%RH\n"}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"text_before_and_after",
             {{"1.csv",
               "\xef\xbb\xbf"
               "17;2024-05-01 10:00:00,23,5\u2103,61,2%RH;ok\n"}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"first_reading_of_a_line",
             {{"1.csv", "2024-05-01 10:00:00,23,5\u2103,61,2%RH 2024-05-01 11:00:00,9,9\u2103,9,9%RH\n"}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"broken_line_skipped",
             {{"1.csv", line_a + "2024-05-01 10:10:00,23,5\u2103,6\n"}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        Case{"empty_file", {{"1.csv", ""}}, "", 0, 0, "No valid data found in the CSV file"},
        Case{"headers_only",
             {{"1.csv", "Date,Temperature,Humidity\n\n"}},
             "",
             0,
             0,
             "No valid data found in the CSV file"},
        Case{"not_utf8_after_good_lines",
             {{"1.csv", line_a + line_b + "bad \xff byte\n"}},
             "",
             0,
             0,
             "Failed to read line: "},
        // Only the newest reading and the lines after it are read: older damage does not hide it.
        Case{"not_utf8_before_the_newest_reading",
             {{"1.csv", line_a + "bad \xff byte\n" + line_b}},
             "2024-05-01 10:05:00",
             24.0,
             60.0},
        Case{"unreadable_number_before_the_newest_reading",
             {{"1.csv", "2024-05-01 10:00:00,\u0662\u0663,5\u2103,61,2%RH\n" + line_b}},
             "2024-05-01 10:05:00",
             24.0,
             60.0},
        Case{"header_without_line_feed",
             {{"1.csv", "Date,Temperature,Humidity"}},
             "",
             0,
             0,
             "No valid data found in the CSV file"},
        // More lines without a reading than one block holds: the reader looks further back.
        Case{"reading_blocks_before_the_end",
             {{"1.csv", line_a + repeated("2024-05-01 10:06:00,sensor lost\r\n", 5000)}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        // The newest reading starts in the block before the last one and ends in it.
        Case{"reading_across_the_block_boundary",
             {{"1.csv", line_b + line_a + std::string(read_block_size - 10, '\n')}},
             "2024-05-01 10:00:00",
             23.5,
             61.2},
        // A line past the longest a reading may have holds none, whatever it starts with.
        Case{"line_too_long_for_a_reading",
             {{"1.csv", line_b + "2024-05-01 10:00:00,23,5\u2103,61,2%RH" +
                            std::string(3 * read_block_size, ' ') + "\n\n"}},
             "2024-05-01 10:05:00",
             24.0,
             60.0},
        // Arabic-Indic digits match the pattern but are no decimal number.
        Case{"unicode_digits_in_temperature",
             {{"1.csv", "2024-05-01 10:00:00,\u0662\u0663,5\u2103,61,2%RH\n"}},
             "",
             0,
             0,
             "Failed to parse temperature: "},
        Case{"unicode_digits_in_humidity",
             {{"1.csv", "2024-05-01 10:00:00,23,5\u2103,\u0666\u0661,2%RH\n"}},
             "",
             0,
             0,
             "Failed to parse humidity: "},
        Case{"huge_temperature",
             {{"1.csv", "2024-05-01 10:00:00," + std::string(400, '9') + ",5\u2103,61,2%RH\n"}},
             "",
             0,
             0,
             "Failed to parse temperature: "}),
    [](const auto& info) { return std::string(info.param.what); });

// A path that is absent and one that names a regular file must both fail as a directory that
// cannot be read, not as a folder without CSV files.
TEST(LoggerFolder, MissingOrNotAFolder) {
  auto missing = get_temperature("/nonexistent/quarn-logger");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().starts_with("Failed to read directory: ")) << missing.error();
  Folder folder({{"1.csv", line_a}});
  auto file = get_temperature((folder.path / "1.csv").string());
  ASSERT_FALSE(file);
  EXPECT_TRUE(file.error().starts_with("Failed to read directory: ")) << file.error();
}

TEST(LoggerFolder, UnreadableChosenFile) {
  Folder folder({{"5.csv", line_a}});
  // The file stays listed and is still chosen, so the failure comes from opening it. The folder
  // can be removed later all the same, since deleting an entry depends on the rights of the folder
  // and not of the file.
  fs::permissions(folder.path / "5.csv", fs::perms::none);
  // Permission bits do not stop root from reading, so the expected error would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  auto reading = get_temperature(folder.path.string());
  ASSERT_FALSE(reading);
  EXPECT_TRUE(reading.error().starts_with("Failed to open file: ")) << reading.error();
}

TEST(LoggerReply, HasExactlyItsThreeKeys) {
  Folder folder({{"1.csv", line_a}});
  auto reading = get_temperature(folder.path.string());
  ASSERT_TRUE(reading) << reading.error();
  // nlohmann::json keeps object keys sorted by default, which gives this fixed order whatever
  // order the fields are set in. Comparing the whole text also catches an added key.
  EXPECT_EQ(nlohmann::json(*reading).dump(),
            R"({"datetime":"2024-05-01 10:00:00","humidity":61.2,"temperature":23.5})");
}

// The answer does not depend on where the blocks read from the end fall: every split of lines,
// line ends and multi-byte characters across them.
TEST(LoggerFile, SameAnswerForEveryBlockSize) {
  struct C {
    const char* what;
    std::string text;
    std::string answer;  // a datetime, or an error text's beginning
  } cases[] = {
      {"crlf_lines", line_a + "2024-05-01 10:05:00,24,0\u2103,60,0%RH\r\n" + "x\r\n\r\n",
       "2024-05-01 10:05:00"},
      {"no_final_line_feed", line_a + "2024-05-01 10:07:00,1,5\u2103,2,5%RH", "2024-05-01 10:07:00"},
      {"carriage_return_last", line_a + "2024-05-01 10:07:00,1,5\u2103,2,5%RH\r", "2024-05-01 10:07:00"},
      {"bom_and_row_numbers",
       "\xef\xbb\xbf"
       "1;" +
           line_a + "2;" + line_b + "3;-\n",
       "2024-05-01 10:05:00"},
      {"non_reading_lines_after", line_a + repeated("\u00b0C \u2103 %RH,,\n", 40), "2024-05-01 10:00:00"},
      {"only_line_feeds", std::string(100, '\n'), "No valid data found in the CSV file"},
      {"empty", "", "No valid data found in the CSV file"},
      {"header_only", "Date,Temperature,Humidity\n", "No valid data found in the CSV file"},
      {"not_utf8_after", line_a + "\xe2\x84\n", "Failed to read line: "},
      {"unreadable_newest", line_a + "2024-05-01 10:00:00,\u0662,5\u2103,61,2%RH",
       "Failed to parse temperature: "},
      {"longest_line_reads", line_a + padded(line_b, longest_line) + "\n", "2024-05-01 10:05:00"},
      {"longest_line_reads_as_first", padded(line_b, longest_line), "2024-05-01 10:05:00"},
      {"one_byte_longer_holds_none", line_a + padded(line_b, longest_line + 1) + "\n", "2024-05-01 10:00:00"},
      {"nul_bytes_after", line_a + std::string(3 * longest_line + 7, '\0'), "2024-05-01 10:00:00"},
      {"nul_bytes_only", std::string(2 * longest_line, '\0'), "No valid data found in the CSV file"},
      // Not read, so not checked as text either.
      {"long_line_not_utf8_after", line_a + std::string(longest_line, 'x') + "\xe2\x84\n",
       "2024-05-01 10:00:00"},
  };
  // A block of one byte puts a boundary between every two bytes, so the three-byte sign is split
  // in each possible place. 16 is shorter than the 36 bytes of line_a and 47 is longer, so blocks
  // fall both within a line and across two. The last size is the reader's own.
  const size_t blocks[] = {1, 2, 3, 5, 16, 47, read_block_size};
  for (const auto& c : cases) {
    Folder folder({{"1.csv", c.text}});
    for (size_t block : blocks) {
      // Calls last_reading directly, because the block size can be passed here and no file has to
      // be chosen.
      auto reading = last_reading((folder.path / "1.csv").string(), block);
      // A datetime and an error text share one string, so a single prefix check serves both kinds
      // of row.
      const std::string got = reading ? reading->datetime : reading.error();
      EXPECT_TRUE(got.starts_with(c.answer)) << c.what << " in blocks of " << block << ": " << got;
    }
  }
}

// Checks one line without any file. The row with a NUL byte passes its length, 40, explicitly: 35
// bytes of reading, the NUL and four bytes of "tail". Without the length the string would end at
// the NUL and the tail would go untested.
TEST(LoggerLine, ReadingNoneOrFailure) {
  struct C {
    std::string line;
    std::string answer;  // a datetime, "" for none, or an error text's beginning
  } cases[] = {
      {"", ""},
      {"\r", ""},
      {"Date,Temperature,Humidity", ""},
      {"2024-05-01 10:00:00,23,5\u2103,61,2%RH\r", "2024-05-01 10:00:00"},
      {std::string("2024-05-01 10:00:00,23,5\u2103,61,2%RH\0tail", 40), "2024-05-01 10:00:00"},
      {"2024-05-01 10:00:00,23,5\u2103,61,2%RH \xff", "Failed to read line: "},
      {"2024-05-01 10:00:00,23,5\u2103,\u0666,2%RH", "Failed to parse humidity: "},
  };
  for (const auto& c : cases) {
    auto parsed = parse_line(c.line);
    // parse_line has three outcomes: an error, a success without a reading, and a success with
    // one. The outer result must be checked before the inner one is looked at; no reading becomes
    // "".
    const std::string got = !parsed ? parsed.error() : *parsed ? (*parsed)->datetime : "";
    // Every string starts with "", so the prefix check would accept any result for these rows;
    // they need an exact comparison.
    if (c.answer.empty())
      EXPECT_EQ(got, "") << c.line;
    else
      EXPECT_TRUE(got.starts_with(c.answer)) << c.line << ": " << got;
  }
  // The zero after the comma must count: "23,05" is 23.05 and not 23.5, while the trailing zero of
  // "61,20" changes nothing.
  auto reading = parse_line("2024-05-01 10:00:00,23,05\u2103,61,20%RH");
  ASSERT_TRUE(reading && *reading);
  EXPECT_DOUBLE_EQ((*reading)->temperature, 23.05);
  EXPECT_DOUBLE_EQ((*reading)->humidity, 61.2);
}

// Here the file is absent, where UnreadableChosenFile has one without read permission; both must
// give the same beginning of the error.
TEST(LoggerFile, MissingFile) {
  auto reading = last_reading("/nonexistent/quarn-logger/1.csv");
  ASSERT_FALSE(reading);
  EXPECT_TRUE(reading.error().starts_with("Failed to open file: ")) << reading.error();
}

namespace {
using Clock = std::chrono::steady_clock;

// Reading the file from the end in blocks of the reader's size, looking for a line feed: what
// any reader of its newest line must at least pay for a line that fills the whole file.
Clock::duration scan_from_the_end(const fs::path& file) {
  const auto started = Clock::now();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::vector<char> block(longest_line);
  // `end` is the offset where the part not yet read stops. Each turn moves it down by one block,
  // and the block at the start of the file may be shorter, so the loop ends at exactly 0.
  for (off_t end = static_cast<off_t>(fs::file_size(file)); end > 0;) {
    const off_t n = std::min<off_t>(end, static_cast<off_t>(block.size()));
    end -= n;
    // pread takes the offset itself, so no seek is needed to go backwards. A short or failed read
    // ends the scan.
    if (::pread(fd, block.data(), static_cast<size_t>(n), end) != n) break;
    // In the file of the test below, the last line feed is the one that ends line_a, at offset 35,
    // so the scan has to read all the NUL bytes before it stops.
    if (::memrchr(block.data(), '\n', static_cast<size_t>(n))) break;
  }
  ::close(fd);
  return Clock::now() - started;
}

long peak_resident_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB. It is the highest value since the process started and does not fall
  // when memory is freed, so a difference of two calls shows how far the peak was pushed up
  // between them.
  return usage.ru_maxrss;
}
}  // namespace

// A power cut can leave a logger file of NUL bytes: one line as long as the file. Its newest
// reading costs the reading of the file, and no more memory than one line's bound.
TEST(LoggerFile, GibibytesOfNulBytesAfterTheReading) {
  Folder folder({{"1.csv", line_a}});
  const fs::path file = folder.path / "1.csv";
  // Adds 2 * 2^30 = 2,147,483,648 bytes, which read as zeros. The ull suffix is needed because the
  // shifted value does not fit in a 32-bit int.
  fs::resize_file(file, line_a.size() + (2ull << 30));  // sparse: nothing is written to the disk
  const auto floor_before = scan_from_the_end(file);
  // Taken after the first scan, so that the scan's own buffer is already part of the peak and is
  // not charged to the reader.
  const long resident_before = peak_resident_kib();
  const auto started = Clock::now();
  auto reading = get_temperature(folder.path.string());
  const auto took = Clock::now() - started;
  // Read before the second scan below, which could raise the peak itself.
  const long grown_kib = peak_resident_kib() - resident_before;
  // The slower of a scan before and one after the reading is the measure, so a machine that
  // becomes busy midway loosens the limit too.
  const auto floor = std::max(floor_before, scan_from_the_end(file));

  ASSERT_TRUE(reading) << reading.error();
  EXPECT_EQ(reading->datetime, "2024-05-01 10:00:00");
  // 8 MiB is a small part of the 2 GiB line, so a reader that held the line in memory would fail
  // here.
  EXPECT_LT(grown_kib, 8 * 1024);
  // The limit grows with the machine's own speed: a scan of 0.5 s allows 3 * 0.5 + 2 = 3.5 s. The
  // fixed two seconds keep a very fast scan from turning small delays into failures.
  EXPECT_LT(took, 3 * floor + std::chrono::seconds(2))
      << std::chrono::duration<double>(took).count() << " s against a scan of "
      << std::chrono::duration<double>(floor).count() << " s";
}
