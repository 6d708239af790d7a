#pragma once
// How much working memory is free, for the start-up test.
namespace lotto49 {

class MemoryProbe {
 public:
  virtual ~MemoryProbe() = default;
  virtual long long freeBytes() = 0;
};

// Reads MemAvailable from /proc/meminfo (and the address-space limit).
class SystemMemoryProbe : public MemoryProbe {
 public:
  long long freeBytes() override;
};

class FixedMemoryProbe : public MemoryProbe {
 public:
  explicit FixedMemoryProbe(long long bytes) : bytes_(bytes) {}
  long long freeBytes() override { return bytes_; }

 private:
  long long bytes_;
};

}  // namespace lotto49
