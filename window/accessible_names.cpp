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

#include "form/control_names.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/image.h"

namespace {

// Dynamic properties the factory reads; set once at build time, or by the
// flag rules on every activation.
constexpr const char* kCaptionOf = "halvaneA11yCaption";  // the caption label's name
constexpr const char* kSpokenAs = "halvaneA11ySpokenAs";  // a caption no label of the window shows
constexpr const char* kExtraOf = "halvaneA11yExtra";      // text after the caption
constexpr const char* kUnitOf = "halvaneA11yUnit";        // the unit label's name
constexpr const char* kFlagOf = "halvaneA11yFlag";        // supported or not

// Values that no caption of the window names, and what a screen reader calls them.
struct SpokenCaption {
  std::string_view value;
  std::string_view caption;
};

constexpr auto kSpokenCaptions = std::to_array<SpokenCaption>({
    {control::kBrandString, "Brand string"},
});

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
  QVariant spoken = control.property(kSpokenAs);
  if (QVariant caption = control.property(kCaptionOf); caption.isValid() || spoken.isValid()) {
    QWidget* label = Sibling(control, caption);
    QString name = spoken.isValid() ? spoken.toString()
                                    : (label ? Bare(LabelText(*label)) : QString());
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
  for (const ControlState& control : form.State().Controls()) {
    const ValueNaming& named = control.named_by;
    if (named.caption.empty()) continue;
    // A page the window makes later is named when it is made.
    QWidget* value = FindControl(form, control.name);
    QWidget* caption = FindControl(form, named.caption);
    QWidget* row = named.row.empty() ? nullptr : FindControl(form, named.row);
    if (!value || !caption || (!named.row.empty() && !row)) continue;
    // A field has a name of its own; a value label is named afresh with what it shows.
    if (control.kind == ControlKind::Memo || control.kind == ControlKind::Edit) {
      value->setAccessibleName(Bare(ToQString(Caption(form, named.caption))));
      continue;
    }
    value->setProperty(kCaptionOf, Latin1(named.caption));
    if (row) value->setProperty(kExtraOf, QChar(' ') + ToQString(Caption(form, named.row)));
    if (!named.unit.empty()) value->setProperty(kUnitOf, Latin1(named.unit));
  }
  for (const SpokenCaption& row : kSpokenCaptions) {
    if (QWidget* value = FindControl(form, row.value)) value->setProperty(kSpokenAs, Latin1(row.caption));
  }
}

void MarkFlagSupport(QWidget& label, bool supported) {
  label.setProperty(kFlagOf, supported);
}
