// A file mapped read-only into memory. Only the pages read are loaded, and
// they are the system's file cache, shared with every other reader: a large
// file looked up in a few places (a font) costs a few pages, not its size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class MappedFile {
 public:
  MappedFile() = default;
  // Maps the whole file; empty (Data() null) when it cannot be opened, is
  // not a regular file, is empty or cannot be mapped.
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* Data() const { return static_cast<const unsigned char*>(data_); }
  size_t Size() const { return size_; }
  bool Empty() const { return data_ == nullptr; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace engine
