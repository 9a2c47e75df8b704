// quellar-cg: the wing CG from the command line, on the desktop program's core.
#include <unistd.h>

#include <exception>

#include "arguments.h"
#include "batch.h"
#include "design.h"
#include "output.h"
#include "quellar/number_format.h"
#include "single.h"

int main(int argc, char** argv) {
  using namespace quellar::cli;
  quellar::RefreshNumberFormat();
  try {
    const Command command = ParseCommand(argc, argv);
    switch (command.mode) {
      case Mode::kSingle:
        return RunSingle(command.root, command.tip, command.sweep);
      case Mode::kBatch:
        return RunBatch(STDIN_FILENO, STDOUT_FILENO);
      case Mode::kDesign:
        return RunDesign(command.design, command.json,
                         quellar::NumberFormat{quellar::LocaleDecimalSeparator()});
      case Mode::kHelp:
        return WriteAll(STDOUT_FILENO, kHelp) ? 0 : 1;
      case Mode::kVersion:
        return WriteAll(STDOUT_FILENO, "quellar-cg " QUELLAR_VERSION "\n") ? 0 : 1;
      case Mode::kUsageError:
        WriteAll(STDERR_FILENO, kUsage);
        WriteAll(STDERR_FILENO, "Try 'quellar-cg --help' for more.\n");
        return 2;
    }
  } catch (const std::exception& error) {
    Complain(error.what());
  }
  return 1;
}
