// Today's Featureset page: every label named as Linux names the flag, lit where the processor
// has it, in frames of its own that the period's processors never see.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "facts/feature_names.h"
#include "form/control_names.h"
#include "form/featureset_step.h"
#include "form/today_flag_labels.h"
#include "support/form_fixture.h"

namespace {

class FeaturesetTodayTest : public StateTest {
 protected:
  ProcessorFacts Show(const std::string& dump) {
    Open(dump);
    ProcessorFacts facts = Facts();
    ShowFeaturesetPage(form(), facts);
    return facts;
  }

  // The shown label whose caption is `caption`, or nothing.
  const ControlState* Shown(std::string_view caption) {
    for (const TodayFlagLabel& label : TodayFlagLabels()) {
      if (Text(label.control) == caption && !Hidden(label.control)) {
        return &form().At(label.control);
      }
    }
    return nullptr;
  }

  bool Lit(const ControlState& label) {
    return Enabled(label.name) && Colour(label.name) == kFlagGreen;
  }
};

struct TodayCase {
  const char* dump;
  std::vector<std::string_view> lit;
  std::vector<std::string_view> greyed;
};

TEST_F(FeaturesetTodayTest, TodaysProcessorsShowTheirFlagsByTheirLinuxNames) {
  // clang-format off
  const TodayCase cases[] = {
      {"intel/core-i7-13700k.txt",
       {"pni", "sse4_2", "pclmulqdq", "avx", "f16c", "fma", "rdrand", "xsave", "avx2", "bmi1",
        "bmi2", "sha_ni", "vaes", "gfni", "avx_vnni", "abm", "3dnowprefetch", "lm", "rdtscp", "ht"},
       {"avx512f", "avx512_bf16", "amx_tile", "sse4a", "xop", "cid", "hypervisor", "syscall",
        "avx10"}},
      {"amd-modern/epyc-9654-genoa.txt",
       {"ssse3", "avx512f", "avx512ifma", "avx512_vbmi2", "avx512_vnni", "avx512_vpopcntdq",
        "avx512_bf16", "gfni", "sse4a", "abm", "mwaitx", "perfctr_llc", "fxsr_opt", "mmxext",
        "syscall"},
       {"avx512_fp16", "amx_tile", "avx_vnni", "xop", "fma4", "3dnow", "avx10"}},
      {"intel-modern/xeon-658x-granite-rapids.txt",
       {"amx_tile", "amx_bf16", "amx_int8", "avx512_fp16", "avx512_bf16", "avx_vnni", "avx10.1"},
       {"sse4a", "xop", "fma4", "hypervisor"}},
      {"amd-modern/fx-8350-vishera.txt",
       {"xop", "fma4", "sse4a", "abm", "avx", "aes", "f16c", "bmi1"},
       {"avx2", "rdrand", "avx512f", "rdseed"}},
  };
  // clang-format on
  for (const TodayCase& c : cases) {
    SCOPED_TRACE(c.dump);
    const ProcessorFacts facts = Show(c.dump);
    ASSERT_TRUE(facts.identity.of_today);
    for (std::string_view name : c.lit) {
      const ControlState* label = Shown(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_TRUE(Lit(*label)) << name;
    }
    for (std::string_view name : c.greyed) {
      const ControlState* label = Shown(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_FALSE(Enabled(label->name)) << name;
      EXPECT_NE(Colour(label->name), kFlagGreen) << name;
    }
    // Every label is lit exactly where the report's features name its flag, and every feature
    // of leaves 1 and 80000001h has its label: no set bit of theirs reads "reserved".
    const std::vector<std::string_view>& features = facts.feature_names;
    for (const TodayFlagLabel& label : TodayFlagLabels()) {
      const bool has = std::count(features.begin(), features.end(), label.name) == 1;
      EXPECT_EQ(Lit(form().At(label.control)), has) << label.name;
      if (label.name != kVersionedFlag) {
        EXPECT_EQ(Text(label.control), label.name);
      }
    }
    for (const FeatureRow& row : feature_names::kRows) {
      if (row.leaf != 1 && row.leaf != 0x80000001) continue;
      if (std::count(features.begin(), features.end(), row.name) == 0) continue;
      const ControlState* label = Shown(row.name);
      ASSERT_NE(label, nullptr) << row.name;
      EXPECT_TRUE(Lit(*label)) << row.name;
    }
    // The period's frames, words and labels give way to today's.
    for (std::string_view period : std::initializer_list<std::string_view>{control::kExtendedFrame, control::kStandardFrame, "Label125", control::kLeaf1EdxBit26, control::kLeaf1EcxBit0, control::kExtendedEdxBit31}) {
      EXPECT_TRUE(Hidden(period)) << period;
    }
    for (std::string_view frame : kTodayFlagFrames) EXPECT_FALSE(Hidden(frame)) << frame;
  }
}

TEST_F(FeaturesetTodayTest, EveryExtensionOfTodayHasALabel) {
  // clang-format off
  const std::vector<std::string_view> extensions = {
      "ssse3", "sse4_1", "sse4_2", "popcnt", "aes", "pclmulqdq", "avx", "f16c", "fma", "rdrand",
      "rdseed", "xsave", "avx2", "bmi1", "bmi2", "adx", "erms", "sha_ni", "avx512f", "avx512dq",
      "avx512cd", "avx512bw", "avx512vl", "avx512ifma", "avx512vbmi", "avx512_vbmi2",
      "avx512_vnni", "avx512_bitalg", "avx512_vpopcntdq", "avx512_bf16", "avx512_fp16", "vaes",
      "vpclmulqdq", "gfni", "avx_vnni", "amx_tile", "amx_bf16", "amx_int8", "abm", "sse4a",
      "xop", "fma4", "avx10"};
  // clang-format on
  Show("intel/core-i7-13700k.txt");
  for (std::string_view name : extensions) EXPECT_NE(Shown(name), nullptr) << name;
}

// The period's page stays as it was: today's frames stay hidden, also where the same page showed
// a processor of today before.
TEST_F(FeaturesetTodayTest, PeriodProcessorsNeverSeeTodaysFrames) {
  const FormState fresh = MainFormState();
  for (const char* dump : {"intel/pentium-4-1.60-northwood.txt", "amd/athlon-64-3000.txt"}) {
    for (bool after_today : {false, true}) {
      SCOPED_TRACE(std::string(dump) + (after_today ? " after Granite Rapids" : ""));
      Open(dump);
      if (after_today) {
        UseDump("intel-modern/xeon-658x-granite-rapids.txt");
        ShowFeaturesetPage(form(), Facts());
        UseDump(dump);
      }
      ProcessorFacts facts = Facts();
      ShowFeaturesetPage(form(), facts);
      ASSERT_FALSE(facts.identity.of_today);
      for (std::string_view frame : kTodayFlagFrames) EXPECT_TRUE(Hidden(frame)) << frame;
      for (const TodayFlagLabel& label : TodayFlagLabels()) EXPECT_TRUE(Hidden(label.control));
      for (const ControlState& control : fresh.Controls()) {
        if (control.parent == form().At(control::kExtendedFrame).parent) {
          EXPECT_EQ(Hidden(control.name), !control.visible) << control.name;
        }
      }
      EXPECT_EQ(Text(control::kLeaf1EcxBit0), "sse3");
    }
  }
}

}  // namespace
