// The activation sequence: the one routine that computes and shows everything.
#pragma once

#include "form/form_state.h"

// Every run repeats every step on the main window's state (MainFormState).
void RunActivationSequence(FormState& form);

// A fresh main window's state after one activation.
FormState ActivatedMainFormState();
