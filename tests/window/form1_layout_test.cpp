// The windows as laid out, before any activation: names, kinds, places, captions, states.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_names.h"
#include "support/clicks.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/form2.h"
#include "window/form3.h"
#include "window/game_info.h"
#include "window/window_services.h"

namespace {

using K = ControlKind;
// Marks an unchecked geometry. The position is compared only when x or y differs from it, so a
// control that really sits at (0, 0), like the identification panel, has no position check. The
// size is compared only when w differs from it.
constexpr int kAuto = 0;  // a label's size follows its caption: only its place is fixed
// A caption sentinel. The row passes when the caption is any non-empty text instead of an exact
// string.
constexpr std::string_view kAnyText = "<any non-empty text>";

// One row of the expected layout before activation: the control's name, kind, position, size,
// caption and whether it starts enabled.
struct Expected {
  std::string_view name;
  ControlKind kind;
  int x, y, w, h;
  std::string_view caption;
  bool enabled;
};

// clang-format off
constexpr Expected kControls[] = {
    // Summary
    {control::kSummaryBackground,   K::Image,   -8,   0, 353, 529, "",                 true},
    {control::kIdentificationPanel,   K::Panel,    0,   0, 281, 193, "",                 true},
    {control::kInstructionSetCaption,   K::Label,    8,   8, kAuto, kAuto, "Instruction set:", true},
    {control::kInstructionSet,   K::Panel,   80,   8, 113,  17, "",                 true},
    {control::kProcessorCaption,   K::Label,    8,  56, kAuto, kAuto, "Porcessor:",   true},
    {control::kCodenameCaption,   K::Label,    8,  80, kAuto, kAuto, "Codename;",    true},
    {control::kTech,   K::Panel,  240,   8,  33,  17, "",                 true},
    {control::kLevelCaption, K::Label,  208,  32, kAuto, kAuto, "Level:",       true},
    {control::kBrandCaption,   K::Label,  208, 128, kAuto, kAuto, "Brand:",       false},
    {control::kBrand,  K::Panel,  240, 128,  33,  17, "",                 false},
    {control::kSteppingHeading,  K::Label,  112, 160, kAuto, kAuto, "Stepping:",    true},
    {control::kStandardFamily,  K::Panel,   40, 152,  17,  17, "",                 true},
    {control::kExtendedStepping,  K::Panel,  160, 168,  49,  17, "",                 true},
    {control::kStandardHeading,  K::Label,  216, 152, kAuto, kAuto, "[Standard]",   true},
    {control::kExtendedHeading,  K::Label,  216, 168, kAuto, kAuto, "[Extended]",   true},
    {control::kBrandString,  K::Panel,    0, 200, 281,  17, "",                 true},
    {control::kSpeedPanel,  K::Panel,    0, 224, 281, 105, "",                 true},
    {control::kProcessorSpeedCaption,  K::Label,    8,   8, kAuto, kAuto, "Processor speed:", true},
    {control::kProcessorSpeed,  K::Panel,   96,   8, 113,  17, "",                 true},
    {control::kOriginalSpeedCaption,  K::Label,    8,  32, kAuto, kAuto, "Original speed:", false},
    {control::kBusClock,  K::Panel,   96,  80,  49,  17, "",                 true},
    {control::kBusClockCaption, K::Label,    8,  80, kAuto, kAuto, "Bus clock:",   false},
    {control::kBusClockUnit, K::Label,  152,  80, kAuto, kAuto, "Mhz",          false},
    {control::kOverclockCaption, K::Label,  184,  80, kAuto, kAuto, "OC ?",         false},
    {control::kCachePanel,  K::Panel,    0, 336, 281, 153, "",                 true},
    {control::kL2CacheSizeCaption,  K::Label,    8,  56, kAuto, kAuto, "L2 cache size:", true},
    {control::kL3CacheSizeUnit, K::Label,  160,  80, kAuto, kAuto, "Kb",           true},
    {control::kL2CacheSpeedUnit, K::Label,  160, 128, kAuto, kAuto, "Mhz",          true},
    {control::kMmxPlusLabel,  K::Label,  224,  24, kAuto, kAuto, "MMX+",         true},
    {control::kSse3Label, K::Label,  224,  80, kAuto, kAuto, "SSE3",         true},
    {control::k3DNowLabel,  K::Label,  224, 104, kAuto, kAuto, "3DNow:",       true},
    {control::kSystemPanel,  K::Panel,    0, 492, 281,  33, "",                 true},
    {control::kFreeMemoryCaption, K::Label,  160,   4, kAuto, kAuto, "Free memory:", true},
    {control::kTotalMemory, K::Label,   74,   4,  50,  13, control::kTotalMemory,         true},
    {control::kFreeMemory, K::Label,  222,   4,  46,  13, control::kFreeMemory,         true},
    {control::kOperatingSystemLine, K::Label,    2,  18, 277,  13, "",                 true},
    // Cache
    {control::kL1CacheHeading,   K::Label,    160,   0, kAuto, kAuto, "L1 cache:",  true},
    {control::kL1LargePageTlbBox, K::GroupBox,   0,  16, 249,  81, "2-Mbyte/4-Mbyte Pages", true},
    {control::kL1DataCacheBox, K::GroupBox, 144, 184, 137,  81, "L1 Data Cache",  true},
    {control::kL2SmallPageTlbBox, K::GroupBox,   0, 352, 345,  57, "4-Kbyte Pages",  true},
    {control::kL2CacheBox, K::GroupBox,   0, 416, 177,  89, "L2 Cache:",      true},
    {control::kDescriptorMemo,     K::Memo,       0,   0, 313, 289, "",               true},
    // Featureset
    {control::kStandardFrame,   K::Shape,  24, 4, 185, 517, "",    true},
    {control::kExtendedFrame,   K::Shape, 232, 4, 105, 517, "",    true},
    {control::kExtendedEdxBit24,  K::Label, 240, 120, kAuto, kAuto, "mmx", false},
    // Processor detail
    {control::kInstructionDecodeCaption, K::Label,  0, 248, kAuto, kAuto, "Instruction Decode:", true},
    {control::kInstructionDecode,    K::Memo,  96, 248, 257,  65, "",                        true},
    {control::kExecutionSpeed,    K::Memo,  96, 416, 257,  89, "",                        true},
    // Support
    {control::kAutoUpdateBox, K::GroupBox, kAuto, kAuto, kAuto, kAuto, "Auto Update:",     true},
    {control::kCheckButton,   K::Button,   kAuto, kAuto, kAuto, kAuto, "Check",            true},
    {control::kReportCaption,  K::Label,    kAuto, kAuto, kAuto, kAuto, "Report:",          true},
    {control::kBetaTesterBox, K::CheckBox, kAuto, kAuto, kAuto, kAuto, "Become a betatester", true},
    {control::kEmailEdit,     K::Edit,     kAuto, kAuto, kAuto, kAuto, "",                 true},
    {control::kCommentsCaption,  K::Label,    kAuto, kAuto, kAuto, kAuto, "Additional info and  Comments:", true},
    {control::kCommentsMemo,     K::Memo,     kAuto, kAuto, kAuto, kAuto, "",                 true},
    {control::kResetButton,   K::Button,   kAuto, kAuto, kAuto, kAuto, "Reset",            false},
    {control::kSubmitButton,   K::Button,   kAuto, kAuto, kAuto, kAuto, "Submit",           false},
    {control::kPrivacyLink,  K::Label,    kAuto, kAuto, kAuto, kAuto, "Click to view our Privacy statement", true},
    // The strip below the pages
    {control::kCapturePicture,   K::Image,   0, 552,  33,  33, "",         true},
    {control::kExitPicture,   K::Image,  32, 552,  33,  33, "",         true},
    {control::kBuildLine, K::Label, 248, 552, kAuto, kAuto, "Build108", false},
    {control::kDateLine, K::Label, 289, 552,  60,  13, "date",     false},
    {control::kCopyrightLine, K::Label, 144, 568, 209,  13, kAnyText,   true},
};
// clang-format on

class Form1Layout : public ::testing::Test {
 protected:
  // Declared before form, so the services are built first and destroyed after the window that uses
  // them.
  SystemWindowServices services;
  TForm1 form{ThisMachineInputs(), services.Services()};

