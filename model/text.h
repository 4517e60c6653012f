#pragma once
/// Numbers to text and back, independent of the process locale (a German locale would
/// otherwise write "1,3360"). No buffer can be overrun by any value.
#include <cstddef>
#include <optional>
#include <string_view>

namespace ocul {

/// Writes value as printf "%<width>.<decimals>f" would in the C locale, into buf of the given
/// size (terminated). Returns false, leaving buf empty, when the text does not fit.
bool formatFixed(char* buf, std::size_t size, double value, int width, int decimals);
/// Writes value as printf "%.<digits>g" would in the C locale; false when it does not fit.
bool formatGeneral(char* buf, std::size_t size, double value, int digits);
/// Writes the shortest text that reads back to exactly value ("0.1", "1e-07", "-inf", "nan");
/// false when it does not fit.
bool formatShortest(char* buf, std::size_t size, double value);
/// Reads one double the way std::istringstream >> double does in the classic locale:
/// leading blanks skipped, the longest number prefix read, the rest ignored.
/// nullopt where the stream would fail (no digits, "1.5e", out of range such as "1e400").
/// One addition: a comma that directly follows the leading digits is the decimal point
/// ("1,45" reads 1.45, "-0,5e1" reads -5); "1.4,5" still reads 1.4 and ",5" nothing.
std::optional<double> readDouble(std::string_view text);

}  // namespace ocul
