// The user's text inside a message, kept from reordering the message: a
// pasted direction mark (say U+202E, right-to-left override) must only
// affect the text it came with.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quellar {

// `message` (UTF-8) with the first place where it quotes one of `inputs`
// in single quotes ('<input>') changed to '<FSI><input><PDI>': the input
// wrapped in U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE, which a bidirectional text layout treats as one neutral unit.
// Inputs are tried in the order given. Every other byte of the message
// stays as it is; a message that quotes none of them is returned unchanged.
std::string IsolateQuotedInput(std::string_view message,
                               std::initializer_list<std::string_view> inputs);

}  // namespace quellar
