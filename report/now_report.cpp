// Writing a reading for scripts and for people. Figures in kHz and millidegrees become whole
// MHz and degrees with a point; a gap's reason is the report's word for it.
#include "report/now_report.h"

#include <cmath>
#include <thread>

#include "now/now_interval.h"
#include "report/json_report.h"

namespace {

std::optional<long> Mhz(const NowValue<uint32_t>& khz) {
  if (!khz) return std::nullopt;
  return std::lround(*khz / 1000.0);
}

std::string Why(const NowGap& gap) { return std::string(NowGapReasonText(gap.reason)); }

// The reason and the file it concerns: "needs root (/sys/class/powercap/...)".
std::string WhyWithFile(const NowGap& gap) {
  return gap.file.empty() ? Why(gap) : Why(gap) + " (" + gap.file + ")";
}

std::string CelsiusText(double celsius) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f \xC2\xB0" "C", celsius);
  return text;
}

std::vector<NowLoad> Loads(const NowFacts& now) {
  if (!now.earlier) return {};
  return LoadBetween(*now.earlier, now.reading);
}

std::vector<NowPower> Powers(const NowFacts& now) {
  return now.earlier ? WattsBetween(*now.earlier, now.reading) : WattsOfOneReading(now.reading);
}

const NowLoad* LoadOf(const std::vector<NowLoad>& loads, uint32_t cpu) {
  for (const NowLoad& load : loads) {
    if (load.cpu == cpu) return &load;
  }
  return nullptr;
}

std::string CpuJson(const NowCpu& cpu, const NowLoad* load) {
  std::vector<std::pair<std::string_view, std::string>> members = {
      {"cpu", std::to_string(cpu.cpu)},
      {"online", JsonBool(cpu.online)},
      {"mhz", JsonOptional(Mhz(cpu.khz))},
      {"mhz_source", cpu.clock_source && cpu.khz
                         ? JsonString(NowClockSourceName(*cpu.clock_source))
                         : std::string("null")},
      {"min_mhz", JsonOptional(Mhz(cpu.min_khz))},
      {"max_mhz", JsonOptional(Mhz(cpu.max_khz))},
      {"base_mhz", JsonOptional(Mhz(cpu.base_khz))},
      {"driver", cpu.driver ? JsonString(*cpu.driver) : "null"},
      {"governor", cpu.governor ? JsonString(*cpu.governor) : "null"},
  };
  if (load != nullptr) members.emplace_back("load", JsonOptional(load->busy.figure));
  return JsonObject(members);
}

std::string TemperatureJson(const NowTemperature& sensor) {
  std::vector<std::pair<std::string_view, std::string>> members = {
      {"sensor", JsonString(sensor.sensor)},
      {"label", JsonString(sensor.label)},
      {"celsius", JsonOptional(sensor.celsius.figure)},
      {"critical_celsius", JsonOptional(sensor.critical_celsius.figure)},
      {"package", JsonOptional(sensor.package)},
  };
  if (sensor.core) members.emplace_back("core", std::to_string(*sensor.core));
  if (sensor.ccd) members.emplace_back("ccd", std::to_string(*sensor.ccd));
  return JsonObject(members);
}

std::string PowerJson(const NowPower& power) {
  std::vector<std::pair<std::string_view, std::string>> members = {
      {"package", std::to_string(power.package)},
      {"watts", JsonOptional(power.watts.figure)},
  };
  if (!power.watts) members.emplace_back("why", JsonString(Why(power.watts.gap)));
  return JsonObject(members);
}

std::string KindText(CoreKind kind) {
  return kind == CoreKind::kGeneral ? std::string() : ", " + std::string(CoreKindName(kind));
}

