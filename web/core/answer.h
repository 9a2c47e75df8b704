// The module's answers: one JSON object text with "ok", a failure's
// Portuguese sentence in "error", and whatever a function throws (only
// std::bad_alloc or a JSON library fault can) turned into a failure.
#pragma once

#include <exception>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

namespace quellar::web {

using Json = nlohmann::json;

// The text of a JSON value; invalid UTF-8 in a string (a design's name
// cannot hold any, but a calculator input can) becomes U+FFFD.
inline std::string Text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline std::string Failure(const std::string& message, Json extra = Json::object()) {
  extra["ok"] = false;
  extra["error"] = message;
  return Text(extra);
}

// Runs `body`, which returns the result object text.
template <typename Body>
std::string Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Failure("memória insuficiente");
  } catch (const std::exception& error) {
    return Failure(error.what());
  }
}

}  // namespace quellar::web
