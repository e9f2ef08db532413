#pragma once

#include <string>

namespace wr {

/// A shared library opened when it is first needed rather than at the process's start, for
/// libraries that only some runs call (sound output in a window, HTTP): a start that never
/// calls them does not pay for loading them and everything they depend on. Opened once per
/// process and kept open until it ends; safe to use from any thread.
class SharedLibrary {
  public:
    /// The library of file name `soname` ("libcurl.so.4"), opened at the first call for it.
    static const SharedLibrary& Get(const std::string& soname);

    /// It was found and opened.
    bool loaded() const { return handle_ != nullptr; }
    /// Why it could not be opened; empty when it was.
    const std::string& error() const { return error_; }
    /// Points `function` at the library's function `name`; false (and nullptr) when the
    /// library or the name is missing.
    template <class F>
    bool Find(F*& function, const char* name) const {
        function = reinterpret_cast<F*>(Address(name));
        return function != nullptr;
    }

    /// Why the functions looked up are not all usable, "" when they are: `found` tells
    /// whether every Find answered true.
    std::string Failure(bool found) const;

  private:
    explicit SharedLibrary(const std::string& soname);
    void* Address(const char* name) const;

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace wr
