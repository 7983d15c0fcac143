// Toolkit operations by control name.
#include "window/controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVariant>
#include <stdexcept>

#include "window/window_palette.h"

namespace {

constexpr const char* kKindProperty = "halvaneKind";
// The font colour the layout and the steps gave, which the report shows;
// the palette holds the shade that is drawn.
constexpr const char* kFontColorProperty = "halvaneFontColor";

// A page's caption is its tab's text in the enclosing tab widget.
QTabWidget* TabsOf(QWidget& page) {
  for (QWidget* w = page.parentWidget(); w; w = w->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs;
  }
  return nullptr;
}

}  // namespace

void TagKind(QWidget& control, ControlKind kind) {
  control.setProperty(kKindProperty, static_cast<int>(kind));
}

ControlKind KindOf(const QWidget& control) {
  QVariant kind = control.property(kKindProperty);
  if (!kind.isValid()) {
    throw std::logic_error("control " + control.objectName().toStdString() + " has no kind");
  }
  return static_cast<ControlKind>(kind.toInt());
}

QString ToQString(const std::string& latin1) {
  size_t end = latin1.find('\0');
  return QString::fromLatin1(
      latin1.data(), static_cast<qsizetype>(end == std::string::npos ? latin1.size() : end));
}

std::string ToLatin1(const QString& text) {
  return text.toLatin1().toStdString();
}

QWidget* FindControl(QWidget& form, std::string_view name) {
  QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (form.objectName() == wanted) return &form;
  return form.findChild<QWidget*>(wanted);
}

QWidget& Control(QWidget& form, std::string_view name) {
  QWidget* found = FindControl(form, name);
  if (!found) throw std::logic_error("no control named " + std::string(name));
  return *found;
}

void ApplyCaption(QWidget& control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(&control)) {
    box->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->setText(text);
  } else if (QTabWidget* tabs = TabsOf(control); tabs && tabs->indexOf(&control) >= 0) {
    tabs->setTabText(tabs->indexOf(&control), text);
  } else {
    throw std::logic_error("control " + control.objectName().toStdString() + " has no caption");
  }
}

std::string Caption(QWidget& form, std::string_view name) {
  QWidget& control = Control(form, name);
  if (auto* label = qobject_cast<QLabel*>(&control)) return ToLatin1(label->text());
  if (auto* box = qobject_cast<QGroupBox*>(&control)) return ToLatin1(box->title());
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) return ToLatin1(button->text());
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) return ToLatin1(edit->text());
  if (QTabWidget* tabs = TabsOf(control); tabs && tabs->indexOf(&control) >= 0) {
    return ToLatin1(tabs->tabText(tabs->indexOf(&control)));
  }
  return {};
}

void ApplyMemoText(QWidget& control, const QString& text) {
  auto* memo = qobject_cast<QPlainTextEdit*>(&control);
  if (!memo) throw std::logic_error(control.objectName().toStdString() + " is not a memo");
  memo->setPlainText(text);
}

std::vector<std::string> MemoLines(QWidget& form, std::string_view name) {
  auto* memo = qobject_cast<QPlainTextEdit*>(&Control(form, name));
  if (!memo) throw std::logic_error(std::string(name) + " is not a memo");
  std::vector<std::string> lines;
  QString text = memo->toPlainText();
  if (text.isEmpty() && memo->document()->blockCount() <= 1) return lines;
  for (const QString& line : text.split(QChar('\n'))) lines.push_back(ToLatin1(line));
  return lines;
}

void ApplyFontColor(QWidget& control, QColor color) {
  control.setProperty(kFontColorProperty, color);
  const QColor drawn = ReadableOnPages(color);
  QPalette palette = control.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, drawn);
    palette.setColor(group, QPalette::Text, drawn);
    palette.setColor(group, QPalette::ButtonText, drawn);
  }
  control.setPalette(palette);
}

QColor FontColor(QWidget& form, std::string_view name) {
  QWidget& control = Control(form, name);
  if (QVariant given = control.property(kFontColorProperty); given.isValid()) {
    return given.value<QColor>();
  }
  QPalette::ColorRole role =
      qobject_cast<QPlainTextEdit*>(&control) || qobject_cast<QLineEdit*>(&control)
          ? QPalette::Text
          : QPalette::WindowText;
  return control.palette().color(QPalette::Active, role);
}

