// What a screen reader hears: accessible names and roles for the main window's controls.
#include "window/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QVariant>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "window/controls.h"
#include "window/form1.h"
#include "window/image.h"

namespace {

// Dynamic properties the factory reads; set once at build time, or by the
// flag rules on every activation.
constexpr const char* kCaptionOf = "halvaneA11yCaption";  // the caption label's name
constexpr const char* kExtraOf = "halvaneA11yExtra";      // text after the caption
constexpr const char* kUnitOf = "halvaneA11yUnit";        // the unit label's name
constexpr const char* kFlagOf = "halvaneA11yFlag";        // supported or not

struct CaptionedValue {
  std::string_view value;
  std::string_view caption;  // a label's name, or the caption itself when it starts with '='
  std::string_view extra;    // appended to the caption: which of two rows
  std::string_view unit;     // a unit label's name, or empty
};

// clang-format off
constexpr auto kCaptionedValues = std::to_array<CaptionedValue>({
    {"Panel2",   "Label1",   "",            ""},
    {"Panel3",   "Label2",   "",            ""},
    {"Panel4",   "Label3",   "",            ""},
    {"Panel5",   "Label4",   "",            ""},
    {"Panel40",  "Label300", "",            ""},
    {"Panel41",  "Label301", "",            ""},
    {"Panel6",   "Label5",   "",            ""},
    {"Panel7",   "Label6",   "",            ""},
    {"Panel8",   "Label7",   "",            ""},
    {"Panel33",  "Label164", "",            ""},
    {"Panel9",   "Label8",   "",            ""},
    {"Panel25",  "Label9",   "",            ""},
    {"Panel10",  "Label10",  "",            ""},
    {"Panel11",  "Label11",  "",            ""},
    {"Panel12",  "Label12",  "",            ""},
    {"Panel13",  "Label10",  " [Extended]", ""},
    {"Panel14",  "Label11",  " [Extended]", ""},
    {"Panel15",  "Label12",  " [Extended]", ""},
    {"Panel16",  "=Brand string", "",       ""},
    {"Panel18",  "Label16",  "",            ""},
    {"Panel24",  "Label23",  "",            ""},
    {"Panel20",  "Label141", "",            "Label157"},
    {"Panel21",  "Label142", "",            "Label158"},
    {"Panel22",  "Label143", "",            ""},
    {"Panel23",  "Label144", "",            ""},
    {"Panel26",  "Label24",  "",            "Label27"},
    {"Panel27",  "Label25",  "",            "Label28"},
    {"Panel28",  "Label26",  "",            "Label29"},
    {"Panel29",  "Label30",  "",            "Label156"},
    {"Panel30",  "Label31",  "",            "Label146"},
    {"Panel31",  "Label32",  "",            "Label145"},
    {"Label188", "Label190", "",            ""},
    {"Label189", "Label191", "",            ""},
});

// Controls named once by the caption beside them.
struct CaptionedField {
  std::string_view field;
  std::string_view caption;
};

constexpr auto kCaptionedFields = std::to_array<CaptionedField>({
    {"Memo2", "Label147"}, {"Memo3", "Label148"}, {"Memo4", "Label151"}, {"Memo5", "Label152"},
    {"Memo6", "Label153"}, {"Memo7", "Label154"}, {"Memo8", "Label155"}, {"Memo11", "Label302"},
    {"Edit2", "Label184"}, {"Edit1", "Label182"}, {"Memo9", "Label181"},
});
// clang-format on

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString LabelText(const QWidget& label) {
  auto* text = qobject_cast<const QLabel*>(&label);
  return text ? text->text() : QString();
}

// "Codename;" and "Memory:" read as "Codename" and "Memory".
QString Bare(QString caption) {
  caption = caption.trimmed();
  while (caption.endsWith(QChar(':')) || caption.endsWith(QChar(';'))) caption.chop(1);
  return caption.simplified();
}

QWidget* Sibling(const QWidget& control, const QVariant& name) {
  QWidget* window = control.window();
  return name.isValid() ? window->findChild<QWidget*>(name.toString()) : nullptr;
}

QString NameOf(const QWidget& control) {
  if (QVariant flag = control.property(kFlagOf); flag.isValid()) {
    return Bare(LabelText(control)) + (flag.toBool() ? QStringLiteral(": supported")
                                               : QStringLiteral(": not supported"));
  }
  if (QVariant caption = control.property(kCaptionOf); caption.isValid()) {
    QString given = caption.toString();
    QString name = given.startsWith(QChar('='))
                       ? given.mid(1)
                       : (Sibling(control, caption) ? Bare(LabelText(*Sibling(control, caption)))
                                                    : QString());
    name += control.property(kExtraOf).toString() + QStringLiteral(": ") + LabelText(control);
    if (QWidget* unit = Sibling(control, control.property(kUnitOf))) {
      if (!LabelText(control).isEmpty()) name += QChar(' ') + LabelText(*unit);
    }
    return name;
  }
  return LabelText(control);
}

// A label read with the name above, as static text; any other label by its
// own text, empty or not (the Cache page's values).
class NamedLabel final : public QAccessibleWidget {
 public:
  explicit NamedLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return NameOf(*widget());
    return QAccessibleWidget::text(t);
  }
};

