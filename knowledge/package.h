// Socket or slot and package of the processor, into Record.Platform and FormFactor.
#pragma once

// A processor of today gets exactly what today's tables decide, both fields empty otherwise.
void FillPackageInfo();
