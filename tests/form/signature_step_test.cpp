// The Summary's signature grid and codename hint: today's processors show the display figures on
// the "[Extended]" row whatever their vendor and say when the tables do not know them; the
// period's pages stay as they were.
#include "form/signature_step.h"

#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace {

class SignatureStepTest : public StateTest {
 protected:
  std::string Hint(std::string_view name) { return form().At(name).hint; }
  // Family, model and stepping of one row of the grid.
  std::vector<std::string> Row(const char* family, const char* model, const char* stepping) {
    return {Text(family), Text(model), Text(stepping)};
  }
  std::vector<std::string> Standard() { return Row("Panel10", "Panel11", "Panel12"); }
  std::vector<std::string> Extended() { return Row("Panel13", "Panel14", "Panel15"); }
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
    EXPECT_TRUE(Enabled("Label14")) << c.dump;
    EXPECT_EQ(Hint("Panel5"), "") << c.dump;  // known to the tables
    // The model column has made room for three digits.
    EXPECT_GT(form().At("Panel14").w, form().At("Panel13").w) << c.dump;
  }
}

TEST_F(SignatureStepTest, ThePeriodsGridStaysAsItWas) {
  OpenOneCpu("intel/pentium-4-1.60-northwood.txt");
  EXPECT_EQ(Extended(), Figures({"", "", ""}));
  EXPECT_FALSE(Enabled("Label14"));
  OpenOneCpu("amd/athlon-xp-palomino.txt");
  const ExtendedFeatures extended = Facts().extended;  // leaf 80000001h's fields
  EXPECT_EQ(Extended(), Figures({std::to_string(extended.ExtFamily),
                                 std::to_string(extended.ExtModel),
                                 std::to_string(extended.ExtStepping)}));
  EXPECT_TRUE(Enabled("Label14"));
  const FormState fresh = MainFormState();
  for (const char* name : {"Label11", "Panel11", "Panel14", "Label12", "Panel12", "Panel15"}) {
    EXPECT_EQ(X(name), fresh.At(name).x) << name;
    EXPECT_EQ(form().At(name).w, fresh.At(name).w) << name;
  }
  EXPECT_EQ(Hint("Panel5"), "");
}

// A processor of today no row names: an empty codename, and its hint says why.
TEST_F(SignatureStepTest, AProcessorTheTablesDoNotKnowSaysSo) {
  FakeCpu fake;
  fake.Set(0, {1, 0, 0, 0}).Vendor("AuthenticAMD");
  fake.Signature(Leaf1Eax(0xF, 0xA, 2, 0x10) | 0x7u << 16);  // family 31, model 122
  Use(fake);
  OpenOn(3000);
  RunActivationSequence(form(), MachineInputs());
  EXPECT_EQ(Text("Panel5"), "");
  EXPECT_EQ(Hint("Panel5"),
            "This build's tables do not know this processor yet: AuthenticAMD family 31, model "
            "122, stepping 2 (CPUID 1: EAX 01070FA2)");
  EXPECT_EQ(Extended(), Figures({"31", "122", "2"}));
}

}  // namespace