  // Builds every page so that all named controls exist before any lookup.
  void SetUp() override { form.BuildAllPages(); }

  // A page gets its final size only when it is first shown; shown off any
  // screen the window is never activated, so no activation runs.
  void LayOut() {
    // The window is shown without reaching any screen. Stepping from the last page down to the
    // first shows each page once, and the first page is current at the end.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    auto& pages = static_cast<QTabWidget&>(Control(form, control::kPageTabs));
    for (int i = pages.count() - 1; i >= 0; --i) pages.setCurrentIndex(i);
  }
};

TEST_F(Form1Layout, Window) {
  EXPECT_EQ(form.windowTitle(), "Halvane version 2");
  EXPECT_EQ(form.size(), QSize(365, 613));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.pos(), QPoint(357, 108));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
  // The game info object must be owned by the form, so it is destroyed along with it.
  EXPECT_TRUE(form.GameInfo1().parent() == &form);

  auto* pages = qobject_cast<QTabWidget*>(&Control(form, control::kPageTabs));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->geometry(), QRect(0, 0, 353, 553));
  const std::vector<std::pair<std::string_view, QString>> tabs{{control::kSummaryPage, "Summary"},
                                                      {control::kCachePage, "Cache"},
                                                      {control::kFeaturesetPage, "Featureset"},
                                                      {control::kDetailPage, "Processor detail"},
                                                      {control::kSupportPage, "Support"}};
  // An ASSERT, because the loop below indexes tabs by the page index.
  ASSERT_EQ(pages->count(), static_cast<int>(tabs.size()));
  for (int i = 0; i < pages->count(); ++i) {
    EXPECT_EQ(pages->widget(i)->objectName().toStdString(), tabs[i].first);
    EXPECT_EQ(KindOf(*pages->widget(i)), K::Page);
    EXPECT_EQ(Caption(form, tabs[i].first), tabs[i].second.toStdString());
  }
  EXPECT_EQ(pages->currentIndex(), 0);
}

