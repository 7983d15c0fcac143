// The Featureset page step: every leaf-1 and extended feature flag as a coloured label.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

void ShowFeaturesetPage(FormState& form, const ProcessorFacts& facts);
