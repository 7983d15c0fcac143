// Collecting the system facts.
#include "window/game_info.h"

#include <QString>

#include "components/screen_capture.h"

TGameInfo::TGameInfo(QObject* parent, ScreenSource* screen, SystemFactFiles files)
    : QObject(parent), files_(std::move(files)) {
  setObjectName("GameInfo1");
  computer_name_ = FromSystemText(HostName());
  user_name_ = FromSystemText(UserName());
  if (std::optional<KernelFacts> kernel = ReadKernelFacts()) {
    os_version_ = VersionText(kernel->release);
    os_platform_ = FromSystemText(kernel->system);
    machine_ = kernel->machine;
  }
  // The screen stands in for the display settings.
  if (screen) {
    const QRect area = screen->ScreenRect();
    if (!area.isEmpty()) {
      disp_resu_ = std::to_string(area.width()) + "," + std::to_string(area.height());
      bits_pixel_ = std::to_string(screen->Depth());
    }
  }
  cpu_vendor_ = FromSystemText(ReadProcessorVendor(files_));
}

uint64_t TGameInfo::GetMemoryValue(uint32_t index) const {
  if (index == 6 || index == 7) {
    uint64_t address_space = UserAddressSpaceBytes();
    if (index == 6) return address_space >> 10;
    uint64_t mapped = ReadProcessVirtualBytes(files_);
    return (mapped < address_space ? address_space - mapped : 0) >> 10;
  }
  if (index < 1 || index > 7) return 0;
  MemoryFigures memory = ReadMemoryFigures(files_);
  switch (index) {
    case 1:
      return memory.total_bytes == 0 || memory.available_bytes > memory.total_bytes
                 ? 0
                 : (memory.total_bytes - memory.available_bytes) * 100 / memory.total_bytes;
    case 2:
      return memory.total_bytes >> 10;
    case 3:
      return memory.available_bytes >> 10;
    case 4:
      return memory.swap_total_bytes >> 10;
    default:
      return memory.swap_free_bytes >> 10;
  }
}

uint64_t TGameInfo::GetSystemValue(uint32_t index) const {
  switch (index) {
    case 1:
      return ::PageSize();
    case 2:
      return ::ActiveProcessorMask();
    case 3:
      return ProcessorCount();
    case 4:
      return ProcessorTypeCode(machine_);
    // Memory is mapped at page granularity here.
    case 5:
      return ::PageSize();
    default:
      return 0;
  }
}
