#include "engine/storage/backed_index_vfs.h"

#include <cerrno>
#include <cstdint>

#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine {
namespace {

/// A file of ours. The default VFS's own file follows it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

/// The default VFS, as it was when ours was made.
sqlite3_vfs* Default() {
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

/// Calls the same method of the default VFS's file.
template <auto method>
struct Forward;

template <typename Result, typename... Arguments, Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
struct Forward<method> {
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* const inner = reinterpret_cast<File*>(file)->inner;
        return (inner->pMethods->*method)(inner, arguments...);
    }
};

/// Where the region is mapped for writing, every page of it gets its blocks now, and not at the first store into
/// it. A region mapped for reading only, or a kernel older than Linux 5.14, which does not know the advice, leaves
/// the region as the default VFS mapped it.
int MapIndex(sqlite3_file* file, int region, int regionBytes, int grow, void volatile** memory) {
    const int result = Forward<&sqlite3_io_methods::xShmMap>::Call(file, region, regionBytes, grow, memory);
    if (result != SQLITE_OK || *memory == nullptr) return result;
    // Where a page holds more than one region, the advice is given from the start of the page.
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(*memory);
    const std::uintptr_t pageStart = start & ~(pageBytes - 1);
    auto* const page = reinterpret_cast<void*>(pageStart);
    if (madvise(page, start + regionBytes - pageStart, MADV_POPULATE_WRITE) == 0 || errno != EFAULT) return result;
    // The store would have been a SIGBUS. SQLite keeps the address that it is handed, even with an error.
    *memory = nullptr;
    return SQLITE_FULL;
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Forward<&sqlite3_io_methods::xClose>::Call,
    .xRead = Forward<&sqlite3_io_methods::xRead>::Call,
    .xWrite = Forward<&sqlite3_io_methods::xWrite>::Call,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate>::Call,
    .xSync = Forward<&sqlite3_io_methods::xSync>::Call,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize>::Call,
    .xLock = Forward<&sqlite3_io_methods::xLock>::Call,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock>::Call,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock>::Call,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl>::Call,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    .xShmMap = MapIndex,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock>::Call,
    .xShmBarrier = Forward<&sqlite3_io_methods::xShmBarrier>::Call,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap>::Call,
    .xFetch = Forward<&sqlite3_io_methods::xFetch>::Call,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* const ours = reinterpret_cast<File*>(file);
    ours->inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int result = Default()->xOpen(Default(), name, ours->inner, flags, outFlags);
    // A file that did not open has no methods, and SQLite then does not close it.
    ours->base.pMethods = ours->inner->pMethods == nullptr ? nullptr : &kMethods;
    return result;
}

/// The default VFS with its own name, its own files and nothing else of its own: the default's other methods, and
/// the data that they read, serve it as they are.
sqlite3_vfs Vfs() {
    sqlite3_vfs vfs = *Default();
    vfs.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
    vfs.pNext = nullptr;
    vfs.zName = "backed-index";
    vfs.xOpen = Open;
    return vfs;
}

}  // namespace

const char* BackedIndexVfs() {
    // SQLite's list of VFSs is the process's, and keeps what it is given for the rest of it.
    static sqlite3_vfs* const vfs = [] {
        static sqlite3_vfs ours = Vfs();
        sqlite3_vfs_register(&ours, 0);
        return &ours;
    }();
    return vfs->zName;
}

}  // namespace Engine
