// Reading halvane-report's output in tests: a label's caption in the JSON, and the parts that
// belong to the machine running the test rather than to the processor, masked.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Where a label's caption starts in the JSON's controls (after its opening quote), or npos.
inline size_t CaptionStart(const std::string& json, const std::string& control) {
  const std::string head = "\n    \"" + control + "\": {\"kind\": \"label\", \"caption\": \"";
  const size_t at = json.find(head);
  return at == std::string::npos ? at : at + head.size();
}

inline std::string Caption(const std::string& json, const std::string& control) {
  const size_t start = CaptionStart(json, control);
  if (start == std::string::npos) return "(missing)";
  return json.substr(start, json.find('"', start) - start);
}

// The date, the memory figures and the system's name: each caption becomes "(machine)".
inline std::string MaskMachineCaptions(std::string json) {
  for (const char* control : {"Label185", "Label188", "Label189", "Label192"}) {
    const size_t start = CaptionStart(json, control);
    if (start == std::string::npos) continue;
    json.replace(start - 1, json.find('"', start) - start + 2, "\"(machine)\"");
  }
  return json;
}

// The text without what follows each marker up to the end of its line or a comma.
inline std::string WithoutChanging(std::string text, const std::vector<std::string>& markers) {
  for (const std::string& marker : markers) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
      text.erase(at, text.find_first_of(",\n", at + marker.size()) - at);
    }
  }
  return text;
}
