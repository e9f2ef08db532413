#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace wr::testing {

/// A fresh folder under the system's temp folder, removed with everything in it on destruction.
class TempDir {
  public:
    TempDir() {
        std::random_device entropy;
        const auto base = std::filesystem::temp_directory_path();
        do {
            path = base / ("wr_test_" + std::to_string(entropy()));
        } while (!std::filesystem::create_directory(path));
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

}  // namespace wr::testing
