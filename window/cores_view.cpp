// TCoresView: the tree of packages, kinds and CPUs, its note, the Measure button and the timer
// that runs only while the window can be seen.
#include "window/cores_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <utility>

#include "form/control_names.h"
#include "platform/time_source.h"
#include "window/controls.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/pictures.h"
#include "window/window_palette.h"

namespace {

constexpr int kRefreshMs = 1000;
constexpr int kTallestRows = 32;
// Wide enough for the note's two lines.
constexpr int kNarrowestChars = 80;
// A row's empty cells: its hint says why.
const QString kNoFigure = QStringLiteral("\u2013");

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

NowCoreKinds KindsOf(const CoresViewSource& source) {
  return source.machine && source.machine->whole ? CoreKindsOf(*source.machine) : NowCoreKinds{};
}

// Whether the cell's text grew longer: its column may need to widen.
bool ShowCell(QTreeWidgetItem& item, int column, const CoresCell& cell) {
  const QString text = cell.text.empty() ? kNoFigure : Utf8(cell.text);
  const QString hint = Utf8(cell.hint);
  const QString was = item.text(column);
  const bool longer = text.size() > was.size();
  if (was != text) {
    item.setText(column, text);
    // A screen reader says "no figure" where the eye sees a dash.
    item.setData(column, Qt::AccessibleTextRole,
                 cell.text.empty() ? QStringLiteral("no figure") : text);
  }
  if (item.toolTip(column) != hint) {
    item.setToolTip(column, hint);
    item.setData(column, Qt::AccessibleDescriptionRole, hint);
  }
  return longer;
}

}  // namespace

TCoresView::TCoresView(CoresViewSource source, QWidget* parent)
    : QWidget(parent, Qt::Window),
      source_(std::move(source)),
      reader_(source_.root, KindsOf(source_)),
      model_(source_.decimal_separator) {
  setObjectName(QStringLiteral("CoresView"));
  setWindowTitle(QStringLiteral("Cores - Halvane"));
  setWindowIcon(MonitorIcon());
  setAccessibleName(QStringLiteral("Cores"));
  setAccessibleDescription(QStringLiteral(
      "Each logical CPU's clock, load and temperature now, by package and kind of core"));
  setFont(TableFont());
  setPalette(WindowPalette());

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("CoresTree"));
  tree_->setAccessibleName(QStringLiteral("Cores by package and kind"));
  tree_->setAccessibleDescription(
      QStringLiteral("One row per logical CPU under a line per package and kind of core; each "
                     "cell's description tells where its figure comes from or why it has none"));
  tree_->setColumnCount(static_cast<int>(kCoresColumns));
  QStringList titles;
  for (size_t column = 0; column < kCoresColumns; ++column)
    titles << Utf8(std::string(CoresColumnTitle(static_cast<CoresColumn>(column))));
  tree_->setHeaderLabels(titles);
  tree_->setUniformRowHeights(true);
  tree_->setAlternatingRowColors(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setItemsExpandable(false);
  tree_->setRootIsDecorated(false);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionsMovable(false);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("CoresNote"));
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  note_->setFocusPolicy(Qt::StrongFocus);

  measure_ = new QPushButton(QStringLiteral("&Measure"), this);
  measure_->setObjectName(QStringLiteral("CoresMeasure"));
  const QString loads = QStringLiteral(
      "Times one core of each kind with a chain of dependent additions, one a clock cycle. It "
      "loads that core fully while it measures, a few milliseconds for each kind.");
  measure_->setToolTip(loads);
  measure_->setAccessibleDescription(loads);
  measure_->setVisible(false);
  if (!source_.live) {
    measure_->setEnabled(false);
    const QString why = QStringLiteral(
        "Measuring times this machine's own cores; the view shows a recorded machine.");
    measure_->setToolTip(why);
    measure_->setAccessibleDescription(why);
  }
  connect(measure_, &QPushButton::clicked, this, &TCoresView::Measure);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CoresClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(measure_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_, 1);
  layout->addWidget(note_);
  layout->addLayout(buttons);
  setTabOrder(tree_, note_);
  setTabOrder(note_, measure_);
  setTabOrder(measure_, close);

  // Coarse: a second give or take a few milliseconds, woken with the system's other timers.
  timer_.setTimerType(Qt::CoarseTimer);
  timer_.setInterval(kRefreshMs);
  connect(&timer_, &QTimer::timeout, this, &TCoresView::Refresh);

  // Until the first rows size it.
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(QLatin1Char('0')) * 90, metrics.height() * kTallestRows);
}

