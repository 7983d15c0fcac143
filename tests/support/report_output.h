// Reading halvane-report's output in tests: a file whole, and a label's caption in the JSON.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Where a label's caption starts in the JSON's controls (after its opening quote), or npos.
inline size_t CaptionStart(const std::string& json, std::string_view control) {
  const std::string head = "\n    \"" + std::string(control) + "\": {\"kind\": \"label\", \"caption\": \"";
  const size_t at = json.find(head);
  return at == std::string::npos ? at : at + head.size();
}

inline std::string Caption(const std::string& json, std::string_view control) {
  const size_t start = CaptionStart(json, control);
  if (start == std::string::npos) return "(missing)";
  return json.substr(start, json.find('"', start) - start);
}
