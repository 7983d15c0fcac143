// The window's widgets made from its state, and the state shown on them.
#pragma once

#include <QWidget>
#include <cstdint>
#include <span>
#include <vector>

#include "form/form_state.h"

class QTabWidget;

// One entry per control of `form`, in its order: pages into `pages`, every other control on
// `root` or on the control it lies in. Only the first `filled_pages` pages get their controls
// now; the entries of the others' controls stay null until BuildMissingWidgets. A label as
// wide as its caption is measured in its font here. The widgets show the state only once
// ShowFormState has run.
std::vector<QWidget*> BuildWidgets(QWidget& root, const FormState& form, QTabWidget* pages,
                                   size_t filled_pages = SIZE_MAX);
// Makes the widgets still null in `widgets`; the next ShowFormState shows their whole state.
void BuildMissingWidgets(QWidget& root, FormState& form, std::span<QWidget*> widgets);

// Shows on the widgets (from BuildWidgets) what changed in `form` since it was last shown.
void ShowFormState(FormState& form, std::span<QWidget* const> widgets);

// A dialog's rows made into widgets on `root` at once.
void BuildControls(QWidget& root, std::span<const LayoutRow> rows);
