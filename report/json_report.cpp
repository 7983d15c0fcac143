// Writing the report as JSON.
#include "report/json_report.h"

#include <cmath>
#include <cstdio>

#include "facts/machine_facts.h"

// Any finite double's shortest form fits PointDecimalText's buffer, so it always gives digits.
std::string JsonNumber(double value) {
  return std::isfinite(value) ? PointDecimalText(value) : std::string("null");
}

std::string JsonObject(const std::vector<std::pair<std::string_view, std::string>>& members) {
  std::string object = "{";
  for (const auto& [name, value] : members) {
    if (object.size() > 1) object += ", ";
    object += JsonString(name) + ": " + value;
  }
  return object + "}";
}

std::string JsonRows(const std::vector<std::string>& rows, const std::string& indent) {
  if (rows.empty()) return "[]";
  std::string array = "[";
  for (size_t i = 0; i < rows.size(); ++i) {
    array += (i > 0 ? ",\n" : "\n") + indent + "  " + rows[i];
  }
  return array + "\n" + indent + "]";
}

namespace {

// One quoted string written where it ends up: the report is some fifty thousand bytes in
// thousands of pieces, and a piece built on its own and copied in costs an allocation each time.
// Latin-1 bytes from 80h go out as the two bytes of their UTF-8, the bytes of text that is
// already UTF-8 as they are.
enum class Source { kUtf8, kLatin1 };

void AppendLatin1(std::string& utf8, unsigned char byte) {
  if (byte < 0x80) {
    utf8 += static_cast<char>(byte);
  } else {
    utf8 += static_cast<char>(0xC0 | (byte >> 6));
    utf8 += static_cast<char>(0x80 | (byte & 0x3F));
  }
}

void AppendJsonString(std::string& out, std::string_view text, Source source) {
  out += '"';
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      out += escape;
    } else if (source == Source::kLatin1) {
      AppendLatin1(out, byte);
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) AppendLatin1(utf8, static_cast<unsigned char>(c));
  return utf8;
}

std::string JsonString(std::string_view utf8) {
  std::string quoted;
  quoted.reserve(utf8.size() + 2);
  AppendJsonString(quoted, utf8, Source::kUtf8);
  return quoted;
}

std::string ColorText(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

namespace {

void AppendControlObject(std::string& out, const ControlFacts& control) {
  out += "{\"kind\": ";
  AppendJsonString(out, KindName(control.kind), Source::kUtf8);
  if (control.kind == ControlKind::Memo) {
    out += ", \"lines\": [";
    for (size_t i = 0; i < control.lines.size(); ++i) {
      if (i > 0) out += ", ";
      AppendJsonString(out, control.lines[i], Source::kLatin1);
    }
    out += "]";
  } else if (control.kind != ControlKind::Image && control.kind != ControlKind::Shape) {
    out += ", \"caption\": ";
    AppendJsonString(out, control.caption, Source::kLatin1);
  }
  out += ", \"enabled\": ";
  out += JsonBool(control.enabled);
  out += ", \"visible\": ";
  out += JsonBool(control.visible);
  out += ", \"fontColor\": \"";
  out += ColorText(control.font_rgb);  // short enough to need no allocation
  out += "\"}";
}

// Room for the whole document at once, so that it never moves while it grows.
size_t ReportSizeBound(const std::vector<ControlFacts>& controls, size_t facts_size) {
  // The fixed text of a control's line: its name's quotes, the members' names, the longest
  // kind, both flags false and a colour.
  constexpr size_t kControlFrame = 128;
  // A Latin-1 byte is at most six bytes of JSON (\u00XX), but captions are almost all ASCII:
  // twice the length covers every byte from 80h, and a rare escape only grows the string once.
  size_t size = 64 + facts_size;
  for (const ControlFacts& control : controls) {
    size += kControlFrame + control.name.size() + 2 * control.caption.size();
    for (const std::string& line : control.lines) size += 4 + 2 * line.size();
  }
  return size;
}

}  // namespace

std::string JsonReport(int build, const std::vector<ControlFacts>& controls,
                       const std::string& facts_member) {
  std::string json;
  json.reserve(ReportSizeBound(controls, facts_member.size()));
  json += "{\n  \"build\": ";
  json += std::to_string(build);
  json += ",\n  \"controls\": {";
  for (size_t i = 0; i < controls.size(); ++i) {
    json += i > 0 ? ",\n    " : "\n    ";
    AppendJsonString(json, controls[i].name, Source::kUtf8);
    json += ": ";
    AppendControlObject(json, controls[i]);
  }
  json += controls.empty() ? "}" : "\n  }";
  if (!facts_member.empty()) {
    json += ",\n";
    json += facts_member;
  }
  json += "\n}\n";
  return json;
}
