// The window's widgets made from its state, and the state shown on them.
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "form/form_state.h"

class QTabWidget;

// One widget per control of `form`, in its order: pages into `pages`, every other control
// on `root` or on the control it lies in. A label as wide as its caption is measured in its
// font here. The widgets show the state only once ShowFormState has run.
std::vector<QWidget*> BuildWidgets(QWidget& root, const FormState& form, QTabWidget* pages);

// Shows on the widgets (from BuildWidgets) what changed in `form` since it was last shown.
void ShowFormState(FormState& form, std::span<QWidget* const> widgets);

// A dialog's rows made into widgets on `root` at once.
void BuildControls(QWidget& root, std::span<const LayoutRow> rows);
