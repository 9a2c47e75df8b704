// quellar-cg --batch: one answer line for every input line, whatever the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/errors.h"
#include "run_program.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLAR_UNDER_ASAN 1
#endif
#endif

namespace quellar::testing {
namespace {

using namespace std::string_literals;

const std::string kFieldCount = "error\texpected three tab-separated fields: root, tip, sweep.\n";
const std::string kTooLong = "error\tline longer than 1 MiB (1048576 bytes).\n";
constexpr std::size_t kMaxLine = std::size_t{1} << 20;

ProgramRun RunBatch(std::string input) {
  ProgramOptions options;
  options.input = std::move(input);
  options.locale = {"LC_ALL=C"};
  return RunProgram(QUELLAR_CG_PATH, {"--batch"}, options);
}

// The answer to one input line, worked out in this process from the rules:
// at most 1 MiB before the "\n", one final "\r" dropped, split at tabs, the
// core's result or message.
std::string ExpectedAnswer(std::string line, bool* computed) {
  *computed = false;
  if (line.size() > kMaxLine) return kTooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  if (fields.size() != 3) return kFieldCount;
  try {
    const CgOutputs results = ComputeWingCG(fields[0], fields[1], fields[2], NumberFormat{});
    *computed = true;
    return results.normal_text + "\t" + results.forward_text + "\n";
  } catch (const Exception& error) {
    return "error\t" + WithFinalPeriod(error.Message()) + "\n";
  }
}

// Runs the batch over `input` and compares every answer line and the exit
// code with the expectation worked out here.
void ExpectBatchAnswers(const std::string& input) {
  std::string expected;
  bool all_computed = true;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    bool computed = false;
    expected += ExpectedAnswer(input.substr(start, end - start), &computed);
    all_computed &= computed;
    start = end + 1;
  }
  const ProgramRun run = RunBatch(input);
  ASSERT_EQ(run.signal, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_code, all_computed ? 0 : 1);
  // Compare line by line so that a failure shows where the streams part.
  std::size_t line = 0, at_out = 0, at_expected = 0;
  while (at_out < run.out.size() || at_expected < expected.size()) {
    const std::size_t out_end = std::min(run.out.find('\n', at_out), run.out.size());
    const std::size_t expected_end = std::min(expected.find('\n', at_expected), expected.size());
    ASSERT_EQ(run.out.substr(at_out, out_end - at_out),
              expected.substr(at_expected, expected_end - at_expected))
        << "answer line " << line;
    at_out = out_end + 1;
    at_expected = expected_end + 1;
    ++line;
  }
}

TEST(CgBatch, AnswersEveryLineInOrder) {
  const ProgramRun run = RunBatch(
      "300\t200\t500\n"
      "abc\t1\t1\n"
      "300\t150\t-100\r\n"  // CRLF
      "\n"                  // no fields
      "1\t2\n"
      "1\t2\t3\t4\n"
      "\t\t\n"  // three empty fields: the root is reported
      "0\t0\t1\n"
      "100\t-100\t1\n"
      " 250\t$FA\t0\r\r\n"    // only one final CR is dropped
      "-1\t-2147483647\t1");  // no final newline
  EXPECT_EQ(run.out,
            "296.666666666667\t267\n"
            "error\t'abc' is not a valid integer value.\n"
            "13.8888888888889\t12.5\n" +
                kFieldCount + kFieldCount + kFieldCount +
                "error\t'' is not a valid integer value.\n"
                "error\tInvalid floating point operation.\n"
                "error\tFloating point division by zero.\n"
                "error\t'0\r' is not a valid integer value.\n"
                "-357913940.5\t-393705334.55\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_code, 1);
}

TEST(CgBatch, TabsAreFoundWhereverTheyLie) {
  // Lines of 2 to 20 bytes, short ones and those past a 16-byte word, with
  // two or three tabs at every pair of places and digits around them.
  std::string input;
  for (std::size_t length = 2; length <= 20; ++length) {
    for (std::size_t first = 0; first < length; ++first) {
      for (std::size_t second = first + 1; second < length; ++second) {
        std::string line(length, '7');
        line[first] = '\t';
        line[second] = '\t';
        input += line + "\n";
        if (second + 1 < length) {
          line[length - 1] = '\t';
          input += line + "\n";
        }
      }
    }
  }
  ExpectBatchAnswers(input);
}

TEST(CgBatch, ExitsZeroWhenEveryLineComputes) {
  for (const std::string& input : {""s, "300\t200\t500\n"s, "1\t1\t1\r\n185\t190\t30"s}) {
    const ProgramRun run = RunBatch(input);
    EXPECT_EQ(run.exit_code, 0) << run.out;
  }
  EXPECT_EQ(RunBatch("").out, "");
}

TEST(CgBatch, AnswersEachLineBeforeTheNextArrives) {
  ProgramOptions options;
  options.locale = {"LC_ALL=C"};
  Conversation batch(QUELLAR_CG_PATH, {"--batch"}, options);
  batch.Send("300\t200\t500\n");
  EXPECT_EQ(batch.ReceiveLine(5000), "296.666666666667\t267");
  batch.Send("1\t2\n");
  EXPECT_EQ(batch.ReceiveLine(5000),
            "error\texpected three tab-separated fields: root, tip, sweep.");
  batch.Send("185\t190\t30");  // the end of input completes the last line
  EXPECT_EQ(batch.ReceiveLine(200), std::nullopt);
  EXPECT_EQ(batch.Finish(), 1);
  EXPECT_EQ(batch.ReceiveLine(0), "61.9444444444445\t55.75");
}

TEST(CgBatch, EchoesNulBytesAndInvalidUtf8AsTyped) {
  const ProgramRun run = RunBatch(
      "3\0"s
      "00\t1\t1\n\xff\xfe\xc3\t1\t1\n1\t\0\t1\n"s);
  EXPECT_EQ(run.out,
            "error\t'3\0"s
            "00' is not a valid integer value.\n"s
            "error\t'\xff\xfe\xc3' is not a valid integer value.\n"
            "error\t'\0' is not a valid integer value.\n"s);
  EXPECT_EQ(run.exit_code, 1);
}

TEST(CgBatch, LongFieldsKeepTheStreamInStep) {
  const std::string field(kMaxLine - 4, '7');
  const std::string input = "300\t200\t500\n" + field + "\t1\t1\n1\t" + field +
                            std::string(1000, '\t') + "\n250\t250\t0\n";
  ExpectBatchAnswers(input);
}

// A line of more than 1 MiB before its "\n" gets one answer naming the
// limit, and the next line is answered as usual.
TEST(CgBatch, LinesLongerThanTheLimitGetOneAnswer) {
  // Leading blanks are part of a valid value: a full-length line computes.
  auto line_of = [](std::size_t length) {
    return "300\t200\t" + std::string(length - 11, ' ') + "500";
  };
  struct Case {
    std::string input;
    std::string out;
  };
  const std::string next = "250\t250\t0\n";
  const Case cases[] = {
      {line_of(kMaxLine) + "\n" + next, "296.666666666667\t267\n62.5\t56.25\n"},
      {line_of(kMaxLine + 1) + "\n" + next, kTooLong + "62.5\t56.25\n"},
      // The CR counts: the limit is on the bytes before the "\n".
      {line_of(kMaxLine) + "\r\n" + next, kTooLong + "62.5\t56.25\n"},
      {line_of(kMaxLine - 1) + "\r\n" + next, "296.666666666667\t267\n62.5\t56.25\n"},
      // Long beyond the read buffer, with and without a final "\n".
      {std::string(5 * kMaxLine, '\t') + "\n" + next, kTooLong + "62.5\t56.25\n"},
      {next + std::string(3 * kMaxLine + 7, '9'), "62.5\t56.25\n" + kTooLong},
      {line_of(kMaxLine + 1) + "\n" + line_of(kMaxLine + 1), kTooLong + kTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.size());
    const ProgramRun run = RunBatch(c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_code, c.out.find("error") == std::string::npos ? 0 : 1);
  }
}

TEST(CgBatch, AnEndlessLineIsNotHeld) {
#if defined(__SANITIZE_ADDRESS__) || defined(QUELLAR_UNDER_ASAN)
  GTEST_SKIP() << "AddressSanitizer's shadow memory hides the program's own use";
#endif
  const ProgramRun run = RunBatch(std::string(std::size_t{64} << 20, '\0') + "\n1\t1\t1\n");
  EXPECT_EQ(run.out, kTooLong + "0.75\t0.675\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_LT(run.max_rss_kib, 16 * 1024);
}

TEST(CgBatch, AFailedReadIsReportedAfterTheAnswers) {
  ProgramOptions options;
  options.locale = {"LC_ALL=C"};
  options.stdin_path = "/";  // a directory: reading it fails
  const ProgramRun run = RunProgram(QUELLAR_CG_PATH, {"--batch"}, options);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quellar-cg: cannot read standard input: Is a directory.\n");
  EXPECT_EQ(run.exit_code, 1);
}

// When memory runs out, the answers so far go out and then one line says so.
TEST(CgBatch, RunningOutOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__) || defined(QUELLAR_UNDER_ASAN)
  GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#endif
  ProgramOptions options;
  options.locale = {"LC_ALL=C"};
  Conversation batch(QUELLAR_CG_PATH, {"--batch"}, options);
  batch.Send("300\t200\t500\n");
  ASSERT_EQ(batch.ReceiveLine(5000), "296.666666666667\t267");
  // Waiting for more input, with every buffer of a short line in place: a
  // long line then needs more address space than the limit leaves.
  ASSERT_TRUE(batch.LimitAddressSpace(256 * 1024));
  batch.Send("1\t1\t1\n" + std::string(kMaxLine, '7'));
  const int exit_code = batch.Finish();
  EXPECT_EQ(batch.ReceiveLine(0), "0.75\t0.675");
  EXPECT_EQ(batch.ReceiveLine(0), std::nullopt) << "the long line has no answer";
  EXPECT_EQ(batch.Errors(), "quellar-cg: out of memory.\n");
  EXPECT_EQ(exit_code, 1);
}

// Random bytes, biased towards the ones that matter (digits, signs, tabs,
// line ends), with stretches of plausible lines between them.
std::string RandomInput(std::uint64_t seed, std::size_t size) {
  std::mt19937_64 random(seed);
  static const std::string kLikely = "0123456789-+ $xXaF\t\t\t\n\n\r";
  std::string input;
  while (input.size() < size) {
    switch (random() % 4) {
      case 0:  // a plausible line
        input += std::to_string(static_cast<std::int32_t>(random() % 2000) - 500) + "\t" +
                 std::to_string(static_cast<std::int32_t>(random() % 2000) - 500) + "\t" +
                 std::to_string(static_cast<std::int32_t>(random())) + "\n";
        break;
      case 1:  // any byte, NUL and bytes above 127 included
        input.push_back(static_cast<char>(random() & 0xFF));
        break;
      default:
        input.push_back(kLikely[random() % kLikely.size()]);
    }
  }
  return input;
}

TEST(CgBatch, RandomBytesGetOneAnswerPerLine) {
  std::uint64_t seed = 20261215;
  if (const char* text = std::getenv("QUELLAR_TEST_SEED")) seed = std::strtoull(text, nullptr, 10);
  std::cout << "random input seed " << seed << " (set QUELLAR_TEST_SEED to repeat)\n";
  RecordProperty("seed", std::to_string(seed));
  ExpectBatchAnswers(RandomInput(seed, std::size_t{3} << 20));  // several read blocks
}

TEST(CgBatch, MemoryStaysFlatOverALongInput) {
#if defined(__SANITIZE_ADDRESS__) || defined(QUELLAR_UNDER_ASAN)
  GTEST_SKIP() << "AddressSanitizer's shadow memory hides the program's own use";
#endif
  std::string input;
  for (int i = 0; input.size() < (std::size_t{24} << 20); ++i) {
    input += std::to_string(100 + i % 300) + "\t" + std::to_string(50 + i % 200) + "\t" +
             std::to_string(i % 700 - 200) + "\n";
  }
  const ProgramRun run = RunBatch(input);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'),
            std::count(input.begin(), input.end(), '\n'));
  EXPECT_LT(run.max_rss_kib, 16 * 1024) << "for " << (input.size() >> 20) << " MiB of input";
}

}  // namespace
}  // namespace quellar::testing
