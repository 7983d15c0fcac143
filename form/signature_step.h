// The Summary's signature grid and codename hint: what a processor of today shows beyond the
// period's fields.
#pragma once

#include <string>

#include "facts/processor_facts.h"
#include "form/form_state.h"

// A processor of today shows its display family, model and stepping on the "[Extended]" row,
// enabled whatever its vendor, where the period showed leaf 80000001h's fields or nothing; the
// "[Standard]" row keeps leaf 1's fields. Where today's tables do not name it, the codename's
// hint says so. Period processors keep their page as it was.
void ShowSignatureOfToday(FormState& form, const ProcessorFacts& facts);

// Why the codename is empty, with the signature the tables would need, for a processor of
// today no row names; "" for any other.
std::string UnknownProcessorText(const ProcessorFacts& facts);