// Compares each control with its row in kControls. isHidden is used instead of isVisible because
// it reads the control's own flag, which holds before the window is ever shown.
TEST_F(Form1Layout, ControlsStartAsLaidOut) {
  for (const Expected& e : kControls) {
    SCOPED_TRACE(std::string(e.name));
    QWidget& c = Control(form, e.name);
    EXPECT_EQ(KindOf(c), e.kind);
    if (e.x != kAuto || e.y != kAuto) {
      EXPECT_EQ(c.pos(), QPoint(e.x, e.y));
    }
    if (e.w != kAuto) {
      EXPECT_EQ(c.size(), QSize(e.w, e.h));
    }
    if (e.caption == kAnyText) {
      EXPECT_FALSE(Caption(form, e.name).empty());
    } else {
      EXPECT_EQ(Caption(form, e.name), e.caption);
    }
    EXPECT_EQ(c.isEnabled(), e.enabled);
    EXPECT_FALSE(c.isHidden());
  }
}

// Alignment is tested with a bitwise and, so other flags such as a vertical alignment may be set
// as well.
TEST_F(Form1Layout, AlignmentsAndColours) {
  const std::vector<std::pair<std::string_view, Qt::Alignment>> aligned{
      {control::kDateLine, Qt::AlignRight},   {control::kTotalMemory, Qt::AlignRight}, {control::kFreeMemory, Qt::AlignRight},
      {control::kOperatingSystemLine, Qt::AlignHCenter}, {control::kInstructionSet, Qt::AlignHCenter}, {control::kInstructionSetCaption, Qt::AlignLeft}};
  for (const auto& [name, alignment] : aligned) {
    auto* label = qobject_cast<QLabel*>(&Control(form, name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(label->alignment() & alignment) << name;
  }
  // Both notes are compared on red, green and blue only, with the alpha byte masked off.
  EXPECT_EQ(FontColor(form, control::kUpdateNote).rgb() & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(FontColor(form, control::kPrivacyLink).rgb() & 0xFFFFFF, 0x00FFFFu);
  EXPECT_TRUE(Control(form, control::kL1CacheHeading).font().bold());
  EXPECT_TRUE(Control(form, control::kL2CacheHeading).font().bold());
}

// Every memo wraps at the widget width and never shows a vertical scroll bar. Only the descriptor
// memo and the comments memo are editable.
TEST_F(Form1Layout, MemosAsLaidOut) {
  struct MemoCase {
    std::string_view name;
    bool read_only;
  };
  for (auto [name, read_only] : {MemoCase{control::kDescriptorMemo, false}, MemoCase{control::kGenericDetail, true},
                                 MemoCase{control::kPrivacyNotice, true}, MemoCase{control::kCommentsMemo, false}}) {
    auto* memo = qobject_cast<QPlainTextEdit*>(&Control(form, name));
    ASSERT_NE(memo, nullptr) << name;
    EXPECT_EQ(memo->isReadOnly(), read_only) << name;
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth) << name;
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
  }
  // MemoLines returns the memo's text as its separate lines.
  EXPECT_EQ(MemoLines(form, control::kPrivacyNotice),
            (std::vector<std::string>{
                "All the information, (screenshots, info, name....), will be send by ",
                "email, and if you do not have a email client installed, you cant ",
                "use thes feature."}));
  EXPECT_TRUE(MemoLines(form, control::kDescriptorMemo).empty());
  // The descriptor memo lies over everything else on its page.
  EXPECT_EQ(Control(form, control::kCachePage).children().last(), &Control(form, control::kDescriptorMemo));
}

// One column of feature-flag labels on the Featureset page: its x position and its rows, each a
// control name and its expected caption.
struct FlagColumn {
  int x;
  std::vector<std::pair<std::string_view, std::string_view>> rows;  // top row first
};

// Row i of a column sits at y = 8 + 16 * i. For example, the first row is at 8, and the 32nd EDX
// row (i = 31) is at 504. An empty caption in the table skips the caption check for that row. Only
// kExtendedEdxBit24 starts disabled.
TEST_F(Form1Layout, EveryFeatureFlagLabelInItsRow) {
  // clang-format off
  const FlagColumn columns[] = {
      {32, {{control::kLeaf1EdxBit31, "pbe"}, {control::kLeaf1EdxBit30, "ia64"}, {control::kLeaf1EdxBit29, "tm"}, {control::kLeaf1EdxBit28, "htt"},
            {control::kLeaf1EdxBit27, "ss"}, {control::kLeaf1EdxBit26, "sse2"}, {control::kLeaf1EdxBit25, "sse"}, {control::kLeaf1EdxBit24, "fxsr"},
            {control::kLeaf1EdxBit23, "mmx"}, {control::kLeaf1EdxBit22, "acpi"}, {control::kLeaf1EdxBit21, "dtes"}, {control::kLeaf1EdxBit20, "reserved"},
            {control::kLeaf1EdxBit19, "clfl"}, {control::kLeaf1EdxBit18, "psn"}, {control::kLeaf1EdxBit17, "pse36"}, {control::kLeaf1EdxBit16, "pat"},
            {control::kLeaf1EdxBit15, "cmov"}, {control::kLeaf1EdxBit14, "mca"}, {control::kLeaf1EdxBit13, "pge"}, {control::kLeaf1EdxBit12, "mtrr"},
            {control::kLeaf1EdxBit11, "sep"}, {control::kLeaf1EdxBit10, "reserved"}, {control::kLeaf1EdxBit9, "apic"}, {control::kLeaf1EdxBit8, "cx8"},
            {control::kLeaf1EdxBit7, "mce"}, {control::kLeaf1EdxBit6, "pae"}, {control::kLeaf1EdxBit5, "msr"}, {control::kLeaf1EdxBit4, "tsc"},
            {control::kLeaf1EdxBit3, "pse"}, {control::kLeaf1EdxBit2, "de"}, {control::kLeaf1EdxBit1, "vme"}, {control::kLeaf1EdxBit0, "fpu"}}},
      {152, {{control::kLeaf1EcxBit10, "cid"}, {control::kLeaf1EcxBit9, "reserved"}, {control::kLeaf1EcxBit8, "tm2"},
             {control::kLeaf1EcxBit7, "reserved"}, {control::kLeaf1EcxBit6, "reserved"}, {control::kLeaf1EcxBit5, "reserved"},
             {control::kLeaf1EcxBit4, "dscpl"}, {control::kLeaf1EcxBit3, "mon"}, {control::kLeaf1EcxBit2, "reserved"},
             {control::kLeaf1EcxBit1, "reserved"}, {control::kLeaf1EcxBit0, "sse3"}}},
      {240, {{control::kExtendedEdxBit31, ""}, {control::kExtendedEdxBit30, ""}, {control::kExtendedEdxBit29, ""}, {control::kExtendedEdxBit28, ""}, {control::kExtendedEdxBit27, ""},
             {control::kExtendedEdxBit26, ""}, {control::kExtendedEdxBit25, ""}, {control::kExtendedEdxBit24, "mmx"}, {control::kExtendedEdxBit23, ""},
             {control::kExtendedEdxBit22, ""}, {control::kExtendedEdxBit21, ""}, {control::kExtendedEdxBit20, ""}, {control::kExtendedEdxBit19, ""},
             {control::kExtendedEdxBit18, ""}, {control::kExtendedEdxBit17, ""}, {control::kExtendedEdxBit16, ""}, {control::kExtendedEdxBit15, ""},
             {control::kExtendedEdxBit14, ""}, {control::kExtendedEdxBit13, ""}, {control::kExtendedEdxBit12, ""}, {control::kExtendedEdxBit11, ""},
             {control::kExtendedEdxBit10, ""}, {control::kExtendedEdxBit9, ""}, {control::kExtendedEdxBit8, ""}, {control::kExtendedEdxBit7, ""},
             {control::kExtendedEdxBit6, ""}, {control::kExtendedEdxBit5, ""}, {control::kExtendedEdxBit4, ""}, {control::kExtendedEdxBit3, ""},
             {control::kExtendedEdxBit2, ""}, {control::kExtendedEdxBit1, ""}, {control::kExtendedEdxBit0, ""}}},
  };
  // clang-format on
  QWidget& page = Control(form, control::kFeaturesetPage);
  for (const FlagColumn& column : columns) {
    for (size_t i = 0; i < column.rows.size(); ++i) {
      auto [name, caption] = column.rows[i];
      SCOPED_TRACE(std::string(name));
      QWidget& label = Control(form, name);
      EXPECT_EQ(label.parentWidget(), &page);
      EXPECT_EQ(label.pos(), QPoint(column.x, 8 + 16 * static_cast<int>(i)));
      EXPECT_EQ(label.height(), 13);
      if (!caption.empty()) {
        EXPECT_EQ(Caption(form, name), caption);
      }
      EXPECT_EQ(label.isEnabled(), name != control::kExtendedEdxBit24);
    }
  }
  // The two vertical words, one red letter a label.
  for (auto [word, first, x] : {std::tuple{"STANDARD", 125, 8}, std::tuple{"EXTENDED", 133, 216}}) {
    for (int i = 0; i < 8; ++i) {
      std::string name = "Label" + std::to_string(first + i);
      SCOPED_TRACE(name);
      EXPECT_EQ(Control(form, name).geometry().topLeft(), QPoint(x, 16 * i));
      EXPECT_EQ(Control(form, name).height(), 18);
      EXPECT_EQ(Caption(form, name), std::string(1, word[i]));
      EXPECT_EQ(FontColor(form, name).rgb() & 0xFFFFFF, kFlagRed);
    }
  }
}

// Each row names a box, a caption label at x 8 and a value label at value_x, all on one y. Both
// labels must be children of the box. Before activation, a value label shows its own name as its
// caption.
TEST_F(Form1Layout, EveryCacheBoxRow) {
  struct Row {
    std::string_view box, caption_label, caption;
    int y;
    std::string_view value_label;
    int value_x;
  };
  // clang-format off
  const Row rows[] = {
      {control::kL1LargePageTlbBox, control::kL1LargeDataTlbCaption,  "Data TLB:",                      24, control::kL1LargeDataTlb,   88},
      {control::kL1LargePageTlbBox, control::kL1LargeCodeTlbCaption,  "Instruction TLB:",               48, control::kL1LargeCodeTlb,   88},
      {control::kL1SmallPageTlbBox, control::kL1SmallDataTlbCaption,  "Data TLB:",                      24, control::kL1SmallDataTlb,   88},
      {control::kL1SmallPageTlbBox, control::kL1SmallCodeTlbCaption,  "Instruction TLB:",               48, control::kL1SmallCodeTlb,   88},
      {control::kL1DataCacheBox, control::kL1DataSizeCaption,  "Size:",                          16, control::kL1DataSize,   88},
      {control::kL1DataCacheBox, control::kL1DataAssociativityCaption,  "Associativity:",                 32, control::kL1DataAssociativity,   88},
      {control::kL1DataCacheBox, control::kL1DataLinesPerTagCaption,  "Lines per Tag:",                 48, control::kL1DataLinesPerTag,   88},
      {control::kL1DataCacheBox, control::kL1DataLineSizeCaption,  "Line Size:",                     64, control::kL1DataLineSize,   88},
      {control::kL1CodeCacheBox, control::kL1CodeSizeCaption,  "Size:",                          16, control::kL1CodeSize,   88},
      {control::kL1CodeCacheBox, control::kL1CodeAssociativityCaption,  "Associativity:",                 32, control::kL1CodeAssociativity,   88},
      {control::kL1CodeCacheBox, control::kL1CodeLinesPerTagCaption,  "Lines per Tag:",                 48, control::kL1CodeLinesPerTag,   88},
      {control::kL1CodeCacheBox, control::kL1CodeLineSizeCaption,  "Line Size:",                     64, control::kL1CodeLineSize,   88},
      {control::kL2LargePageTlbBox, control::kL2LargeDataTlbCaption,  "L2 Data TLB:",                   24, control::kL2LargeDataTlb,   88},
      {control::kL2LargePageTlbBox, control::kL2LargeCodeTlbCaption, "Instruction TLB:",               40, control::kL2LargeCodeTlb,  88},
      {control::kL2SmallPageTlbBox, control::kL2SmallDataTlbCaption, "L2 Data TLB:",                   24, control::kL2SmallDataTlb, 152},
      {control::kL2SmallPageTlbBox, control::kL2SmallCodeTlbCaption, "L2 Instruction or Unified TLB:", 40, control::kL2SmallCodeTlb, 152},
      {control::kL2CacheBox, control::kL2SizeCaption, "Size:",                          24, control::kL2Size,  80},
      {control::kL2CacheBox, control::kL2AssociativityCaption, "Associativity:",                 40, control::kL2Associativity,  80},
      {control::kL2CacheBox, control::kL2LinesPerTagCaption, "Lines per Tag:",                 56, control::kL2LinesPerTag,  80},
      {control::kL2CacheBox, control::kL2LineSizeCaption, "Line Size:",                     72, control::kL2LineSize,  80},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.caption_label));
    QWidget& box = Control(form, row.box);
    QWidget& caption = Control(form, row.caption_label);
    QWidget& value = Control(form, row.value_label);
    EXPECT_EQ(caption.parentWidget(), &box);
    EXPECT_EQ(value.parentWidget(), &box);
    EXPECT_EQ(caption.pos(), QPoint(8, row.y));
    EXPECT_EQ(value.pos(), QPoint(row.value_x, row.y));
    EXPECT_EQ(Caption(form, row.caption_label), row.caption);
    EXPECT_EQ(Caption(form, row.value_label), row.value_label);
  }
}

