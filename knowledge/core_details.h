// The seven core architecture texts of the Processor detail page, into Record.
#pragma once

// A processor of today gets the texts of its core from today's tables, or none.
void FillCoreDetails();
