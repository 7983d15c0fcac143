// The window program: the main window, the two small windows hidden, the message loop.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "form/activation.h"
#include "platform/cpuid_dump.h"
#include "platform/time_source.h"
#include "program/command_line.h"
#include "program/machine_choice.h"
#include "window/form1.h"
#include "window/form2.h"
#include "window/form3.h"
#include "window/display_probe.h"
#include "window/font_warm_up.h"
#include "window/window_services.h"

int main(int argc, char** argv) {
  // Read before the toolkit starts: without a display it would abort, and --help must not need one.
  WindowOptions options;
  try {
    options = ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (options.command == WindowCommand::kShowWindow && options.sys_root)
      CheckSysRoot(*options.sys_root);
  } catch (const ArgumentError& error) {
    return ReportArgumentError("halvane", error, std::cerr);
  }
  switch (options.command) {
    case WindowCommand::kHelp:
      return PrintAndExit(WindowUsageText(), std::cout);
    case WindowCommand::kVersion:
      return PrintAndExit(ProgramVersionLine("halvane"), std::cout);
    case WindowCommand::kShowWindow:
      break;
  }
  // A recorded machine, as halvane-report shows it: a dump that cannot be read is said so
  // before anything else.
  std::optional<MachineChoice> choice;
  try {
    choice.emplace(options.cpuid_dump, options.clock_mhz);
  } catch (const DumpError& error) {
    std::cerr << "halvane: " << error.what() << '\n';
    return kBadInputStatus;
  }
  const DisplayEnvironment environment = DisplayEnvironmentOfThisProcess();
  const DisplayChoice display = ChooseDisplay(environment, AskDisplays(environment));
  if (display.platform.empty()) {
    std::cerr << "halvane: " << display.note
              << "; halvane-report prints the same as text without a display\n";
    return 1;
  }
  if (!display.note.empty()) std::cerr << "halvane: " << display.note << '\n';
  if (!display.qt_platform.empty()) setenv("QT_QPA_PLATFORM", display.qt_platform.c_str(), 1);

  // The first measurement of the clock needs no toolkit: its interval passes while the toolkit
  // starts and the widgets are made. Everything it reads from the process (the processor, the
  // locale, the environment) is read here, before the thread starts; the locale is set as the
  // toolkit would set it.
  std::setlocale(LC_ALL, "");
  ActivationInputs inputs = choice->Recorded()
                                ? MakeActivationInputs(choice->Recorded(), choice->Time())
                            : choice->Simulated() ? ThisMachineInputs(choice->Time())
                                                  : ThisMachineInputs();
  inputs.dump_name = choice->DumpName();
  ClockMeasurement first_clock = BeginClockMeasurement(inputs);
  FontConfigWarmUp fonts;
  // The toolkit sees only the program name: the command line is ours alone.
  int toolkit_argc = 1;
  QApplication app(toolkit_argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(HALVANE_APP_ID));
  // The layout's pixel places were drawn for classic controls: group box
  // titles on the frame line, bevelled panels on the button face.
  QApplication::setStyle(QStringLiteral("Windows"));
  // The dialogs, the screen, sendmail and the network, for every window feature.
  SystemWindowServices services;
  fonts.Wait();
  // The first window is the main one: its closing ends the program.
  TForm1 form1(inputs, services.Services());
  if (options.sys_root) form1.SetNowRoot(*options.sys_root);
  form1.ExpectClock(std::move(first_clock));
  TForm2 form2;
  TForm3 form3;
  form1.show();
  // Without a window manager nothing would hand the new window the focus,
  // and it is the activation that fills every page.
  form1.activateWindow();
  return QApplication::exec();
}
