#pragma once

#include <limits>
#include <string>

#include <CLI/CLI.hpp>

namespace wr {

/// The checks of the command line's values, one per kind of value, shared by every option of
/// that kind: a value that fails one is a usage error (exit code 2) with a message naming it.
class OptionChecks {
  public:
    OptionChecks() = delete;

    /// No upper bound for Number.
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    /// A finite decimal number from `low` (excluded when `aboveLow`) to `high` (kUnbounded for
    /// none). CLI11's own range checks let NaN through, as every comparison with it is false,
    /// and word their refusal with the type's whole range.
    static CLI::Validator Number(double low, double high, bool aboveLow);
    /// A whole number written in decimal digits (no sign, no fraction) from `low` to `high`:
    /// the option's type sets `high`, so nothing past it wraps or is cut. The refusal names
    /// `high` only for a number past it; `meaning` (may be empty) follows it in brackets.
    static CLI::Validator Count(unsigned long long low, unsigned long long high,
                                const std::string& meaning = "");
    /// A file or folder name: an empty one would quietly mean the current or default folder.
    static CLI::Validator Path();
};

}  // namespace wr
