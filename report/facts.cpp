// Gathering the report's named facts and writing them as JSON and as the text's features section.
#include "report/facts.h"

#include <algorithm>
#include <cmath>

#include "clock/rated_speed_table.h"
#include "form/signature_step.h"
#include "form/system_lines.h"
#include "knowledge/period_reach.h"
#include "platform/system_facts.h"
#include "report/json_report.h"

namespace {

constexpr uint64_t kBytesPerMb = 1024 * 1024;
// The text section's rows stay within a terminal's 80 columns.
constexpr size_t kFeatureRowWidth = 78;  // also the unknown processor's note

// A caption without the blanks and NULs a brand string is padded with.
std::string Trimmed(std::string text) {
  text.resize(std::min(text.size(), text.find('\0')));
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A name the tables give, trimmed; empty (null to a script) where none names the processor.
std::string Named(const TableName& name) {
  return Trimmed(std::string(name.value_or("")));
}

void ClockFacts(const ProcessorFacts& processor, ReportFacts& facts) {
  const ClockDetails& details = processor.clock_details;
  facts.measured_mhz = processor.counter.ClockMHz;
  // The rated-speed table's row, when the clock step found one, gives what the window shows.
  if (details.rated_speed != nullptr && details.sys_clock_mhz.value_or(0) != 0) {
    facts.rated_mhz = details.rated_speed->rated_mhz;
    facts.bus_mhz = *details.sys_clock_mhz;
    facts.multiplier = details.rated_speed->multiplier;
    return;
  }
  // Leaf 16h as the clock details read it: the base frequency is the rated one.
  if (const std::optional<FrequencyLeaf>& leaf = details.rated_leaf) {
    facts.rated_mhz = leaf->base_mhz;
    if (leaf->bus_mhz != 0) {
      facts.bus_mhz = leaf->bus_mhz;
      facts.multiplier = static_cast<double>(leaf->base_mhz) / leaf->bus_mhz;
    }
  }
}

// Words in rows under a section's heading, indented by two, each row within kFeatureRowWidth.
std::string WrappedRows(const std::vector<std::string_view>& words) {
  std::string rows;
  std::string row;
  for (std::string_view word : words) {
    if (!row.empty() && 2 + row.size() + 1 + word.size() > kFeatureRowWidth) {
      rows += "  " + row + "\n";
      row.clear();
    }
    row += (row.empty() ? "" : " ") + std::string(word);
  }
  if (!row.empty()) rows += "  " + row + "\n";
  return rows;
}

// --- JSON values ---

std::string Text(const std::string& latin1) {
  return latin1.empty() ? "null" : JsonString(Latin1ToUtf8(latin1));
}

std::string Names(const std::vector<std::string_view>& names) {
  std::string array = "[";
  for (size_t i = 0; i < names.size(); ++i) {
    array += (i > 0 ? ", " : "") + JsonString(names[i]);
  }
  return array + "]";
}

std::string CacheJson(const CacheFact& cache) {
  std::vector<std::pair<std::string_view, std::string>> members = {
      {"level", std::to_string(cache.level)},
      {"type", JsonString(CacheTypeName(cache.type))},
      {"size_kb", JsonOptional(cache.size_kb)}};
  if (cache.type == CacheType::Trace)
    members.emplace_back("size_kuops", JsonOptional(cache.size_kuops));
  members.emplace_back("ways", JsonOptional(cache.ways));
  members.emplace_back("fully_associative", JsonBool(cache.fully_associative));
  members.emplace_back("line_size", JsonOptional(cache.line_size));
  members.emplace_back("instances", JsonOptional(cache.instances));
  members.emplace_back("total_kb", JsonOptional(cache.TotalKb()));
  return JsonObject(members);
}

std::string CoreKindJson(const CoreKindFacts& kind, const std::string& indent) {
  std::vector<std::string> caches;
  for (const CacheFact& cache : kind.caches) caches.push_back(CacheJson(cache));
  return JsonObject({{"type", JsonString(CoreKindName(kind.type))},
                 {"core", kind.core.empty() ? "null" : JsonString(kind.core)},
                 {"cores", JsonOptional(kind.cores)},
                 {"threads", JsonOptional(kind.threads)},
                 {"max_mhz", JsonOptional(kind.max_mhz)},
                 {"core_mhz", JsonOptional(kind.core_mhz)},
                 {"caches", JsonRows(caches, indent + "    ")}});
}

std::string TopologyJson(const MachineFacts& machine, const std::string& indent) {
  std::vector<std::string> kinds;
  for (const CoreKindFacts& kind : machine.core_types) kinds.push_back(CoreKindJson(kind, indent));
  return JsonObject({{"packages", JsonOptional(machine.packages)},
                 {"dies", JsonOptional(machine.dies)},
                 {"cores", JsonOptional(machine.cores)},
                 {"threads", JsonOptional(machine.threads)},
                 {"core_types", JsonRows(kinds, indent)}});
}

std::string TlbJson(const TlbFact& tlb) {
  return JsonObject({{"level", std::to_string(tlb.level)},
                 {"type", JsonString(CacheTypeName(tlb.type))},
                 {"page_sizes", Names(tlb.page_sizes)},
                 {"entries", std::to_string(tlb.entries)},
                 {"ways", JsonOptional(tlb.ways)},
                 {"fully_associative", JsonBool(tlb.fully_associative)}});
}

}  // namespace

ReportFacts CollectFacts(const ProcessorFacts& processor, const SystemReading& system,
                         bool this_machine) {
  ReportFacts facts;
  const ProcessorIdentity& identity = processor.identity;
  facts.vendor = Trimmed(processor.Vendor);
  facts.name = Named(identity.name);
  facts.codename = Named(identity.codename);
  if (identity.of_today) facts.known = identity.known;
  facts.unknown_note = UnknownProcessorText(processor);
  facts.platform = Trimmed(identity.package.Platform);
  facts.package = Trimmed(identity.package.FormFactor);
  facts.technology = Named(identity.technology);
  facts.brand = Trimmed(processor.identity.brand);

  const DisplaySignature& signature = processor.display;
  facts.family = signature.base_family;
  facts.model = signature.base_model;
  facts.stepping = signature.stepping;
  facts.display_family = signature.family;
  facts.display_model = signature.model;
  facts.machine = processor.machine;
  if (this_machine) facts.online_processors = ProcessorCount();

  ClockFacts(processor, facts);
  facts.caches = processor.cache_facts;
  facts.tlbs = processor.tlb_facts;
  facts.features = processor.feature_names;

  if (system.memory) {
    facts.total_memory_mb = system.memory->total_bytes / kBytesPerMb;
    facts.free_memory_mb = system.memory->available_bytes / kBytesPerMb;
  }
  facts.operating_system = Trimmed(OperatingSystemLine(system));
  return facts;
}

std::string FactsJson(const ReportFacts& facts) {
  const std::string indent = "    ";
  std::vector<std::pair<std::string_view, std::string>> processor({
      {"vendor", Text(facts.vendor)},
      {"name", Text(facts.name)},
      {"codename", Text(facts.codename)},
  });
  // Period processors' documents stay as they were.
  if (facts.known) processor.emplace_back("known", JsonBool(*facts.known));
  processor.insert(processor.end(), {
      {"brand", Text(facts.brand)},
      {"family", std::to_string(facts.family)},
      {"model", std::to_string(facts.model)},
      {"stepping", std::to_string(facts.stepping)},
      {"display_family", std::to_string(facts.display_family)},
      {"display_model", std::to_string(facts.display_model)},
      {"technology", Text(facts.technology)},
      {"platform", Text(facts.platform)},
      {"package", Text(facts.package)},
      {"cores_per_package", JsonOptional(PerPackage(facts.machine.cores, facts.machine.packages))},
      {"threads_per_package", JsonOptional(PerPackage(facts.machine.threads, facts.machine.packages))},
      {"online_processors", JsonOptional(facts.online_processors)},
  });
  std::string clock = JsonObject({{"measured_mhz", JsonNumber(facts.measured_mhz)},
                              {"rated_mhz", JsonOptional(facts.rated_mhz)},
                              {"bus_mhz", JsonOptional(facts.bus_mhz)},
                              {"multiplier", JsonOptional(facts.multiplier)},
                              {"base_mhz", JsonOptional(facts.machine.base_mhz)},
                              {"max_mhz", JsonOptional(facts.machine.max_mhz)},
                              {"core_mhz", JsonOptional(facts.machine.core_mhz)}});
  std::vector<std::string> caches;
  for (const CacheFact& cache : facts.caches) caches.push_back(CacheJson(cache));
  std::vector<std::string> tlbs;
  for (const TlbFact& tlb : facts.tlbs) tlbs.push_back(TlbJson(tlb));
  std::string memory = JsonObject({{"total_mb", JsonOptional(facts.total_memory_mb)},
                               {"free_mb", JsonOptional(facts.free_memory_mb)}});
  std::string system = JsonObject({{"operating_system", Text(facts.operating_system)}});

  return "  \"facts\": {\n" +                                         //
         indent + "\"processor\": " + JsonObject(processor) + ",\n" +         //
         indent + "\"topology\": " + TopologyJson(facts.machine, indent) + ",\n" +  //
         indent + "\"clock\": " + clock + ",\n" +                     //
         indent + "\"caches\": " + JsonRows(caches, indent) + ",\n" +     //
         indent + "\"tlbs\": " + JsonRows(tlbs, indent) + ",\n" +         //
         indent + "\"features\": " + Names(facts.features) + ",\n" +  //
         indent + "\"memory\": " + memory + ",\n" +                   //
         indent + "\"system\": " + system +                           //
         (facts.now ? ",\n" + indent + "\"now\": " + NowJson(*facts.now, indent) : "") +
         "\n  }";
}

std::string MachineSection(const MachineFacts& machine) {
  std::string section = "Machine\n";
  auto row = [&](std::string_view caption, const std::string& value) {
    if (!value.empty()) section += "  " + std::string(caption) + ":  " + value + "\n";
  };
  auto count = [](const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
  };
  row("Packages", count(machine.packages));
  row("Dies", count(machine.dies));
  row("Cores", machine.CoresText());
  row("Threads", count(machine.threads));
  if (machine.base_mhz) row("Base clock", MhzText(*machine.base_mhz));
  if (machine.max_mhz) row("Max clock", MhzText(*machine.max_mhz));
  if (machine.core_mhz) row("Core clock", MhzText(*machine.core_mhz));
  for (const CoreKindFacts& kind : machine.core_types) {
    row(std::string(CoreKindName(kind.type)) + " cores", CoreKindText(kind));
  }
  return section;
}

std::string UnknownProcessorSection(const ReportFacts& facts) {
  if (facts.unknown_note.empty()) return "";
  const std::string note = facts.unknown_note +
                           ". Send its dump to the maker: halvane-report --save-dump FILE "
                           "records it.";
  std::vector<std::string_view> words;
  for (size_t at = 0; at < note.size();) {
    const size_t end = std::min(note.find(' ', at), note.size());
    words.emplace_back(note.data() + at, end - at);
    at = end + 1;
  }
  return "Unknown processor\n" + WrappedRows(words);
}

std::string FeaturesSection(const std::vector<std::string_view>& features) {
  return "Features\n" + WrappedRows(features);
}
