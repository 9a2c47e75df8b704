// The application title, derived from the executable's file name.
#pragma once

#include <QString>
#include <string_view>

namespace quellar::ui {

// The title for the executable at `path` (UTF-8 bytes; an invalid sequence
// reads as U+FFFD): the part after the last "/", cut at its first ".", with
// every character but the first lower-cased by the Unicode rules; the first
// keeps its case. At most 255 characters (UTF-16 code units, never half of
// a surrogate pair). A name that starts with "." gives the empty title.
QString TitleFromExecutablePath(std::string_view path);

// The full path of the running executable as the kernel reports it, or
// `fallback` (typically argv[0]) when that cannot be read.
std::string RunningExecutablePath(const char* fallback);

}  // namespace quellar::ui
