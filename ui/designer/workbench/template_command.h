// `quellar --export-template [OPTIONS] FILE.quellar OUT.pdf`: the template written
// without any window, for scripts. It needs no display.
#pragma once

namespace quellar::designer {

// Whether the command line asks for the template export: its first argument
// is "--export-template" (whatever follows).
bool IsTemplateCommand(int argc, char** argv);

// Reads the design, writes its template as a PDF on the paper of the
// locale's LC_PAPER (DefaultPaperSize), numbers with the separator of the
// locale that LC_ALL, LC_NUMERIC or LANG names, and returns 0. Before the
// two files, options for the rib pages: --rib-pivot leading, trailing or a
// chord fraction (the twist's pivot; default trailing) and --spar-slot
// POSITION:WIDTH:DEPTH (chord fraction, mm, mm; none by default), numbers
// with either separator. A usage error (an unknown option, a value that
// does not read, not two files) writes one line on standard error and
// returns 2; any other fault (a file that cannot be read, an invalid
// design, ribs the core refuses, a PDF that cannot be written) one line
// and 1. Starts the Qt application itself on the offscreen platform, so
// call it before any other application object exists.
int RunTemplateCommand(int argc, char** argv);

}  // namespace quellar::designer
