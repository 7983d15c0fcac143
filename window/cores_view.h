// TCoresView: a window of its own with every logical CPU's clock, load and temperature now,
// grouped by package and kind of core, refreshed once a second while it is shown.
#pragma once

#include <QTimer>
#include <QWidget>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "cpu/machine.h"
#include "form/cores_view.h"
#include "now/now_reading.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TForm1;

struct CoresViewSource {
  // The folder holding the machine's /sys and /proc: "/" or a recorded machine's.
  std::string root = "/";
  // The CPUs' own CPUID answers, which tell the kinds of core the kernel's lists do not (the
  // low-power ones); may be null.
  std::shared_ptr<const Machine> machine;
  // The machine is this one, read live, and `root` is its own: its cores may be timed.
  bool live = false;
  char decimal_separator = '.';
};

class TCoresView : public QWidget {
  Q_OBJECT

 public:
  explicit TCoresView(CoresViewSource source, QWidget* parent = nullptr);
  ~TCoresView() override;
  TCoresView(const TCoresView&) = delete;
  TCoresView& operator=(const TCoresView&) = delete;

  // A reading now and the rows made from it, as the timer does each second.
  void Refresh();
  // Whether the view reads on its own now: shown and not minimised.
  bool Refreshing() const { return timer_.isActive(); }
  const CoresViewModel& Model() const { return model_; }
  // Times each kind of core off the window's thread; the rows show the result when it is done.
  void Measure();
  bool Measuring() const { return measuring_.valid(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowRows();
  void FitToRows();
  void WidenToColumns();
  void Resume();
  void Measured(std::vector<MeasuredClock> clocks);

  CoresViewSource source_;
  NowReader reader_;
  CoresViewModel model_;
  QTreeWidget* tree_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* measure_ = nullptr;
  QTimer timer_;
  // The tree's items in the order of the model's rows.
  std::vector<QTreeWidgetItem*> items_;
  std::vector<CoresRow> shown_;
  std::future<void> measuring_;
  bool sized_ = false;
};

// Ctrl+K and a click on the Summary's Cores or Threads panel open the Cores view.
void ConnectCoresView(TForm1& form);
// The main window's Cores view, made on first use, shown and raised.
TCoresView& OpenCoresView(TForm1& form);
