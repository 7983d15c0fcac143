// The window program started with a Wayland variable left over from another session: it shows
// the window on the X display that answers instead of letting the toolkit abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "support/dump_fixture.h"

namespace {

#ifdef HALVANE_BIN

TEST(DisplayChoice, AWaylandVariableWithoutACompositorFallsBackToX) {
  QProcess window;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  ASSERT_FALSE(environment.value("DISPLAY").isEmpty());
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("WAYLAND_DISPLAY", "halvane-test-no-compositor");
  // What makes the toolkit choose Wayland first when left to itself.
  environment.insert("XDG_SESSION_TYPE", "wayland");
  window.setProcessEnvironment(environment);
  window.start(HALVANE_BIN,
               {"--cpuid-dump",
                QString::fromStdString(TestDataPath("intel/pentium-4-1.60-northwood.txt")),
                "--clock-mhz", "1700"});
  ASSERT_TRUE(window.waitForStarted());
  // Long enough for the toolkit to have aborted, had it been sent to the missing compositor.
  EXPECT_FALSE(window.waitForFinished(3000)) << window.readAllStandardError().toStdString();
  const std::string said = window.readAllStandardError().toStdString();
  window.kill();
  window.waitForFinished();
  EXPECT_EQ(said.rfind("halvane: the Wayland display \"halvane-test-no-compositor\" does not answer; "
                       "showing the window on the X display ",
                       0),
            0u)
      << said;
}

#endif

}  // namespace
