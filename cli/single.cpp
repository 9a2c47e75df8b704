#include "single.h"

#include <unistd.h>

#include <string>

#include "cg_line.h"
#include "output.h"

namespace quellar::cli {

int RunSingle(std::string_view root, std::string_view tip, std::string_view sweep) {
  std::string text = "CG Normal (mm): ";
  std::string message;
  if (!AppendWingCG(root, tip, sweep, "\nCG Adiantado (mm): ", &text, &message)) {
    Complain(message);
    return 1;
  }
  text.push_back('\n');
  if (!WriteAll(STDOUT_FILENO, text)) {
    ComplainAboutErrno("cannot write to standard output");
    return 1;
  }
  return 0;
}

}  // namespace quellar::cli