// Every named control carries the kind its name says, and no name is used twice.
void ExpectNamesMatchKinds(QWidget& window) {
  // Names are split into a leading run of letters and a trailing run of digits. For example,
  // "Label12" yields "Label" and must be K::Label. A name without trailing digits, or with a
  // prefix missing from this map, is skipped. Both the map and the pattern are built once and
  // shared by every call.
  static const std::map<QString, ControlKind> kPrefixes{
      {"TabSheet", K::Page}, {"Label", K::Label},       {"Panel", K::Panel},
      {"Memo", K::Memo},     {"GroupBox", K::GroupBox}, {"CheckBox", K::CheckBox},
      {"Edit", K::Edit},     {"Button", K::Button},     {"Image", K::Image},
      {"Shape", K::Shape}};
  static const QRegularExpression kName("^([A-Za-z]+)\\d+$");
  std::set<QString> seen;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    QRegularExpressionMatch m = kName.match(w->objectName());
    auto kind = m.hasMatch() ? kPrefixes.find(m.captured(1)) : kPrefixes.end();
    if (kind == kPrefixes.end()) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    // set::insert reports false in second when the name was already seen.
    EXPECT_TRUE(seen.insert(w->objectName()).second) << "name used twice";
    EXPECT_EQ(KindOf(*w), kind->second);
  }
}

