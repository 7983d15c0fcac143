// The Summary's signature grid and codename hint: today's processors show the display figures on
// the "[Extended]" row whatever their vendor and say when the tables do not know them; the
// period's pages stay as they were.
#include "form/control_names.h"
#include "form/signature_step.h"

#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace {

class SignatureStepTest : public StateTest {
 protected:
  std::string Hint(std::string_view name) { return form().At(name).hint; }
  // Family, model and stepping of one row of the grid.
  std::vector<std::string> Row(std::string_view family, std::string_view model, std::string_view stepping) {
    return {Text(family), Text(model), Text(stepping)};
  }
  std::vector<std::string> Standard() { return Row(control::kStandardFamily, control::kStandardModel, control::kStandardStepping); }
  std::vector<std::string> Extended() { return Row(control::kExtendedFamily, control::kExtendedModel, control::kExtendedStepping); }
  int X(std::string_view name) { return form().At(name).x; }
};

using Figures = std::vector<std::string>;

TEST_F(SignatureStepTest, TodaysProcessorsShowTheirDisplayFiguresOnEveryVendor) {
  struct Case {
    const char* dump;
    Figures standard_family_model;  // leaf 1's four-bit fields, as before
    Figures extended;
  };
  const Case cases[] = {
      {"whole-machine/core-ultra-7-155h.txt", {"6", "10"}, {"6", "170", "4"}},
      {"whole-machine/strix-point-24t.txt", {"15", "4"}, {"26", "36", "0"}},
      {"whole-machine/core-i9-13900k.txt", {"6", "7"}, {"6", "183", "1"}},
  };
  for (const Case& c : cases) {
    OpenMachine(c.dump);
    const Figures standard = Standard();
    EXPECT_EQ(Figures(standard.begin(), standard.begin() + 2), c.standard_family_model) << c.dump;
    EXPECT_EQ(Extended(), c.extended) << c.dump;
    EXPECT_TRUE(Enabled(control::kExtendedHeading)) << c.dump;
    EXPECT_EQ(Hint(control::kCodename), "") << c.dump;  // known to the tables
    // The model column has made room for three digits.
    EXPECT_GT(form().At(control::kExtendedModel).w, form().At(control::kExtendedFamily).w) << c.dump;
  }
}

TEST_F(SignatureStepTest, ThePeriodsGridStaysAsItWas) {
  OpenOneCpu("intel/pentium-4-1.60-northwood.txt");
  EXPECT_EQ(Extended(), Figures({"", "", ""}));
  EXPECT_FALSE(Enabled(control::kExtendedHeading));
  OpenOneCpu("amd/athlon-xp-palomino.txt");
  const ExtendedFeatures extended = Facts().extended;  // leaf 80000001h's fields
  EXPECT_EQ(Extended(), Figures({std::to_string(extended.ExtFamily),
                                 std::to_string(extended.ExtModel),
                                 std::to_string(extended.ExtStepping)}));
  EXPECT_TRUE(Enabled(control::kExtendedHeading));
  const FormState fresh = MainFormState();
  for (std::string_view name : {control::kModelHeading, control::kStandardModel, control::kExtendedModel, control::kSteppingHeading, control::kStandardStepping, control::kExtendedStepping}) {
    EXPECT_EQ(X(name), fresh.At(name).x) << name;
    EXPECT_EQ(form().At(name).w, fresh.At(name).w) << name;
  }
  EXPECT_EQ(Hint(control::kCodename), "");
}

// A processor of today no row names: an empty codename, and its hint says why.
TEST_F(SignatureStepTest, AProcessorTheTablesDoNotKnowSaysSo) {
  FakeCpu fake;
  fake.Set(0, {1, 0, 0, 0}).Vendor("AuthenticAMD");
  fake.Signature(Leaf1Eax(0xF, 0xA, 2, 0x10) | 0x7u << 16);  // family 31, model 122
  Use(fake);
  OpenOn(3000);
  RunActivationSequence(form(), MachineInputs());
  EXPECT_EQ(Text(control::kCodename), "");
  EXPECT_EQ(Hint(control::kCodename),
            "This build's tables do not know this processor yet: AuthenticAMD family 31, model "
            "122, stepping 2 (CPUID 1: EAX 01070FA2)");
  EXPECT_EQ(Extended(), Figures({"31", "122", "2"}));
}

}  // namespace
