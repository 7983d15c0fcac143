// Writing and reading the controls of a window's state.
#include "form/form_state.h"

#include <stdexcept>

#include "form/caption_widths.h"

namespace {

std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

// A text control keeps a no-break space as a plain one and breaks lines at CR, LF and CR LF.
std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  lines.emplace_back();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c == '\xA0' ? ' ' : c;
    }
  }
  return lines;
}

bool HasCaption(ControlKind kind) {
  return kind != ControlKind::Memo && kind != ControlKind::Image && kind != ControlKind::Shape;
}

template <typename T>
void Change(ControlState& control, T ControlState::*field, T value) {
  if (control.*field == value) return;
  control.*field = std::move(value);
  control.changed = true;
}

}  // namespace

void FormState::AddPage(std::string_view name, std::string_view caption) {
  ControlState page;
  page.name = std::string(name);
  page.kind = ControlKind::Page;
  page.caption = UpToNul(caption);
  index_.emplace(page.name, controls_.size());
  controls_.push_back(std::move(page));
}

void FormState::AddRows(std::string_view parent, std::span<const LayoutRow> rows) {
  const int base = parent.empty() ? -1 : static_cast<int>(index_.at(std::string(parent)));
  for (const LayoutRow& row : rows) {
    ControlState control;
    control.name = std::string(row.name);
    control.kind = row.kind;
    control.parent = row.parent.empty() ? base : static_cast<int>(index_.at(std::string(row.parent)));
    control.x = row.x;
    control.y = row.y;
    control.auto_width = row.w == kAutoSize;
    control.w = control.auto_width ? CaptionWidth(row.caption, row.look) : row.w;
    control.h = row.h == kAutoSize ? UsualHeight(row.kind) : row.h;
    control.look = row.look;
    if (row.kind == ControlKind::Memo) {
      control.lines = TextLines(UpToNul(row.caption));
    } else if (HasCaption(row.kind)) {
      control.caption = UpToNul(row.caption);
    }
    control.enabled = (row.look & look::kDisabled) == 0;
    control.visible = (row.look & look::kHidden) == 0;
    control.named_by = {std::string(row.named_by.label), row.named_by.place,
                        std::string(row.named_by.unit), std::string(row.named_by.row)};
    if (!index_.emplace(control.name, controls_.size()).second) {
      throw std::logic_error("two controls named " + control.name);
    }
    controls_.push_back(std::move(control));
  }
}

void FormState::Adopt(const FormState& other) {
  if (other.controls_.size() != controls_.size()) {
    throw std::logic_error("adopting a state of another layout");
  }
  for (size_t i = 0; i < controls_.size(); ++i) {
    ControlState& mine = controls_[i];
    const ControlState& theirs = other.controls_[i];
    if (mine.name != theirs.name) throw std::logic_error("adopting a state of another layout");
    Change(mine, &ControlState::caption, theirs.caption);
    Change(mine, &ControlState::lines, theirs.lines);
    Change(mine, &ControlState::enabled, theirs.enabled);
    Change(mine, &ControlState::visible, theirs.visible);
    Change(mine, &ControlState::font_rgb, theirs.font_rgb);
    Change(mine, &ControlState::supported, theirs.supported);
    Change(mine, &ControlState::hint, theirs.hint);
    Change(mine, &ControlState::x, theirs.x);
    Change(mine, &ControlState::y, theirs.y);
    Change(mine, &ControlState::w, theirs.w);
    Change(mine, &ControlState::h, theirs.h);
  }
  BuildNumber = other.BuildNumber;
}

ControlState& FormState::At(std::string_view name) {
  return const_cast<ControlState&>(static_cast<const FormState&>(*this).At(name));
}

const ControlState& FormState::At(std::string_view name) const {
  auto found = index_.find(std::string(name));
  if (found == index_.end()) throw std::logic_error("no control named " + std::string(name));
  return controls_[found->second];
}

void SetCaption(FormState& form, std::string_view name, const std::string& latin1) {
  ControlState& control = form.At(name);
  if (!HasCaption(control.kind)) {
    throw std::logic_error("control " + std::string(name) + " has no caption");
  }
  Change(control, &ControlState::caption, UpToNul(latin1));
}

std::string Caption(const FormState& form, std::string_view name) {
  return form.At(name).caption;
}

void SetMemoText(FormState& form, std::string_view name, const std::string& latin1) {
  ControlState& control = form.At(name);
  if (control.kind != ControlKind::Memo) throw std::logic_error(std::string(name) + " is not a memo");
  Change(control, &ControlState::lines, TextLines(latin1));
}

void SetMemoLines(FormState& form, std::string_view name, const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += UpToNul(lines[i]);
  }
  SetMemoText(form, name, text);
}

std::vector<std::string> MemoLines(const FormState& form, std::string_view name) {
  const ControlState& control = form.At(name);
  if (control.kind != ControlKind::Memo) throw std::logic_error(std::string(name) + " is not a memo");
  return control.lines;
}

void SetFontColor(FormState& form, std::string_view name, uint32_t rgb) {
  Change(form.At(name), &ControlState::font_rgb, std::optional<uint32_t>(rgb & 0xFFFFFF));
}

uint32_t FontColor(const FormState& form, std::string_view name) {
  return form.At(name).font_rgb.value_or(kWindowTextColor);
}

void SetControlEnabled(FormState& form, std::string_view name, bool enabled) {
  Change(form.At(name), &ControlState::enabled, enabled);
}

void SetControlVisible(FormState& form, std::string_view name, bool visible) {
  Change(form.At(name), &ControlState::visible, visible);
}

void SetFlagSupported(FormState& form, std::string_view name, bool supported) {
  Change(form.At(name), &ControlState::supported, std::optional<bool>(supported));
}

void SetHint(FormState& form, std::string_view name, const std::string& hint) {
  Change(form.At(name), &ControlState::hint, hint);
}

void SetControlBounds(FormState& form, std::string_view name, int x, int y, int w, int h) {
  ControlState& control = form.At(name);
  Change(control, &ControlState::x, x);
  Change(control, &ControlState::y, y);
  Change(control, &ControlState::w, w);
  Change(control, &ControlState::h, h);
}
