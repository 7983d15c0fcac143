// The report's facts in Prometheus's text exposition format, for node_exporter's textfile
// collector.
#pragma once

#include <string>
#include <string_view>

#include "report/facts.h"

// A label value between its quotes: backslash, double quote and line feed escaped as the
// format asks. `utf8` must be UTF-8 already.
std::string PrometheusLabelValue(std::string_view utf8);

// Every series the facts know, grouped by metric, each metric after its HELP and TYPE lines;
// a series whose value the facts lack is left out rather than written as zero. `version` is
// the program's own ("2.108").
std::string PrometheusReport(const ReportFacts& facts, std::string_view version);
