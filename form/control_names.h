// Every control of the main window by what it shows: the one place its layout name is written.
#pragma once

#include <string_view>

// clang-format off
namespace control {

// The page control, and its pages in tab order.
inline constexpr std::string_view kPageTabs       = "PageControl1";
inline constexpr std::string_view kSummaryPage    = "TabSheet1";
inline constexpr std::string_view kCachePage      = "TabSheet2";
inline constexpr std::string_view kFeaturesetPage = "TabSheet3";
inline constexpr std::string_view kDetailPage     = "TabSheet4";
inline constexpr std::string_view kSupportPage    = "TabSheet6";

// Summary: the background and the panels the rows lie on.
inline constexpr std::string_view kSummaryBackground   = "Image4";
inline constexpr std::string_view kIdentificationPanel = "Panel1";
inline constexpr std::string_view kSpeedPanel          = "Panel17";
inline constexpr std::string_view kCachePanel          = "Panel19";
inline constexpr std::string_view kSystemPanel         = "Panel34";

// Summary: identification rows, each caption and the value beside it.
inline constexpr std::string_view kInstructionSetCaption = "Label1";
inline constexpr std::string_view kInstructionSet        = "Panel2";
inline constexpr std::string_view kVendorCaption         = "Label2";
inline constexpr std::string_view kVendor                = "Panel3";
inline constexpr std::string_view kProcessorCaption      = "Label3";
inline constexpr std::string_view kProcessor             = "Panel4";
inline constexpr std::string_view kCodenameCaption       = "Label4";
inline constexpr std::string_view kCodename              = "Panel5";
inline constexpr std::string_view kPlatformCaption       = "Label5";
inline constexpr std::string_view kPlatform              = "Panel6";
inline constexpr std::string_view kFormFactorCaption     = "Label6";
inline constexpr std::string_view kFormFactor            = "Panel7";
inline constexpr std::string_view kTechCaption           = "Label7";
inline constexpr std::string_view kTech                  = "Panel8";
inline constexpr std::string_view kLevelCaption          = "Label164";
inline constexpr std::string_view kLevel                 = "Panel33";
inline constexpr std::string_view kCoresCaption          = "Label300";
inline constexpr std::string_view kCores                 = "Panel40";
inline constexpr std::string_view kThreadsCaption        = "Label301";
inline constexpr std::string_view kThreads               = "Panel41";
inline constexpr std::string_view kTypeCaption           = "Label8";
inline constexpr std::string_view kType                  = "Panel9";
inline constexpr std::string_view kBrandCaption          = "Label9";
inline constexpr std::string_view kBrand                 = "Panel25";

// Summary: the family, model and stepping grid, column headings, row headings and cells.
inline constexpr std::string_view kFamilyHeading    = "Label10";
inline constexpr std::string_view kModelHeading     = "Label11";
inline constexpr std::string_view kSteppingHeading  = "Label12";
inline constexpr std::string_view kStandardHeading  = "Label13";
inline constexpr std::string_view kStandardFamily   = "Panel10";
inline constexpr std::string_view kStandardModel    = "Panel11";
inline constexpr std::string_view kStandardStepping = "Panel12";
inline constexpr std::string_view kExtendedHeading  = "Label14";
inline constexpr std::string_view kExtendedFamily   = "Panel13";
inline constexpr std::string_view kExtendedModel    = "Panel14";
inline constexpr std::string_view kExtendedStepping = "Panel15";

// Summary: the brand string, the speeds and the caches with their units.
inline constexpr std::string_view kBrandString           = "Panel16";
inline constexpr std::string_view kProcessorSpeedCaption = "Label16";
inline constexpr std::string_view kProcessorSpeed        = "Panel18";
inline constexpr std::string_view kOriginalSpeedCaption  = "Label23";
inline constexpr std::string_view kOriginalSpeed         = "Panel24";
inline constexpr std::string_view kSysclockCaption       = "Label141";
inline constexpr std::string_view kSysclock              = "Panel20";
inline constexpr std::string_view kSysclockUnit          = "Label157";
inline constexpr std::string_view kBusClockCaption       = "Label142";
inline constexpr std::string_view kBusClock              = "Panel21";
inline constexpr std::string_view kBusClockUnit          = "Label158";
inline constexpr std::string_view kMultiplierCaption     = "Label143";
inline constexpr std::string_view kMultiplier            = "Panel22";
inline constexpr std::string_view kOverclockCaption      = "Label144";
inline constexpr std::string_view kOverclock             = "Panel23";
inline constexpr std::string_view kL1CodeCacheCaption    = "Label24";
inline constexpr std::string_view kL1CodeCache           = "Panel26";
inline constexpr std::string_view kL1CodeCacheUnit       = "Label27";
inline constexpr std::string_view kL1DataCacheCaption    = "Label25";
inline constexpr std::string_view kL1DataCache           = "Panel27";
inline constexpr std::string_view kL1DataCacheUnit       = "Label28";
inline constexpr std::string_view kL2CacheSizeCaption    = "Label26";
inline constexpr std::string_view kL2CacheSize           = "Panel28";
inline constexpr std::string_view kL2CacheSizeUnit       = "Label29";
inline constexpr std::string_view kL3CacheSizeCaption    = "Label30";
inline constexpr std::string_view kL3CacheSize           = "Panel29";
inline constexpr std::string_view kL3CacheSizeUnit       = "Label156";
inline constexpr std::string_view kL1CacheSpeedCaption   = "Label31";
inline constexpr std::string_view kL1CacheSpeed          = "Panel30";
inline constexpr std::string_view kL1CacheSpeedUnit      = "Label146";
inline constexpr std::string_view kL2CacheSpeedCaption   = "Label32";
inline constexpr std::string_view kL2CacheSpeed          = "Panel31";
inline constexpr std::string_view kL2CacheSpeedUnit      = "Label145";

// Summary: the instruction-extension labels.
inline constexpr std::string_view kMmxLabel       = "Label19";
inline constexpr std::string_view kMmxPlusLabel   = "Label20";
inline constexpr std::string_view kSseLabel       = "Label21";
inline constexpr std::string_view kSse2Label      = "Label22";
inline constexpr std::string_view kSse3Label      = "Label196";
inline constexpr std::string_view k3DNowLabel     = "Label17";
inline constexpr std::string_view k3DNowPlusLabel = "Label18";

// Summary: memory and the operating system.
inline constexpr std::string_view kTotalMemoryCaption  = "Label190";
inline constexpr std::string_view kTotalMemory         = "Label188";
inline constexpr std::string_view kFreeMemoryCaption   = "Label191";
inline constexpr std::string_view kFreeMemory          = "Label189";
inline constexpr std::string_view kOperatingSystemLine = "Label192";

// Cache: headings, group boxes and the descriptor memo.
inline constexpr std::string_view kL1CacheHeading    = "Label55";
inline constexpr std::string_view kL1LargePageTlbBox = "GroupBox3";
inline constexpr std::string_view kL1SmallPageTlbBox = "GroupBox4";
inline constexpr std::string_view kL1CodeCacheBox    = "GroupBox6";
inline constexpr std::string_view kL1DataCacheBox    = "GroupBox5";
inline constexpr std::string_view kL2CacheHeading    = "Label150";
inline constexpr std::string_view kL2LargePageTlbBox = "GroupBox7";
inline constexpr std::string_view kL2SmallPageTlbBox = "GroupBox8";
inline constexpr std::string_view kL2CacheBox        = "GroupBox9";
inline constexpr std::string_view kL3CacheBox        = "GroupBox10";
inline constexpr std::string_view kDescriptorMemo    = "Memo1";

// Cache: each group box line, its caption and its value.
inline constexpr std::string_view kL1LargeDataTlbCaption      = "Label56";
inline constexpr std::string_view kL1LargeDataTlb             = "Label57";
inline constexpr std::string_view kL1LargeCodeTlbCaption      = "Label58";
inline constexpr std::string_view kL1LargeCodeTlb             = "Label59";
inline constexpr std::string_view kL1SmallDataTlbCaption      = "Label60";
inline constexpr std::string_view kL1SmallDataTlb             = "Label61";
inline constexpr std::string_view kL1SmallCodeTlbCaption      = "Label62";
inline constexpr std::string_view kL1SmallCodeTlb             = "Label63";
inline constexpr std::string_view kL1DataSizeCaption          = "Label64";
inline constexpr std::string_view kL1DataSize                 = "Label68";
inline constexpr std::string_view kL1DataAssociativityCaption = "Label65";
inline constexpr std::string_view kL1DataAssociativity        = "Label69";
inline constexpr std::string_view kL1DataLinesPerTagCaption   = "Label66";
inline constexpr std::string_view kL1DataLinesPerTag          = "Label70";
inline constexpr std::string_view kL1DataLineSizeCaption      = "Label67";
inline constexpr std::string_view kL1DataLineSize             = "Label71";
inline constexpr std::string_view kL1CodeSizeCaption          = "Label76";
inline constexpr std::string_view kL1CodeSize                 = "Label75";
inline constexpr std::string_view kL1CodeAssociativityCaption = "Label77";
inline constexpr std::string_view kL1CodeAssociativity        = "Label72";
inline constexpr std::string_view kL1CodeLinesPerTagCaption   = "Label78";
inline constexpr std::string_view kL1CodeLinesPerTag          = "Label73";
inline constexpr std::string_view kL1CodeLineSizeCaption      = "Label79";
inline constexpr std::string_view kL1CodeLineSize             = "Label74";
inline constexpr std::string_view kL2LargeDataTlbCaption      = "Label80";
inline constexpr std::string_view kL2LargeDataTlb             = "Label83";
inline constexpr std::string_view kL2LargeCodeTlbCaption      = "Label102";
inline constexpr std::string_view kL2LargeCodeTlb             = "Label149";
inline constexpr std::string_view kL2SmallDataTlbCaption      = "Label159";
inline constexpr std::string_view kL2SmallDataTlb             = "Label161";
inline constexpr std::string_view kL2SmallCodeTlbCaption      = "Label160";
inline constexpr std::string_view kL2SmallCodeTlb             = "Label162";
inline constexpr std::string_view kL2SizeCaption              = "Label170";
inline constexpr std::string_view kL2Size                     = "Label163";
inline constexpr std::string_view kL2AssociativityCaption     = "Label171";
inline constexpr std::string_view kL2Associativity            = "Label167";
inline constexpr std::string_view kL2LinesPerTagCaption       = "Label175";
inline constexpr std::string_view kL2LinesPerTag              = "Label168";
inline constexpr std::string_view kL2LineSizeCaption          = "Label176";
inline constexpr std::string_view kL2LineSize                 = "Label169";
inline constexpr std::string_view kL3SizeCaption              = "Label310";
inline constexpr std::string_view kL3Size                     = "Label315";
inline constexpr std::string_view kL3AssociativityCaption     = "Label311";
inline constexpr std::string_view kL3Associativity            = "Label316";
inline constexpr std::string_view kL3LinesPerTagCaption       = "Label312";
inline constexpr std::string_view kL3LinesPerTag              = "Label317";
inline constexpr std::string_view kL3LineSizeCaption          = "Label313";
inline constexpr std::string_view kL3LineSize                 = "Label318";
inline constexpr std::string_view kL3SharedByCaption          = "Label314";
inline constexpr std::string_view kL3SharedBy                 = "Label319";

// Featureset: the frames around the period's columns.
inline constexpr std::string_view kStandardFrame = "Shape2";
inline constexpr std::string_view kExtendedFrame = "Shape1";

// Featureset: the frames around the flags of today, shown only for a processor of today.
inline constexpr std::string_view kTodayStandardFrame = "Shape3";
inline constexpr std::string_view kTodayExtendedFrame = "Shape4";

// Leaf 1 EDX, one label per bit.
inline constexpr std::string_view kLeaf1EdxBit31       = "Label33";
inline constexpr std::string_view kLeaf1EdxBit30       = "Label34";
inline constexpr std::string_view kLeaf1EdxBit29       = "Label35";
inline constexpr std::string_view kLeaf1EdxBit28       = "Label36";
inline constexpr std::string_view kLeaf1EdxBit27       = "Label37";
inline constexpr std::string_view kLeaf1EdxBit26       = "Label38";
inline constexpr std::string_view kLeaf1EdxBit25       = "Label39";
inline constexpr std::string_view kLeaf1EdxBit24       = "Label40";
inline constexpr std::string_view kLeaf1EdxBit23       = "Label41";
inline constexpr std::string_view kLeaf1EdxBit22       = "Label42";
inline constexpr std::string_view kLeaf1EdxBit21       = "Label43";
inline constexpr std::string_view kLeaf1EdxBit20       = "Label44";
inline constexpr std::string_view kLeaf1EdxBit19       = "Label45";
inline constexpr std::string_view kLeaf1EdxBit18       = "Label46";
inline constexpr std::string_view kLeaf1EdxBit17       = "Label47";
inline constexpr std::string_view kLeaf1EdxBit16       = "Label48";
inline constexpr std::string_view kLeaf1EdxBit15       = "Label49";
inline constexpr std::string_view kLeaf1EdxBit14       = "Label50";
inline constexpr std::string_view kLeaf1EdxBit13       = "Label51";
inline constexpr std::string_view kLeaf1EdxBit12       = "Label52";
inline constexpr std::string_view kLeaf1EdxBit11       = "Label53";
inline constexpr std::string_view kLeaf1EdxBit10       = "Label54";
inline constexpr std::string_view kLeaf1EdxBit9        = "Label81";
inline constexpr std::string_view kLeaf1EdxBit8        = "Label82";
inline constexpr std::string_view kLeaf1EdxBit7        = "Label84";
inline constexpr std::string_view kLeaf1EdxBit6        = "Label85";
inline constexpr std::string_view kLeaf1EdxBit5        = "Label86";
inline constexpr std::string_view kLeaf1EdxBit4        = "Label87";
inline constexpr std::string_view kLeaf1EdxBit3        = "Label88";
inline constexpr std::string_view kLeaf1EdxBit2        = "Label89";
inline constexpr std::string_view kLeaf1EdxBit1        = "Label90";
inline constexpr std::string_view kLeaf1EdxBit0        = "Label91";

// Leaf 1 ECX, one label per bit.
inline constexpr std::string_view kLeaf1EcxBit10       = "Label165";
inline constexpr std::string_view kLeaf1EcxBit9        = "Label166";
inline constexpr std::string_view kLeaf1EcxBit8        = "Label172";
inline constexpr std::string_view kLeaf1EcxBit7        = "Label173";
inline constexpr std::string_view kLeaf1EcxBit6        = "Label174";
inline constexpr std::string_view kLeaf1EcxBit5        = "Label178";
inline constexpr std::string_view kLeaf1EcxBit4        = "Label180";
inline constexpr std::string_view kLeaf1EcxBit3        = "Label193";
inline constexpr std::string_view kLeaf1EcxBit2        = "Label194";
inline constexpr std::string_view kLeaf1EcxBit1        = "Label195";
inline constexpr std::string_view kLeaf1EcxBit0        = "Label15";

// Leaf 80000001h EDX, one label per bit.
inline constexpr std::string_view kExtendedEdxBit31    = "Label92";
inline constexpr std::string_view kExtendedEdxBit30    = "Label93";
inline constexpr std::string_view kExtendedEdxBit29    = "Label94";
inline constexpr std::string_view kExtendedEdxBit28    = "Label95";
inline constexpr std::string_view kExtendedEdxBit27    = "Label96";
inline constexpr std::string_view kExtendedEdxBit26    = "Label97";
inline constexpr std::string_view kExtendedEdxBit25    = "Label98";
inline constexpr std::string_view kExtendedEdxBit24    = "Label99";
inline constexpr std::string_view kExtendedEdxBit23    = "Label100";
inline constexpr std::string_view kExtendedEdxBit22    = "Label101";
inline constexpr std::string_view kExtendedEdxBit21    = "Label124";
inline constexpr std::string_view kExtendedEdxBit20    = "Label103";
inline constexpr std::string_view kExtendedEdxBit19    = "Label104";
inline constexpr std::string_view kExtendedEdxBit18    = "Label105";
inline constexpr std::string_view kExtendedEdxBit17    = "Label106";
inline constexpr std::string_view kExtendedEdxBit16    = "Label107";
inline constexpr std::string_view kExtendedEdxBit15    = "Label108";
inline constexpr std::string_view kExtendedEdxBit14    = "Label109";
inline constexpr std::string_view kExtendedEdxBit13    = "Label110";
inline constexpr std::string_view kExtendedEdxBit12    = "Label111";
inline constexpr std::string_view kExtendedEdxBit11    = "Label112";
inline constexpr std::string_view kExtendedEdxBit10    = "Label113";
inline constexpr std::string_view kExtendedEdxBit9     = "Label114";
inline constexpr std::string_view kExtendedEdxBit8     = "Label115";
inline constexpr std::string_view kExtendedEdxBit7     = "Label116";
inline constexpr std::string_view kExtendedEdxBit6     = "Label117";
inline constexpr std::string_view kExtendedEdxBit5     = "Label118";
inline constexpr std::string_view kExtendedEdxBit4     = "Label119";
inline constexpr std::string_view kExtendedEdxBit3     = "Label120";
inline constexpr std::string_view kExtendedEdxBit2     = "Label121";
inline constexpr std::string_view kExtendedEdxBit1     = "Label122";
inline constexpr std::string_view kExtendedEdxBit0     = "Label123";

// Processor detail: each caption and its memo.
inline constexpr std::string_view kGenericDetailCaption     = "Label147";
inline constexpr std::string_view kGenericDetail            = "Memo2";
inline constexpr std::string_view kSpecificDetailsCaption   = "Label148";
inline constexpr std::string_view kSpecificDetails          = "Memo3";
inline constexpr std::string_view kRegistersCaption         = "Label151";
inline constexpr std::string_view kRegisters                = "Memo4";
inline constexpr std::string_view kPipelineDepthCaption     = "Label152";
inline constexpr std::string_view kPipelineDepth            = "Memo5";
inline constexpr std::string_view kInstructionDecodeCaption = "Label153";
inline constexpr std::string_view kInstructionDecode        = "Memo6";
inline constexpr std::string_view kExecutionUnitsCaption    = "Label154";
inline constexpr std::string_view kExecutionUnits           = "Memo7";
inline constexpr std::string_view kExecutionSpeedCaption    = "Label155";
inline constexpr std::string_view kExecutionSpeed           = "Memo8";
inline constexpr std::string_view kMachineCaption           = "Label302";
inline constexpr std::string_view kMachine                  = "Memo11";

// Support: the update group, the report inputs and the privacy statement.
inline constexpr std::string_view kAutoUpdateBox   = "GroupBox1";
inline constexpr std::string_view kUpdateNote      = "Label186";
inline constexpr std::string_view kCheckButton     = "Button2";
inline constexpr std::string_view kReportCaption   = "Label179";
inline constexpr std::string_view kReportPanel     = "Panel32";
inline constexpr std::string_view kBugReportBox    = "CheckBox1";
inline constexpr std::string_view kBetaTesterBox   = "CheckBox2";
inline constexpr std::string_view kCommentBox      = "CheckBox3";
inline constexpr std::string_view kEmailCaption    = "Label184";
inline constexpr std::string_view kEmailEdit       = "Edit2";
inline constexpr std::string_view kNameCaption     = "Label182";
inline constexpr std::string_view kNameEdit        = "Edit1";
inline constexpr std::string_view kCommentsCaption = "Label181";
inline constexpr std::string_view kCommentsMemo    = "Memo9";
inline constexpr std::string_view kPrivacyNotice   = "Memo10";
inline constexpr std::string_view kResetButton     = "Button3";
inline constexpr std::string_view kSubmitButton    = "Button1";
inline constexpr std::string_view kPrivacyLink     = "Label187";
inline constexpr std::string_view kAttachmentsNote = "Memo12";

// The strip below the pages.
inline constexpr std::string_view kCapturePicture = "Image1";
inline constexpr std::string_view kExitPicture    = "Image2";
inline constexpr std::string_view kBuildLine      = "Label183";
inline constexpr std::string_view kDateLine       = "Label185";
inline constexpr std::string_view kCopyrightLine  = "Label177";

}  // namespace control
// clang-format on
