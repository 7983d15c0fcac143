// Test helpers shared by every folder's tests.
#include "support/dump_fixture.h"

#include <algorithm>
#include <filesystem>

std::string TestDataPath(const std::string& relative) {
  return std::string(HALVANE_TEST_DATA_DIR) + "/" + relative;
}

std::vector<std::string> RecordedDumps() {
  namespace fs = std::filesystem;
  std::vector<std::string> dumps;
  const fs::path root = TestDataPath("");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      dumps.push_back(fs::relative(entry.path(), root).generic_string());
    }
  }
  std::sort(dumps.begin(), dumps.end());
  return dumps;
}

FakeCpu& FakeCpu::Set(uint32_t leaf, CpuidRegisters registers) {
  leaves_[leaf] = registers;
  return *this;
}

FakeCpu& FakeCpu::Vendor(const std::string& twelve_chars) {
  auto word = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
      value |= static_cast<uint32_t>(static_cast<unsigned char>(twelve_chars.at(at + i)))
               << (8 * i);
    }
    return value;
  };
  CpuidRegisters& leaf0 = leaves_[0];
  leaf0.ebx = word(0);
  leaf0.edx = word(4);
  leaf0.ecx = word(8);
  return *this;
}

FakeCpu& FakeCpu::Signature(uint32_t eax, uint32_t ebx) {
  leaves_[1].eax = eax;
  leaves_[1].ebx = ebx;
  return *this;
}

CpuidRegisters FakeCpu::Execute(uint32_t leaf, uint32_t) {
  auto found = leaves_.find(leaf);
  return found == leaves_.end() ? CpuidRegisters{} : found->second;
}

CpuidState FakeCpu::State() const {
  std::vector<CpuidLeaf> leaves;
  for (const auto& [leaf, registers] : leaves_) leaves.push_back({leaf, 0, registers});
  return CpuidState(std::move(leaves), id_flag_toggles);
}

CpuidState DumpState(const std::string& relative) {
  return CpuidStateFromDump(DumpCpuidSource::FromFile(TestDataPath(relative)));
}

void RecordTest::UseDump(const std::string& relative) {
  fake_ = nullptr;
  cpu_ = DumpState(relative);
}

void RecordTest::Use(FakeCpu& fake) {
  fake_ = &fake;
}

const CpuidState& RecordTest::Cpu() {
  if (fake_ != nullptr) cpu_ = fake_->State();
  return cpu_;
}