// Where a label's caption is inked, in its parent's coordinates.
QRect InkOf(const QLabel& label) {
  // tightBoundingRect is relative to a baseline origin at x = 0. Moving it by the aligned left
  // edge and the baseline gives the ink in the parent's coordinates. QRect::right is width - 1
  // past left, hence the + 1 for right alignment. AlignHCenter is tested after AlignRight, so it
  // wins when both are set. For example, a box at left 10 and width 100 with an advance of 40
  // centres the text at 10 + 30 = 40.
  QFontMetrics metrics(label.font());
  QRect ink = metrics.tightBoundingRect(label.text());
  int advance = metrics.horizontalAdvance(label.text());
  QRect box = label.contentsRect().translated(label.pos());
  int left = box.left();
  if (label.alignment() & Qt::AlignRight) left = box.right() + 1 - advance;
  if (label.alignment() & Qt::AlignHCenter) left = box.left() + (box.width() - advance) / 2;
  // A vertically centred label centres one line's height in its box. Otherwise the baseline is one
  // ascent below the box's top.
  int baseline = label.alignment() & Qt::AlignVCenter
                     ? box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent()
                     : box.top() + metrics.ascent();
  return ink.translated(left, baseline);
}

// No caption is cut off by its own control or its parent, and none runs
// under a neighbour; the descriptor memo covers its page's headings by design.
void ExpectCaptionsUncovered(QWidget& window) {
  // Labels with no text or no object name are not checked.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->objectName().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString());
    // A glyph's antialiased fringe may stick out by a pixel at either side.
    QRect ink = InkOf(*label);
    // Shrinking the ink by a pixel at each side allows for the glyph fringe noted above.
    EXPECT_TRUE(label->geometry().contains(ink.adjusted(1, 0, -1, 0))) << "clipped by its width";
    EXPECT_TRUE(label->parentWidget()->rect().contains(ink.adjusted(1, 0, -1, 0)))
        << "clipped by its parent";
    // Today's Featureset labels lie where the period's do; only one of the two sets shows.
    if (label->isHidden()) continue;
    // Only siblings that share the label's parent are compared with it.
    for (QObject* object : label->parentWidget()->children()) {
      auto* other = qobject_cast<QWidget*>(object);
      if (!other || other == label || other->isHidden() || other->objectName().toStdString() == control::kDescriptorMemo) continue;
      if (other->property("halvaneKind").isValid() &&
          (KindOf(*other) == K::Shape || KindOf(*other) == K::Image)) {
        continue;  // backgrounds
      }
      auto* other_label = qobject_cast<QLabel*>(other);
      // A plain label is compared by its ink, since its rectangle may reach well past its text. An
      // empty plain label gives an empty QRect, which intersects nothing. Framed labels and labels
      // with children are compared by their whole geometry, like any other widget.
      bool plain_label = other_label && other_label->frameShape() == QFrame::NoFrame &&
                         other_label->children().isEmpty();
      QRect area = plain_label ? (other_label->text().isEmpty() ? QRect() : InkOf(*other_label))
                               : other->geometry();
      EXPECT_FALSE(area.intersects(ink.adjusted(1, 0, -1, 0)))
          << "runs under " << other->objectName().toStdString();
    }
  }
  // A named button's caption plus 20 pixels for a check box indicator, or 8 for any other button,
  // must fit its width.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->property("halvaneKind").isValid()) continue;
    int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
    int indicator = KindOf(*button) == K::CheckBox ? 20 : 8;
    EXPECT_LE(text + indicator, button->width()) << button->objectName().toStdString();
  }
  // A group box title must be strictly narrower than the box less 16 pixels.
  for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
    EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->title()), box->width() - 16)
        << box->objectName().toStdString();
  }
}

