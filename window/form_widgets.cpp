// Turns a window's state into widgets and shows it on them.
#include "window/form_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <stdexcept>
#include <string>

#include "window/accessible_names.h"
#include "window/controls.h"
#include "window/fonts.h"
#include "window/image.h"

namespace {

QString Text(const std::string& caption) {
  return ToQString(caption);
}

bool Has(const ControlState& row, unsigned bit) {
  return (row.look & bit) != 0;
}

Qt::Alignment LabelAlignment(const ControlState& row) {
  if (Has(row, look::kAlignRight)) return Qt::AlignRight | Qt::AlignTop;
  if (Has(row, look::kAlignCentre)) return Qt::AlignHCenter | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

// Captions are plain text: a brand string or a system name from outside must not be read as
// markup (a tag would vanish, an image tag would be fetched).
template <typename Label>
Label* PlainLabel(Label* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* NewLabel(QWidget& parent, const ControlState& row) {
  if (Has(row, look::kLink)) {
    auto* link = PlainLabel(new TImage(&parent));
    link->setText(Text(row.caption));
    link->setAlignment(LabelAlignment(row));
    link->SetKeyboardUsable();
    return link;
  }
  auto* label = PlainLabel(new QLabel(&parent));
  label->setText(Text(row.caption));
  label->setAlignment(LabelAlignment(row));
  return label;
}

// A panel with a lowered bevel: a sunken frame around a centred caption.
QWidget* NewPanel(QWidget& parent, const ControlState& row) {
  auto* panel = PlainLabel(new QLabel(&parent));
  panel->setText(Text(row.caption));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

// The 3-D light colour lies between the button face and the highlight edge;
// the styles' Midlight role is darker than the face in some of them.
QColor Light3D(const QPalette& palette) {
  QColor face = palette.color(QPalette::Button);
  QColor light = palette.color(QPalette::Light);
  return QColor((face.red() + light.red()) / 2, (face.green() + light.green()) / 2,
                (face.blue() + light.blue()) / 2);
}

std::string MemoText(const ControlState& memo) {
  std::string text;
  for (size_t i = 0; i < memo.lines.size(); ++i) text += (i > 0 ? "\n" : "") + memo.lines[i];
  return text;
}

QWidget* NewMemo(QWidget& parent, const ControlState& row) {
  auto* memo = new QPlainTextEdit(&parent);
  memo->setReadOnly(Has(row, look::kReadOnly));
  // Tab leaves the memo, so the keyboard alone reaches what follows it.
  memo->setTabChangesFocus(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->document()->setDocumentMargin(2);
  memo->setPlainText(Text(MemoText(row)));
  QPalette palette = memo->palette();
  if (Has(row, look::kFaceBackground))
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  if (Has(row, look::kLightBackground)) palette.setColor(QPalette::Base, Light3D(palette));
  memo->setPalette(palette);
  return memo;
}

// A rectangle with a black one-pixel outline, filled with the button face.
QWidget* NewShape(QWidget& parent) {
  auto* shape = new QFrame(&parent);
  shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape->setLineWidth(1);
  QPalette palette = shape->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  shape->setPalette(palette);
  shape->setAutoFillBackground(true);
  return shape;
}

QWidget* NewControl(QWidget& parent, const ControlState& row) {
  switch (row.kind) {
    case ControlKind::Label:
      return NewLabel(parent, row);
    case ControlKind::Panel:
      return NewPanel(parent, row);
    case ControlKind::Memo:
      return NewMemo(parent, row);
    case ControlKind::GroupBox:
      return new QGroupBox(Text(row.caption), &parent);
    case ControlKind::CheckBox:
      return new QCheckBox(Text(row.caption), &parent);
    case ControlKind::Edit:
      return new QLineEdit(Text(row.caption), &parent);
    case ControlKind::Button:
      return new QPushButton(Text(row.caption), &parent);
    case ControlKind::Image:
      return new TImage(&parent);
    case ControlKind::Shape:
      return NewShape(parent);
    case ControlKind::Page:
      break;
  }
  throw std::logic_error("pages belong to a page control, not to a layout row: " +
                         std::string(row.name));
}

void ShowControlState(QWidget& widget, const ControlState& control) {
  if (control.kind == ControlKind::Memo) {
    ApplyMemoText(widget, Text(MemoText(control)));
  } else if (control.kind != ControlKind::Image && control.kind != ControlKind::Shape) {
    ApplyCaption(widget, Text(control.caption));
  }
  if (control.kind != ControlKind::Page) {
    if (widget.testAttribute(Qt::WA_Disabled) == control.enabled) widget.setEnabled(control.enabled);
    // setVisible(true) on a child of a hidden window would only mark it; the
    // hidden flag is what "the control's own visibility" means.
    if (widget.isHidden() == control.visible) widget.setHidden(!control.visible);
  }
  if (control.kind != ControlKind::Page) {
    // Today's processors lay some pages out anew; a label as wide as its caption keeps the
    // width it was built with.
    const QRect bounds(control.x, control.y, control.auto_width ? widget.width() : control.w,
                       control.h);
    if (widget.geometry() != bounds) widget.setGeometry(bounds);
  }
  if (control.font_rgb) ApplyFontColor(widget, QColor::fromRgb(*control.font_rgb));
  if (control.supported) MarkFlagSupport(widget, *control.supported);
  if (!control.hint.empty() || !widget.toolTip().isEmpty()) widget.setToolTip(Text(control.hint));
}

QString NameOf(const ControlState& row) {
  return QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
}

QWidget* NewNamedControl(QWidget& root, const ControlState& row, std::span<QWidget* const> made) {
  QWidget& parent = row.parent < 0 ? root : *made[static_cast<size_t>(row.parent)];
  QWidget* control = NewControl(parent, row);
  control->setObjectName(NameOf(row));
  TagKind(*control, row.kind);
  if (Has(row, look::kBold)) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
  }
  if (Has(row, look::kLetter)) control->setFont(LetterFont());
  int width = row.w;
  if (row.auto_width) {
    // One pixel more than the caption's advance keeps the last glyph's fringe; a large
    // letter stands alone and needs none.
    width = control->sizeHint().width() + (Has(row, look::kLetter) ? 0 : 1);
  }
  control->setGeometry(row.x, row.y, width, row.h);
  return control;
}

// The page each control lies on, counted from 0 in the pages' order, or -1 for one on no page.
std::vector<int> PageOfEachControl(const std::vector<ControlState>& controls) {
  std::vector<int> page_of(controls.size(), -1);
  int pages = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlState& row = controls[i];
    if (row.kind == ControlKind::Page) {
      page_of[i] = pages++;
    } else if (row.parent >= 0) {
      page_of[i] = page_of[static_cast<size_t>(row.parent)];
    }
  }
  return page_of;
}

}  // namespace

std::vector<QWidget*> BuildWidgets(QWidget& root, const FormState& form, QTabWidget* pages,
                                   size_t filled_pages) {
  const std::vector<ControlState>& controls = form.Controls();
  const std::vector<int> page_of = PageOfEachControl(controls);
  std::vector<QWidget*> widgets(controls.size(), nullptr);
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlState& row = controls[i];
    if (row.kind == ControlKind::Page) {
      if (pages == nullptr) throw std::logic_error("no page control for page " + row.name);
      auto* page = new QWidget;
      page->setObjectName(NameOf(row));
      TagKind(*page, ControlKind::Page);
      pages->addTab(page, Text(row.caption));
      widgets[i] = page;
      continue;
    }
    // A control on a page past the filled ones waits for BuildMissingWidgets.
    if (page_of[i] >= 0 && static_cast<size_t>(page_of[i]) >= filled_pages) continue;
    widgets[i] = NewNamedControl(root, row, widgets);
  }
  return widgets;
}

void BuildMissingWidgets(QWidget& root, FormState& form, std::span<QWidget*> widgets) {
  std::vector<ControlState>& controls = form.Controls();
  for (size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
    if (widgets[i] != nullptr) continue;
    widgets[i] = NewNamedControl(root, controls[i], widgets);
    // Made from its caption and place alone; the rest of its state is shown with the next show.
    controls[i].changed = true;
  }
}

void ShowFormState(FormState& form, std::span<QWidget* const> widgets) {
  std::vector<ControlState>& controls = form.Controls();
  for (size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
    // A control not made yet keeps its change for when it is.
    if (!controls[i].changed || widgets[i] == nullptr) continue;
    // Noted first: showing a change may signal a handler that shows the state again.
    controls[i].changed = false;
    ShowControlState(*widgets[i], controls[i]);
  }
}

void BuildControls(QWidget& root, std::span<const LayoutRow> rows) {
  FormState form(root.objectName().toStdString());
  form.AddRows("", rows);
  const std::vector<QWidget*> widgets = BuildWidgets(root, form, nullptr);
  ShowFormState(form, widgets);
}
