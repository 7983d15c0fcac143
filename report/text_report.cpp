// Writing the report as text.
#include "report/text_report.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "report/json_report.h"

// How rows are formed. A value and the caption its layout row names beside it make one row
// "caption  value unit", the unit being the label its row names after it; a caption above a
// field or at the head of a grid's column reads on its own. Every other control that shows text
// makes a row of its own, and a memo's further lines follow on rows of their own, indented under
// its first. Rows follow the creation order of their first control; hidden controls, and
// controls inside a hidden one, are left out; a row whose first control is disabled ends in
// " (disabled)". Controls that pair with nothing and stand on one line make one row (a grid's
// header or value row, the flag columns), each disabled one marked on its own.

namespace {

// Controls of one parent whose tops lie less than this apart stand on one line: today's flag
// columns step down by 14 pixels with a gap of 6 between two registers, so rows across them
// are a few pixels apart.
constexpr int kSameLine = 8;

bool Readable(const ControlFacts& control) {
  return control.shown && control.kind != ControlKind::Page;
}

bool OnOneLine(const ControlFacts& a, const ControlFacts& b) {
  return a.parent == b.parent && std::abs(a.top - b.top) < kSameLine;
}

bool HasText(const ControlFacts& control) {
  return control.kind == ControlKind::Memo ? !control.lines.empty() : !control.caption.empty();
}

// One page's controls by name, and which value each caption names beside it.
class Relation {
 public:
  explicit Relation(const std::vector<ControlFacts>& controls) : controls_(controls) {
    for (size_t i = 0; i < controls.size(); ++i) {
      by_name_.emplace(controls[i].name, i);
      const ValueCaption& named = controls[i].named_by;
      if (!named.label.empty() && named.place == CaptionPlace::kBeside) {
        value_beside_.emplace(named.label, i);
      }
    }
  }

  // The value `caption` names beside it, while it is shown and not yet read.
  std::optional<size_t> ValueOf(size_t caption, const std::vector<bool>& taken) const {
    return Unread(value_beside_, controls_[caption].name, taken);
  }
  // The label that gives `value`'s unit, while it is shown and not yet read.
  std::optional<size_t> UnitOf(size_t value, const std::vector<bool>& taken) const {
    return Unread(by_name_, controls_[value].named_by.unit, taken);
  }

 private:
  std::optional<size_t> Unread(const std::unordered_map<std::string_view, size_t>& index,
                               std::string_view name, const std::vector<bool>& taken) const {
    auto it = name.empty() ? index.end() : index.find(name);
    if (it == index.end() || taken[it->second] || !Readable(controls_[it->second])) {
      return std::nullopt;
    }
    return it->second;
  }

  const std::vector<ControlFacts>& controls_;
  std::unordered_map<std::string_view, size_t> by_name_;
  std::unordered_map<std::string_view, size_t> value_beside_;
};

// The controls of `from`'s line that pair with nothing, left to right: a
// grid's header or value row reads as one row, as it does in the window.
std::vector<size_t> LoneLine(const std::vector<ControlFacts>& controls, const Relation& relation,
                             size_t from, const std::vector<bool>& taken) {
  std::vector<size_t> line;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlFacts& c = controls[i];
    if ((i != from && taken[i]) || !Readable(c) || c.kind == ControlKind::Memo || !HasText(c) ||
        !OnOneLine(c, controls[from]) || relation.ValueOf(i, taken)) {
      continue;
    }
    line.push_back(i);
  }
  std::stable_sort(line.begin(), line.end(),
                   [&](size_t a, size_t b) { return controls[a].left < controls[b].left; });
  return line;
}

std::vector<std::string> TextOf(const ControlFacts& control) {
  if (control.kind == ControlKind::Memo) return {control.lines.begin(), control.lines.end()};
  return {std::string(control.caption)};
}

}  // namespace

std::vector<std::string> TextRows(const std::vector<ControlFacts>& controls) {
  const Relation relation(controls);
  std::vector<bool> taken(controls.size(), false);
  std::vector<std::string> rows;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlFacts& first = controls[i];
    if (taken[i] || !Readable(first)) continue;
    taken[i] = true;
    std::string lead;
    std::vector<std::string> text = TextOf(first);
    if (std::optional<size_t> value = relation.ValueOf(i, taken)) {
      taken[*value] = true;
      lead = std::string(first.caption) + "  ";
      text = TextOf(controls[*value]);
      if (std::optional<size_t> unit = relation.UnitOf(*value, taken)) {
        taken[*unit] = true;
        if (text.empty()) text.emplace_back();
        if (!text.back().empty()) text.back() += ' ';
        text.back() += controls[*unit].caption;
      }
    } else if (!HasText(first)) {
      continue;
    }
    if (lead.empty() && first.kind != ControlKind::Memo) {
      if (auto line = LoneLine(controls, relation, i, taken); line.size() > 1) {
        std::string joined;
        for (size_t member : line) {
          taken[member] = true;
          const ControlFacts& c = controls[member];
          if (!joined.empty()) joined += "  ";
          joined += c.caption;
          if (!c.enabled) joined += " (disabled)";
        }
        rows.push_back(joined);
        continue;
      }
    }
    std::vector<std::string> group;
    if (text.empty() || (text.size() == 1 && text[0].empty())) {
      group.emplace_back(first.caption);
    } else {
      for (size_t line = 0; line < text.size(); ++line) {
        group.push_back((line == 0 ? lead : std::string(lead.size(), ' ')) + text[line]);
      }
    }
    if (!first.enabled) group.front() += " (disabled)";
    rows.insert(rows.end(), group.begin(), group.end());
  }
  return rows;
}

std::string TextReport(const std::vector<ControlFacts>& controls) {
  std::string report;
  std::vector<ControlFacts> outside;
  for (size_t p = 0; p < controls.size(); ++p) {
    if (controls[p].kind != ControlKind::Page) {
      if (controls[p].page < 0) outside.push_back(controls[p]);
      continue;
    }
    std::vector<ControlFacts> members;
    for (const ControlFacts& control : controls) {
      if (control.page == static_cast<int>(p)) members.push_back(control);
    }
    if (!report.empty()) report += '\n';
    report += Latin1ToUtf8(controls[p].caption) + '\n';
    for (const std::string& row : TextRows(members)) report += "  " + Latin1ToUtf8(row) + '\n';
  }
  std::vector<std::string> rows = TextRows(outside);
  if (!report.empty() && !rows.empty()) report += '\n';
  for (const std::string& row : rows) report += Latin1ToUtf8(row) + '\n';
  return report;
}
