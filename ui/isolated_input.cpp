#include "isolated_input.h"

namespace quellar {

std::string IsolateQuotedInput(std::string_view message,
                               std::initializer_list<std::string_view> inputs) {
  constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";     // U+2068
  constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";  // U+2069
  for (std::string_view input : inputs) {
    std::string quoted;
    quoted.append("'").append(input).append("'");
    const std::size_t at = message.find(quoted);
    if (at == std::string_view::npos) continue;
    std::string isolated(message.substr(0, at + 1));
    isolated.append(kFirstStrongIsolate).append(input).append(kPopDirectionalIsolate);
    isolated.append(message.substr(at + 1 + input.size()));
    return isolated;
  }
  return std::string(message);
}

}  // namespace quellar
