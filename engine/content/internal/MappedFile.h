#pragma once

#include <string>
#include <string_view>

namespace brenvale {

/// A read-only view of a whole content file. The system reads it in as it is touched.
class MappedFile {
public:
    /// Throws ContentError if the file cannot be read.
    explicit MappedFile(std::string path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }
    /// Starts reading in the background, so that a later reader does not wait for the disk.
    void prefetch() const;
    [[noreturn]] void reportDamaged() const;

private:
    std::string path_;
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace brenvale