TCoresView::~TCoresView() {
  // The measuring thread reads only what it was given; it is a few milliseconds from its end.
  if (measuring_.valid()) measuring_.wait();
}

void TCoresView::Refresh() {
  model_.Refresh(reader_.Read());
  ShowRows();
}

void TCoresView::ShowRows() {
  const std::vector<CoresRow>& rows = model_.Rows();
  bool same = rows.size() == shown_.size();
  for (size_t i = 0; same && i < rows.size(); ++i) same = rows[i].SamePlace(shown_[i]);
  if (!same) {
    // The CPUs online or their places changed: the tree is made anew, where the current row was.
    const QTreeWidgetItem* current = tree_->currentItem();
    std::optional<size_t> current_row;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == current) current_row = i;
    }
    std::optional<CoresRow> was;
    if (current_row) was = shown_[*current_row];
    tree_->clear();
    items_.clear();
    std::vector<QTreeWidgetItem*> parents;
    QFont bold = tree_->font();
    bold.setBold(true);
    for (const CoresRow& row : rows) {
      const auto depth = static_cast<size_t>(row.depth);
      parents.resize(depth);
      auto* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
      for (int column = 2; column < static_cast<int>(kCoresColumns); ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
      if (row.level != CoresRowLevel::kCpu) {
        for (int column = 0; column < static_cast<int>(kCoresColumns); ++column) item->setFont(column, bold);
      }
      parents.push_back(item);
      items_.push_back(item);
    }
    tree_->expandAll();
    for (size_t i = 0; was && i < rows.size(); ++i) {
      if (rows[i].SamePlace(*was)) tree_->setCurrentItem(items_[i]);
    }
  }
  std::array<bool, kCoresColumns> longer{};
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t column = 0; column < kCoresColumns; ++column)
      longer[column] |= ShowCell(*items_[i], static_cast<int>(column), rows[i].cells[column]);
  }
  for (int column = 0; column < static_cast<int>(kCoresColumns); ++column) {
    if (!same || longer[static_cast<size_t>(column)]) tree_->resizeColumnToContents(column);
  }
  // Only the rows' places are compared next time.
  if (!same) shown_ = rows;
  note_->setText(Utf8(model_.Note()));
  measure_->setVisible(model_.ClockMissing());
  if (!same && !sized_) {
    FitToRows();
  } else if (std::find(longer.begin(), longer.end(), true) != longer.end()) {
    WidenToColumns();
  }
}

// A column whose figures grew (a measured clock, a wider reading) widens the window with it
// rather than hide its end behind a scroll bar; the window never narrows on its own.
void TCoresView::WidenToColumns() {
  const int frame = 2 * tree_->frameWidth();
  const QMargins margins = layout()->contentsMargins();
  int needed = tree_->header()->length() + frame + tree_->verticalScrollBar()->sizeHint().width() +
               margins.left() + margins.right();
  if (const QScreen* shown = screen()) needed = std::min(needed, shown->availableGeometry().width());
  if (needed > width()) resize(needed, height());
}

