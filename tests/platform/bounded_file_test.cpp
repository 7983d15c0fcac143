// Bounded reading: caps that hold however the text arrives, and files that never end.
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Accepted text, or the refusal's message.
std::string Outcome(const TextLimits& limits, std::string_view text, size_t chunk_size) {
  try {
    BoundedText bounded(limits, "t", "dump");
    for (size_t at = 0; at < text.size(); at += chunk_size)
      bounded.Append(text.substr(at, chunk_size));
    return "accepted: " + std::move(bounded).Finish();
  } catch (const TextFileError& error) {
    return error.what();
  }
}

TEST(BoundedText, SameVerdictHoweverTheTextIsCutIntoChunks) {
  const TextLimits limits{32, 8, milliseconds(0)};
  struct Case {
    std::string text;
    const char* refusal;  // nullptr: accepted as it is
  };
  const Case cases[] = {
      {"12345678\n", nullptr},
      {"12345678\r\n1234\r\n", nullptr},  // a CR before the LF is the line's end, not its text
      {"12345678", nullptr},
      {"12345678\r", nullptr},
      {"\n\n\n", nullptr},
      {std::string("\0\xff\x7f\n\x01", 5), nullptr},
      {"123456789\n", "t:1: line longer than 8 bytes, not a dump"},
      {"1234567\r\r\n", nullptr},
      {"1234567\r\r\r\n", "t:1: line longer than 8 bytes, not a dump"},
      {"ab\r\n123456789", "t:2: line longer than 8 bytes, not a dump"},
      {"ab\n\n12345678\r9", "t:3: line longer than 8 bytes, not a dump"},
      {"1234567\n1234567\n1234567\n1234567\n", nullptr},  // exactly 32 bytes
      {"1234567\n1234567\n1234567\n1234567\n1", "t: larger than 32 bytes, not a dump"},
      // Whichever cap the bytes cross first decides.
      {"1234567\n1234567\n1234567\n1234567\n123456789", "t: larger than 32 bytes, not a dump"},
      {std::string(40, 'x'), "t:1: line longer than 8 bytes, not a dump"},
  };
  for (const Case& c : cases) {
    std::string expected = c.refusal ? c.refusal : "accepted: " + c.text;
    for (size_t chunk = 1; chunk <= c.text.size(); ++chunk) {
      EXPECT_EQ(Outcome(limits, c.text, chunk), expected)
          << ::testing::PrintToString(c.text) << " in chunks of " << chunk;
    }
  }
}

TEST(ByteCountText, UsesTheLargestWholeUnit) {
  EXPECT_EQ(ByteCountText(1024 * 1024), "1 MiB");
  EXPECT_EQ(ByteCountText(4096), "4 KiB");
  EXPECT_EQ(ByteCountText(4097), "4097 bytes");
  EXPECT_EQ(ByteCountText(0), "0 bytes");
}

class BoundedFile : public ::testing::Test {
 protected:
  BoundedFile() : folder_(fs::temp_directory_path() / ("bounded-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  ~BoundedFile() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Fifo(const std::string& name) const {
    std::string path = Path(name);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  // The refusal's message, or nothing when the file was read.
  static std::optional<std::string> Refusal(const std::string& path, const TextLimits& limits) {
    try {
      ReadBoundedTextFile(path, limits, "dump");
      return std::nullopt;
    } catch (const TextFileError& error) {
      return error.what();
    }
  }

  static constexpr TextLimits kLimits{256 * 1024, 4096, milliseconds(200)};

 private:
  fs::path folder_;
};

TEST_F(BoundedFile, EndlessAndHostileSourcesAreRefused) {
  std::string huge = Path("huge.txt");
  std::ofstream(huge) << std::string(kLimits.max_bytes + 1, '\n');
  std::string silent_fifo = Fifo("silent");
  int silent_writer = open(silent_fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(silent_writer, 0);
  ASSERT_EQ(write(silent_writer, "CPUID\n", 6), 6);

  struct Case {
    std::string path;
    std::string refusal;
  };
  const Case cases[] = {
      {huge, huge + ": larger than 256 KiB, not a dump"},
      {"/dev/zero", "/dev/zero:1: line longer than 4 KiB, not a dump"},
      {"/dev/urandom", ", not a dump"},
      // One writer that never closes, and one that never even opens.
      {silent_fifo, silent_fifo + ": no end of file within 200 ms, not a dump"},
      {Fifo("unopened"), Path("unopened") + ": no end of file within 200 ms, not a dump"},
      {Path("absent"), Path("absent") + ": cannot open the dump: No such file or directory"},
      {Path(""), Path("") + ": is a folder, not a dump"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> refusal = Refusal(c.path, kLimits);
    ASSERT_TRUE(refusal) << c.path;
    EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
  }
  close(silent_writer);
}

TEST_F(BoundedFile, StopsReadingAnEndlessStreamAtTheCap) {
  std::string fifo = Fifo("endless");
  size_t written = 0;
  std::thread writer([&] {
    // Blocked, SIGPIPE leaves the write to fail with EPIPE once the reader has gone.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    int fd = open(fifo.c_str(), O_WRONLY);
    const std::string line = "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n";
    while (write(fd, line.data(), line.size()) > 0) written += line.size();
    close(fd);
  });
  std::optional<std::string> refusal = Refusal(fifo, kLimits);
  writer.join();
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("larger than 256 KiB"), std::string::npos) << *refusal;
  // What the pipe buffered and one chunk aside, nothing was drawn past the cap.
  EXPECT_LT(written, kLimits.max_bytes + 2 * 64 * 1024);
}

TEST_F(BoundedFile, ReadsWhatAPipeDeliversBeforeItCloses) {
  std::string fifo = Fifo("dump");
  const std::string text = "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\r\nend";
  std::thread writer([&] {
    int fd = open(fifo.c_str(), O_WRONLY);
    for (char c : text) {
      EXPECT_EQ(write(fd, &c, 1), 1);
      if (c == '\n') std::this_thread::sleep_for(milliseconds(20));
    }
    close(fd);
  });
  // A deadline far off, so that a busy machine's scheduling cannot cut the delivery short.
  const TextLimits patient{kLimits.max_bytes, kLimits.max_line_bytes, milliseconds(10'000)};
  EXPECT_EQ(ReadBoundedTextFile(fifo, patient, "dump"), text);
  writer.join();
}

}  // namespace
