// The Featureset page step: every leaf-1 and extended feature flag as a coloured label; for a
// processor of today, every flag the feature table names there and today's extensions.
#pragma once

#include "facts/processor_facts.h"
#include "form/form_state.h"

void ShowFeaturesetPage(FormState& form, const ProcessorFacts& facts);
