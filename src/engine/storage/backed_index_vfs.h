#pragma once

namespace Engine {

/// The name of a SQLite VFS that is the default one, but for the index beside a write-ahead log. SQLite maps that
/// index into memory, and a store into a page that has no block behind it on a full disk is a SIGBUS, which ends the
/// process. SQLite grows the index by writing one byte in each 4 KiB page, and that takes only one block of a disk of
/// 1 KiB blocks. So each region of the index that SQLite maps for writing is first given all its blocks; where the
/// disk has none left, the map fails with `SQLITE_FULL`, as any write to a full disk does. It opens no file of its own,
/// so SQLite's locks are left as they are, and the files on the disk are those of the default VFS. Registered at the
/// first call; any thread may call it.
const char* BackedIndexVfs();

}  // namespace Engine
