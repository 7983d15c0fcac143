// The main window's contents as data: its five pages, their controls and the strip below them.
#pragma once

#include <string_view>

#include "form/form_state.h"

// A fresh main window as the layout makes it, before any activation.
FormState MainFormState();

// The rows of each page, laid on the page named `page`, and the strip's on the window.
void AddSummaryRows(FormState& form, std::string_view page);
// The Summary's family, model and stepping grid as the period's processors have it, or with room
// for today's three-digit display model.
void LayOutSignatureGrid(FormState& form, bool of_today);
void AddCacheRows(FormState& form, std::string_view page);
void AddFeaturesetRows(FormState& form, std::string_view page);
void AddDetailRows(FormState& form, std::string_view page);
// The Processor detail page as the period's processors have it, or closed up with the machine's
// memo below the core texts.
void LayOutDetailPage(FormState& form, bool with_machine);
void AddSupportRows(FormState& form, std::string_view page);
void AddStripRows(FormState& form);