// The capture and exit pictures and the privacy link: pressed like buttons,
// or followed like a link; a picture Tab does not reach is only a picture.
class PressablePicture final : public QAccessibleWidget {
 public:
  explicit PressablePicture(TImage* image) : QAccessibleWidget(image) {}
  QAccessible::Role role() const override {
    if (widget()->focusPolicy() == Qt::NoFocus) return QAccessible::Graphic;
    return LabelText(*widget()).isEmpty() ? QAccessible::Button : QAccessible::Link;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return LabelText(*widget());
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit static_cast<TImage*>(widget())->clicked();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

// One tab of the page control: selectable, and selected while its page shows.
class PageTab final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? bar_->tabText(index_).remove(QChar('&'))
                                               : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    const bool current = bar_->currentIndex() == index_;
    s.selectable = true;
    s.selected = current;
    s.focusable = true;
    s.focused = current && bar_->hasFocus();
    s.invisible = !bar_->isVisible();
    s.disabled = !bar_->isTabEnabled(index_);
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The tab bar: a page tab list whose children are the tabs alone.
class PageTabList final : public QAccessibleWidget {
 public:
  explicit PageTabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~PageTabList() override {
    for (QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    while (static_cast<int>(tabs_.size()) <= index) {
      auto* tab = new PageTab(Bar(), static_cast<int>(tabs_.size()));
      tabs_.push_back(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(tabs_[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < tabs_.size(); ++i) {
      if (QAccessible::accessibleInterface(tabs_[i]) == child) return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
  mutable std::vector<QAccessible::Id> tabs_;
};

QAccessibleInterface* HalvaneInterfaces(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (class_name == QLatin1String("TForm1")) return new QAccessibleWidget(widget, QAccessible::Window);
  if (class_name == QLatin1String("QTabBar") && widget->window()->inherits("TForm1")) {
    return new PageTabList(static_cast<QTabBar*>(widget));
  }
  if (class_name == QLatin1String("TImage")) return new PressablePicture(static_cast<TImage*>(widget));
  // Every text label of the window, so a label asked before its properties
  // are set is not left with Qt's reading, which names an empty label after
  // the group box around it.
  if (class_name == QLatin1String("QLabel") && widget->window()->inherits("TForm1") &&
      static_cast<QLabel*>(widget)->pixmap().isNull()) {
    return new NamedLabel(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(HalvaneInterfaces);
    return true;
  }();
  (void)installed;
}

void NameControlsForScreenReaders(TForm1& form) {
  for (const CaptionedValue& row : kCaptionedValues) {
    QWidget& value = Control(form, row.value);
    value.setProperty(kCaptionOf, Latin1(row.caption));
    value.setProperty(kExtraOf, Latin1(row.extra));
    if (!row.unit.empty()) value.setProperty(kUnitOf, Latin1(row.unit));
  }
  for (const CaptionedField& row : kCaptionedFields) {
    Control(form, row.field).setAccessibleName(Bare(ToQString(Caption(form, row.caption))));
  }
}

void MarkFlagSupport(QWidget& label, bool supported) {
  label.setProperty(kFlagOf, supported);
}
