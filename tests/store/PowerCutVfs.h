#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace wr::testing {

/// A SQLite VFS over the default one that keeps, per file, what every write and truncation
/// since the file's last sync replaced, so that a power cut can be played: from the chosen
/// operation on every write, truncation and sync fails as if the machine had stopped, and
/// CutPower() then takes back everything not synced, on the real files, and wipes the shared
/// memory index (-shm), which does not survive a power loss either. Syncs reach no disk (the
/// log says what they would have kept), so hundreds of rounds stay quick.
///
/// While it lives it is the default VFS, so the store under test uses it unchanged. One at a
/// time, main thread only.
class PowerCutVfs {
  public:
    PowerCutVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "powercut";
        vfs_.pNext = nullptr;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        vfs_.xDelete = Delete;
        active_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerCutVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        active_ = nullptr;
    }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    /// Writes, truncations and syncs so far.
    long operations() const { return operations_; }
    /// The machine stops before operation `index` (counted from 0 by operations()); -1: never.
    void StopAt(long index) { stopAt_ = index; }
    bool stopped() const { return stopAt_ >= 0 && operations_ >= stopAt_; }

    /// Takes back every write and truncation not synced, newest first, drops the -shm index of
    /// `database` and lets the machine run again with the count at 0. Every connection must be
    /// closed.
    void CutPower(const std::string& database) {
        for (auto& [path, undo] : unsynced_) {
            const int fd = ::open(path.c_str(), O_RDWR);
            if (fd < 0) continue;
            for (auto change = undo.rbegin(); change != undo.rend(); ++change) {
                if (::ftruncate(fd, change->oldSize) != 0) break;
                if (!change->oldBytes.empty() &&
                    ::pwrite(fd, change->oldBytes.data(), change->oldBytes.size(), change->offset) <
                        0)
                    break;
            }
            ::close(fd);
        }
        ::unlink((database + "-shm").c_str());
        unsynced_.clear();
        operations_ = 0;
        stopAt_ = -1;
    }

  private:
    /// What one write or truncation replaced: the bytes and the file's size before it.
    struct Change {
        off_t offset = 0;
        std::string oldBytes;
        off_t oldSize = 0;
    };
    struct File {
        sqlite3_file base;
        const sqlite3_io_methods* methods;
        std::string* path;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    /// Counts an operation; false when the machine has stopped.
    static bool Running() {
        PowerCutVfs& self = *active_;
        if (self.stopped()) return false;
        ++self.operations_;
        return true;
    }
    /// The file's size and the bytes in [offset, offset + amount) before a change.
    static Change Before(File* file, sqlite3_int64 offset, sqlite3_int64 amount) {
        Change change;
        change.offset = offset;
        sqlite3_int64 size = 0;
        file->methods->xFileSize(file->Real(), &size);
        change.oldSize = size;
        if (offset < size) {
            change.oldBytes.resize(static_cast<size_t>(std::min(amount, size - offset)));
            file->methods->xRead(file->Real(), change.oldBytes.data(),
                                 static_cast<int>(change.oldBytes.size()), offset);
        }
        return change;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        File* file = Of(f);
        if (!Running()) return SQLITE_IOERR_WRITE;
        active_->unsynced_[*file->path].push_back(Before(file, offset, amount));
        return file->methods->xWrite(file->Real(), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        File* file = Of(f);
        if (!Running()) return SQLITE_IOERR_TRUNCATE;
        sqlite3_int64 now = 0;
        file->methods->xFileSize(file->Real(), &now);
        active_->unsynced_[*file->path].push_back(Before(file, size, now - size));
        return file->methods->xTruncate(file->Real(), size);
    }
    static int Sync(sqlite3_file* f, int) {
        if (!Running()) return SQLITE_IOERR_FSYNC;
        active_->unsynced_.erase(*Of(f)->path);
        return SQLITE_OK;
    }
    static int Close(sqlite3_file* f) {
        File* file = Of(f);
        const int code = file->methods->xClose(file->Real());
        delete file->path;
        return code;
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = Of(f);
        std::memset(file, 0, sizeof(File));
        sqlite3_vfs* real = active_->real_;
        const int code = real->xOpen(real, name, file->Real(), flags, outFlags);
        if (code != SQLITE_OK || file->Real()->pMethods == nullptr) {
            file->base.pMethods = nullptr;
            return code;
        }
        file->methods = file->Real()->pMethods;
        file->path = new std::string(name != nullptr ? name : "");
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            m.iVersion = 2;  // no memory-mapped reads: every byte goes through xRead and xWrite
            m.xClose = Close;
            m.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
                return Of(f)->methods->xRead(Of(f)->Real(), d, n, o);
            };
            m.xWrite = Write;
            m.xTruncate = Truncate;
            m.xSync = Sync;
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
                return Of(f)->methods->xFileSize(Of(f)->Real(), s);
            };
            m.xLock = [](sqlite3_file* f, int l) {
                return Of(f)->methods->xLock(Of(f)->Real(), l);
            };
            m.xUnlock = [](sqlite3_file* f, int l) {
                return Of(f)->methods->xUnlock(Of(f)->Real(), l);
            };
            m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return Of(f)->methods->xCheckReservedLock(Of(f)->Real(), r);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return Of(f)->methods->xFileControl(Of(f)->Real(), op, a);
            };
            m.xSectorSize = [](sqlite3_file* f) {
                return Of(f)->methods->xSectorSize(Of(f)->Real());
            };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Of(f)->methods->xDeviceCharacteristics(Of(f)->Real());
            };
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
                return Of(f)->methods->xShmMap(Of(f)->Real(), page, size, extend, p);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Of(f)->methods->xShmLock(Of(f)->Real(), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Of(f)->methods->xShmBarrier(Of(f)->Real()); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Of(f)->methods->xShmUnmap(Of(f)->Real(), deleteFlag);
            };
            return m;
        }();
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        // A file deleted is gone for good: its unsynced changes with it.
        if (!Running()) return SQLITE_IOERR_DELETE;
        active_->unsynced_.erase(name);
        return active_->real_->xDelete(active_->real_, name, syncDir);
    }

    static inline PowerCutVfs* active_ = nullptr;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    long operations_ = 0;
    long stopAt_ = -1;
    /// Per file path, the changes since its last sync, oldest first.
    std::map<std::string, std::vector<Change>> unsynced_;
};

}  // namespace wr::testing