// Every page has been laid out before the names and captions are checked.
TEST_F(Form1Layout, NamesAndCaptionsHold) {
  LayOut();
  // A window shown unfilled fills itself (a compositor need not activate it),
  // so the captions are checked beside the values of a real processor.
  ASSERT_NE(Caption(form, control::kVendor), "") << "the shown window stayed empty";
  ExpectNamesMatchKinds(form);
  ExpectCaptionsUncovered(form);
}

TEST_F(Form1Layout, ExitPictureEndsTheProcessAtOnce) {
  // The threadsafe style runs the child as a fresh copy of the test binary instead of a bare fork.
  // The child must exit with code 0, and the empty pattern accepts any output.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Click(Control(form, control::kExitPicture)), ::testing::ExitedWithCode(0), "");
}

// Without WA_QuitOnClose, closing this window does not end the application. Clicking OK only hides
// the window.
TEST(SmallWindows, PrivacyStatementStartsHiddenAndHidesOnOk) {
  TForm2 form;
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(form.windowTitle(), "Privacy statement");
  EXPECT_EQ(form.size(), QSize(311, 214));
  EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form.testAttribute(Qt::WA_QuitOnClose));
  const std::pair<std::string_view, std::string_view> captions[] = {
      {"Label1", "By submitting your information to Brackwell (Auther),"},
      {"Label2", "you are agreed to send the following information to Auther:"},
      {"Label3", "-Screen shots of the panel pages, Summary, Cache,"},
      {"Label4", "Featureset and processor detail."},
      {"Label5", "-Information you have Entered in the support boxes."},
      {"Button1", "OK"}};
  for (auto [name, caption] : captions) EXPECT_EQ(Caption(form, name), caption) << name;
  ExpectNamesMatchKinds(form);
  ExpectCaptionsUncovered(form);

  form.show();
  qobject_cast<QAbstractButton*>(&Control(form, "Button1"))->click();
  EXPECT_TRUE(form.isHidden());
}

// The notice has no system menu and no close, minimise or maximise buttons, and it does not end
// the application when closed.
TEST(SmallWindows, DownloadNoticeStartsHiddenWithoutBorderIcons) {
  TForm3 form;
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(form.windowTitle(), "Downloding...Please wait.");
  EXPECT_EQ(form.size(), QSize(324, 114));
  EXPECT_FALSE(form.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(Caption(form, "Label1"), "The new version, is being dowmload, please wait.");
  EXPECT_EQ(FontColor(form, "Label1").rgb() & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Control(form, "Label1").font().pixelSize(), 13);
  ExpectNamesMatchKinds(form);
  ExpectCaptionsUncovered(form);
}

}  // namespace
