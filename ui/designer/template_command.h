// `quellar --export-template FILE.quellar OUT.pdf`: the template written
// without any window, for scripts. It needs no display.
#pragma once

namespace quellar::designer {

// Whether the command line asks for the template export: its first argument
// is "--export-template" (whatever follows).
bool IsTemplateCommand(int argc, char** argv);

// Reads the design, writes its template as a PDF on the paper of the
// locale's LC_PAPER (DefaultPaperSize), numbers with the separator of the
// locale that LC_ALL, LC_NUMERIC or LANG names, and returns 0; on any fault (a usage
// error, a file that cannot be read, an invalid design, a PDF that cannot be
// written) writes one line on standard error and returns 1. Starts the Qt
// application itself on the offscreen platform, so call it before any other
// application object exists.
int RunTemplateCommand(int argc, char** argv);

}  // namespace quellar::designer
