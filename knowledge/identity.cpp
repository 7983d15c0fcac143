// Deciding once which table row names a processor.
#include "knowledge/identity.h"

#include <string>
#include <string_view>
#include <utility>

#include "cpu/processor_query.h"
#include "knowledge/codename.h"
#include "knowledge/lookup_keys.h"
#include "knowledge/period_reach.h"
#include "knowledge/processor_name.h"
#include "knowledge/stepping_name.h"
#include "knowledge/technology.h"

namespace {

// Copies one row of today's tables into an identity with of_today set; rated_speed, l2_speed and
// l1_code_in_micro_ops keep their defaults, and core_details stays empty when the row names no
// core.
ProcessorIdentity OfToday(const TodayProcessor& today) {
  ProcessorIdentity identity;
  identity.of_today = true;
  identity.known = today.known;
  identity.name = today.product_line;
  identity.codename = today.codename;
  identity.technology = today.technology;
  identity.stepping = today.stepping_name;
  identity.package = {std::string(today.platform), std::string(today.form_factor)};
  if (today.core) identity.core_details = CoreDetailsOf(*today.core);
  return identity;
}

// Leaf 0's vendor and leaf 1's signature, decoded once, are all the period's tables key on.
ProcessorIdentity OfThePeriod(std::string_view vendor, const Signature& signature) {
  // The keys are built once and shared by the codename, technology, stepping and package lookups;
  // the name lookup and the core details take the signature itself.
  const LookupKeys keys = BuildLookupKeys(signature);
  const NameAnswer name = PeriodProcessorName(vendor, signature);
  const CodenameAnswer codename = PeriodCodename(vendor, keys);
  ProcessorIdentity identity;
  identity.name = name.name;
  identity.rated_speed = name.rated_speed;
  identity.codename = codename.name;
  identity.l2_speed = codename.l2_speed;
  identity.technology = PeriodTechnology(vendor, keys);
  identity.stepping = PeriodSteppingName(vendor, keys);
  identity.package = PeriodPackage(vendor, signature, keys);
  identity.core_details = PeriodCoreDetails(vendor, signature.Family);
  identity.l1_code_in_micro_ops = vendor == kVendorIntel && signature.Family == 15;
  return identity;
}

}  // namespace

ProcessorIdentity Identify(const CpuidState& cpu) {
  std::string vendor = ReadVendorString(cpu);
  const uint32_t leaf1_eax = cpu.Leaf(1).eax;
  const Signature signature = ReadSignature(cpu);
  std::string brand = ReadBrandString(cpu);
  // Leaf 0's vendor string and leaf 1's raw EAX alone pick today's tables or the period's; the
  // brand string is read either way, as today's lookup keys on it and the identity keeps it.
  ProcessorIdentity identity = IsOfToday(vendor, leaf1_eax)
                                   ? OfToday(LookUpTodayProcessor(vendor, leaf1_eax, brand))
                                   : OfThePeriod(vendor, signature);
  // Set after either branch, so both kinds of identity carry them; vendor and brand are moved only
  // here, after the lookups last read them.
  identity.vendor = std::move(vendor);
  identity.signature = signature;
  identity.brand = std::move(brand);
  return identity;
}