std::string CpuLine(const NowReading& reading, const NowCpu& cpu, const NowLoad* load) {
  std::string line = "  CPU " + std::to_string(cpu.cpu);
  if (!cpu.online) return line + ":  offline\n";
  std::string place;
  if (cpu.package) place += "package " + std::to_string(*cpu.package);
  if (cpu.core) place += (place.empty() ? "" : ", ") + ("core " + std::to_string(*cpu.core));
  place += KindText(cpu.kind);
  if (!place.empty()) line += " (" + place + ")";
  line += ":  ";
  if (cpu.khz && cpu.clock_source) {
    line += std::to_string(*Mhz(cpu.khz)) + " MHz (" +
            std::string(NowClockSourceName(*cpu.clock_source)) + ")";
  } else {
    line += "clock " + WhyWithFile(cpu.khz.gap);
  }
  if (cpu.min_khz && cpu.max_khz) {
    line += ", " + std::to_string(*Mhz(cpu.min_khz)) + "-" + std::to_string(*Mhz(cpu.max_khz)) +
            " MHz";
  }
  if (cpu.base_khz) line += ", base " + std::to_string(*Mhz(cpu.base_khz)) + " MHz";
  if (cpu.driver) line += ", " + *cpu.driver + (cpu.governor ? "/" + *cpu.governor : "");
  if (load != nullptr) {
    line += load->busy ? ", load " + std::to_string(std::lround(*load->busy * 100)) + " %"
                       : ", load unknown (" + Why(load->busy.gap) + ")";
  }
  if (const NowTemperature* sensor = TemperatureOf(reading, cpu)) {
    line += ", " + (sensor->celsius ? CelsiusText(*sensor->celsius) : Why(sensor->celsius.gap)) +
            " (" + sensor->sensor + " " + sensor->label + ")";
  }
  return line + "\n";
}

}  // namespace

NowFacts TakeNowFacts(const std::string& root, NowCoreKinds kinds,
                      std::optional<std::chrono::milliseconds> interval) {
  NowReader reader(root, std::move(kinds));
  NowFacts now{reader.Read(), std::nullopt};
  if (interval) {
    std::this_thread::sleep_for(*interval);
    now.earlier = std::move(now.reading);
    now.reading = reader.Read();
  }
  return now;
}

std::string NowJson(const NowFacts& now, const std::string& indent) {
  const std::string inner = indent + "  ";
  const std::vector<NowLoad> loads = Loads(now);
  std::vector<std::string> cpus;
  for (const NowCpu& cpu : now.reading.cpus)
    cpus.push_back(CpuJson(cpu, now.earlier ? LoadOf(loads, cpu.cpu) : nullptr));
  std::vector<std::string> temperatures;
  for (const NowTemperature& sensor : now.reading.temperatures)
    temperatures.push_back(TemperatureJson(sensor));
  std::vector<std::string> powers;
  for (const NowPower& power : Powers(now)) powers.push_back(PowerJson(power));
  return "{\n" + inner + "\"cpus\": " + JsonRows(cpus, inner) + ",\n" +            //
         inner + "\"temperatures\": " + JsonRows(temperatures, inner) + ",\n" +  //
         inner + "\"power\": " + JsonRows(powers, inner) + "\n" + indent + "}";
}

std::string NowSection(const NowFacts& now) {
  const NowReading& reading = now.reading;
  const std::vector<NowLoad> loads = Loads(now);
  std::string section = "Now\n";
  if (reading.cpus.empty()) section += "  CPUs:  not reported by this kernel\n";
  for (const NowCpu& cpu : reading.cpus)
    section += CpuLine(reading, cpu, now.earlier ? LoadOf(loads, cpu.cpu) : nullptr);
  if (reading.temperatures_gap) {
    section += "  Temperatures:  " + WhyWithFile(*reading.temperatures_gap) + "\n";
  }
  for (const NowTemperature& sensor : reading.temperatures) {
    section += "  " + sensor.sensor + " " + sensor.label;
    if (sensor.package) section += " (package " + std::to_string(*sensor.package) + ")";
    section += ":  " + (sensor.celsius ? CelsiusText(*sensor.celsius)
                                       : WhyWithFile(sensor.celsius.gap));
    if (sensor.critical_celsius) section += ", critical " + CelsiusText(*sensor.critical_celsius);
    section += "\n";
  }
  for (const NowPower& power : Powers(now)) {
    section += "  Package " + std::to_string(power.package) + " power:  ";
    if (power.watts) {
      char watts[32];
      std::snprintf(watts, sizeof watts, "%.1f W", *power.watts);
      section += watts;
    } else if (power.watts.gap.reason == NowGapReason::kNeedsTwoReadings) {
      section += Why(power.watts.gap) + " (--now-interval MS)";
    } else {
      section += WhyWithFile(power.watts.gap);
    }
    section += "\n";
  }
  return section;
}
