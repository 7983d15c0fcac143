// The activation sequence in two parts: what the leaves decide, quick and without a clock, and
// the clock's part, which measures and then writes only the clock's controls.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/processor_clock.h"
#include "cpu/machine.h"
#include "cpu/snapshot.h"
#include "facts/processor_facts.h"
#include "form/form_state.h"
#include "platform/system_facts.h"
#include "platform/time_source.h"

// Every CPU of a machine, shared read-only. This machine's is read by its first reader, which
// is the activation's cores'-clock thread, started with the clock's interval, so the reading's
// milliseconds pass inside it; a recorded machine's is ready.
using MachineReading = std::shared_future<std::shared_ptr<const Machine>>;

// Everything an activation reads from outside, taken by value before it starts, so that it may
// run on any thread: the processor's leaves, the machine's CPUs (this machine's as a reading of
// the kernel's files and each CPU's leaves, which needs neither the environment nor the
// locale), the clock to measure against, what the user's locale says and the system's reading.
struct ActivationInputs {
  CpuidState cpu;
  // Every CPU of the machine; none (not valid): `cpu` alone, speaking for its package.
  MachineReading machine;
  // This machine's inputs: the window takes its system reading again at each activation (the
  // memory changes, the day turns). A recorded machine's reading is neutral and stays.
  bool this_machine = false;
  // This machine timed by the system's clock, as its caller says: its cores' clock is measured
  // on each kind of core (a simulated clock could not time them).
  bool live = false;
  // The recorded machine's file name, for the window's title; empty for this machine.
  std::string dump_name;
  TimeSource* time = nullptr;  // not owned; outlives the activation
  char decimal_separator = '.';
  // Memory, kernel, operating system and today's date, as the Summary page's foot shows them.
  SystemReading system;
};

// The given leaves and clock with the locale's separator, and the neutral system reading unless
// one is given. Call it before any thread starts: it reads the locale.
ActivationInputs MakeActivationInputs(CpuidState cpu, TimeSource& time, SystemReading system = {});
// A recorded machine: its first CPU is the one the pages describe.
ActivationInputs MakeActivationInputs(std::shared_ptr<const Machine> machine, TimeSource& time);
// This machine, every CPU read live and its system read now, timed by the system's clock: live.
ActivationInputs ThisMachineInputs();
// This machine timed by another clock (a simulated rate, a clock that records its readings):
// not live, so its cores' clock is not measured.
ActivationInputs ThisMachineInputs(TimeSource& time);

// What the clock's part of an activation measured, as figures: the counter's rate over its
// interval and, for this machine live, the clock each kind of core runs at. Empty: not yet.
struct ClockReading {
  std::optional<ProcessorClock> counter;
  std::vector<std::optional<double>> core_mhz;
};

// Blocks for the clock's interval, about 1 s (up to 2 s on AMD family 5).
ClockReading MeasureClocks(const ActivationInputs& inputs);

// The facts the pages show, from the leaves, the machine and the clocks read; pure. An empty
// reading gives what the leaves alone decide, with the clock's figures at zero.
ProcessorFacts ActivationFacts(const ActivationInputs& inputs, const ClockReading& clocks);

// Writes every control that the leaves, the machine and the system reading decide; the clock's
// controls keep what they showed.
void ShowLeaves(FormState& form, const ProcessorFacts& facts, const ActivationInputs& inputs);
// Writes only the clock's controls: the processor's clock, the speed box, the caches' speeds
// and the machine's lines, which carry each kind of core's clock.
void ShowClocks(FormState& form, const ProcessorFacts& facts, char decimal_separator);

// Both parts at once: every run repeats every step on the main window's state (MainFormState)
// and returns the facts the pages show.
ProcessorFacts RunActivationSequence(FormState& form, const ActivationInputs& inputs);

// A fresh main window's state after one activation.
FormState ActivatedMainFormState(const ActivationInputs& inputs);
