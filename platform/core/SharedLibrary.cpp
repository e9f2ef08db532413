/*
 * Opens shared libraries at run time and keeps one instance per name, so one that failed to open
 * is not tried again and keeps its first error. The lock covers both the lookup and the opening.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace wr {

const SharedLibrary& SharedLibrary::Get(const std::string& soname) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<SharedLibrary>> opened;
    std::lock_guard lock(mutex);
    std::unique_ptr<SharedLibrary>& library = opened[soname];
    if (!library) library.reset(new SharedLibrary(soname));
    return *library;
}

SharedLibrary::SharedLibrary(const std::string& soname) : soname_(soname) {
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : "cannot be opened";
    }
}

std::string SharedLibrary::Failure(bool found) const {
    if (!loaded()) return error_;
    return found ? "" : soname_ + " lacks a function the game calls";
}

// Null means either an unopened library or a name dlsym did not find.
void* SharedLibrary::Address(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace wr
