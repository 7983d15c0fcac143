// How wide a label laid out "as wide as its caption" stands, without a toolkit to measure it.
#pragma once

#include <string_view>

// The width the window gives a label of this caption and look (bold, or a large letter),
// from widths measured in the window's fonts; a caption the table lacks gets an estimate.
int CaptionWidth(std::string_view caption, unsigned look);