// The first rows set the window's size: as wide as the columns, as tall as the rows up to about
// thirty; after that the user's size stands.
void TCoresView::FitToRows() {
  sized_ = true;
  const int rows = std::min(static_cast<int>(items_.size()), kTallestRows);
  const int row_height = tree_->sizeHintForRow(0);
  const int frame = 2 * tree_->frameWidth();
  const QMargins margins = layout()->contentsMargins();
  const int width =
      std::max(tree_->header()->length() + frame + tree_->verticalScrollBar()->sizeHint().width(),
               fontMetrics().averageCharWidth() * kNarrowestChars);
  // A row to spare, so that the last is never cut by the viewport's own margins.
  const int tree_height = tree_->header()->sizeHint().height() + (rows + 1) * row_height + frame;
  const int below = 2 * layout()->spacing() + note_->heightForWidth(width) +
                    layout()->itemAt(2)->sizeHint().height();
  resize(width + margins.left() + margins.right(),
         tree_height + below + margins.top() + margins.bottom());
}

void TCoresView::Measure() {
  if (Measuring() || !source_.live || !source_.machine) return;
  measure_->setEnabled(false);
  note_->setText(QStringLiteral("Measuring: one core of each kind runs a chain of additions at full load..."));
  QPointer<TCoresView> self(this);
  measuring_ = std::async(std::launch::async, [self, machine = source_.machine] {
    std::vector<MeasuredClock> clocks = MeasureKindClocks(*machine, SystemTime(), RunAdditionChainOnCore);
    // Handed to the window's thread; dropped there if the window is gone by then.
    QMetaObject::invokeMethod(
        self.data(), [self, clocks = std::move(clocks)]() mutable {
          if (self) self->Measured(std::move(clocks));
        },
        Qt::QueuedConnection);
  });
}

void TCoresView::Measured(std::vector<MeasuredClock> clocks) {
  if (measuring_.valid()) measuring_.get();
  measure_->setEnabled(true);
  model_.SetMeasured(std::move(clocks));
  ShowRows();
}

void TCoresView::Resume() {
  if (isMinimized() || timer_.isActive()) return;
  // The load over the time the view lay hidden or minimised says nothing of now.
  model_.Pause();
  Refresh();
  timer_.start();
}

void TCoresView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Opened anew by the program: the lowest and highest start again. Shown again by the window
  // system after a minimise: they go on.
  if (!event->spontaneous()) model_.Restart();
  Resume();
}

// Escape closes the view as it closes a dialog, whichever control has the focus: the tree and the
// buttons leave it to their window.
void TCoresView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TCoresView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

void TCoresView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) {
    timer_.stop();
  } else if (isVisible()) {
    Resume();
  }
}

namespace {

// A click on one of the Summary's Cores and Threads controls.
class CoresClick final : public QObject {
 public:
  explicit CoresClick(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      OpenCoresView(form_);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1& form_;
};

}  // namespace

void ConnectCoresView(TForm1& form) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &form);
  QObject::connect(shortcut, &QShortcut::activated, &form, [&form] { OpenCoresView(form); });
  auto* click = new CoresClick(form);
  for (std::string_view name : {control::kCoresCaption, control::kCores, control::kThreadsCaption, control::kThreads}) {
    QWidget& control = Control(form, name);
    control.installEventFilter(click);
    control.setAccessibleDescription(QStringLiteral("Ctrl+K or a click opens the Cores view"));
  }
}

TCoresView& OpenCoresView(TForm1& form) {
  auto* view = form.findChild<TCoresView*>(QStringLiteral("CoresView"), Qt::FindDirectChildrenOnly);
  if (view == nullptr) {
    const ActivationInputs& inputs = form.Inputs();
    CoresViewSource source;
    source.root = form.NowRoot();
    if (inputs.machine.valid()) source.machine = inputs.machine.get();
    source.live = inputs.live && source.root == "/" && source.machine && source.machine->kernel;
    source.decimal_separator = inputs.decimal_separator;
    view = new TCoresView(std::move(source), &form);
  }
  view->show();
  view->raise();
  view->activateWindow();
  return *view;
}
