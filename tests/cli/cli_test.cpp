// quellar-cg with values on the command line: results, errors, usage, locale.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace quellar::testing {
namespace {

ProgramRun RunCg(const std::vector<std::string>& args, ProgramOptions options = {}) {
  if (options.locale.empty()) options.locale = {"LC_ALL=C"};
  return RunProgram(QUELLAR_CG_PATH, args, options);
}

struct SingleCase {
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int exit_code;
};

TEST(CgCommand, ComputesOrReportsTheFirstError) {
  const std::string kNotInteger = "quellar-cg: '%' is not a valid integer value.\n";
  auto not_integer = [&](const std::string& text) {
    std::string message = kNotInteger;
    return message.replace(message.find('%'), 1, text);
  };
  const std::vector<SingleCase> cases = {
      {{"300", "200", "500"}, "CG Normal (mm): 296.666666666667\nCG Adiantado (mm): 267\n", "", 0},
      // Negative values are values, not options.
      {{"300", "150", "-100"},
       "CG Normal (mm): 13.8888888888889\nCG Adiantado (mm): 12.5\n",
       "",
       0},
      {{"300", "150", "-400"},
       "CG Normal (mm): -119.444444444444\nCG Adiantado (mm): -131.388888888889\n",
       "",
       0},
      {{"$FA", "0xFA", "-0"}, "CG Normal (mm): 62.5\nCG Adiantado (mm): 56.25\n", "", 0},
      {{"-1073741823", "1073741824", "2147483647"},
       "CG Normal (mm): 9.60767920684663E17\nCG Adiantado (mm): 8.64691128616197E17\n",
       "",
       0},
      // The first invalid text is the one reported, exactly as typed.
      {{"abc", "1", "xyz"}, "", not_integer("abc"), 1},
      {{"12", "1,5", "x"}, "", not_integer("1,5"), 1},
      {{"1", "2", " 250 "}, "", not_integer(" 250 "), 1},
      {{"", "1", "1"}, "", not_integer(""), 1},
      {{"1", "2", "2147483648"}, "", not_integer("2147483648"), 1},
      // Option-like texts in value positions are values too.
      {{"--", "1", "2"}, "", not_integer("--"), 1},
      {{"1", "--help", "2"}, "", not_integer("--help"), 1},
      {{"0", "0", "1"}, "", "quellar-cg: Invalid floating point operation.\n", 1},
      {{"100", "-100", "1"}, "", "quellar-cg: Floating point division by zero.\n", 1},
  };
  for (const SingleCase& c : cases) {
    const ProgramRun run = RunCg(c.args);
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exit_code, c.exit_code);
  }
}

TEST(CgCommand, UsageErrorsPrintTheUsageAndExit2) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"300"},
      {"300", "200"},
      {"1", "2", "3", "4"},
      {"--batch", "x"},
      {"--help", "x"},
      {"--version", "--help"},
      {"-h"},
      {"--"},
      {""},
      {"--export-avl"},
      {"--export-avl", "a.quellar"},
      {"--export-xflr5", "a.quellar", "b.xml", "c"},
      {"--export-xflr5", "a.quellar", "b.xml", "--json"},
      {"--export-dxf", "a.quellar"},
      {"--export-dxf", "a.quellar", "b.dxf", "c"},
  };
  for (const auto& args : cases) {
    const ProgramRun run = RunCg(args);
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("Uso: quellar-cg RAIZ PONTA ENFLECHAMENTO\n")) << run.err;
  }
}

TEST(CgCommand, HelpAndVersion) {
  const ProgramRun help = RunCg({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Uso: quellar-cg RAIZ PONTA ENFLECHAMENTO\n"));
  EXPECT_NE(help.out.find("--batch"), std::string::npos);
  EXPECT_NE(help.out.find("Código de saída"), std::string::npos);

  const ProgramRun version = RunCg({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "quellar-cg " QUELLAR_VERSION "\n");
}

TEST(CgCommand, SeparatorFollowsTheLocaleTheEnvironmentNames) {
  locale_t probe = newlocale(LC_NUMERIC_MASK, "pt_BR.UTF-8", nullptr);
  ASSERT_NE(probe, nullptr) << "the pt_BR.UTF-8 locale is missing; ./scripts/test generates it";
  freelocale(probe);

  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"LC_ALL=pt_BR.UTF-8"}, "296,666666666667"},
      {{"LC_ALL=C"}, "296.666666666667"},
      {{"LANG=pt_BR.UTF-8"}, "296,666666666667"},
      {{"LANG=pt_BR.UTF-8", "LC_ALL=C"}, "296.666666666667"},
      {{"LANG=C", "LC_NUMERIC=pt_BR.UTF-8"}, "296,666666666667"},
      {{"LC_ALL=xx_NOWHERE.UTF-8"}, "296.666666666667"},
      {{"QUELLAR_TEST=1"}, "296.666666666667"},  // no locale variable at all
  };
  for (const auto& [environment, normal] : cases) {
    SCOPED_TRACE(::testing::PrintToString(environment));
    ProgramOptions options;
    options.locale = environment;
    const ProgramRun single = RunCg({"300", "200", "500"}, options);
    EXPECT_EQ(single.out, "CG Normal (mm): " + normal + "\nCG Adiantado (mm): 267\n");
    options.input = "300\t200\t500\n";
    const ProgramRun batch = RunCg({"--batch"}, options);
    EXPECT_EQ(batch.out, normal + "\t267\n");
  }
}

TEST(CgCommand, AFailedWriteIsAnError) {
  for (const auto& args :
       {std::vector<std::string>{"300", "200", "500"}, std::vector<std::string>{"--batch"},
        std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"}}) {
    SCOPED_TRACE(args[0]);
    ProgramOptions options;
    options.stdout_path = "/dev/full";
    options.input = "300\t200\t500\n";
    const ProgramRun run = RunCg(args, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "quellar-cg: cannot write to standard output: No space left on device.\n");
  }
}

}  // namespace
}  // namespace quellar::testing
