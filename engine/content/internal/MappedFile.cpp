/*
 * Maps a content file whole and closes it again; the mapping lasts until the destructor undoes it,
 * so views from bytes() must not outlive the object.
 */
#include "engine/content/internal/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/content/Content.h"

namespace brenvale {

MappedFile::MappedFile(std::string path) : path_(std::move(path)) {
    const int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw ContentError("Game content is missing: " + path_);
    struct stat status{};
    if (fstat(file, &status) == 0) size_ = static_cast<std::size_t>(status.st_size);
    // An empty file, or one whose size fstat could not tell, leaves size_ at 0, which mmap
    // refuses, so it is reported as damaged.
    address_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (address_ == MAP_FAILED) reportDamaged();
}

MappedFile::~MappedFile() {
    munmap(address_, size_);
}

void MappedFile::prefetch() const {
    madvise(address_, size_, MADV_WILLNEED);
}

void MappedFile::reportDamaged() const {
    throw ContentError("Game content is damaged: " + path_);
}

}  // namespace brenvale
