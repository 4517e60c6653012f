// Number <-> text in the classic C locale, bounded.
#include "model/text.h"

#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

namespace ocul {
namespace {

/// Pads the len characters at the start of buf to |width| (right-justified for width >= 0,
/// left-justified for width < 0, as printf does with a negative '*' width) and terminates.
bool padAndTerminate(char* buf, std::size_t size, std::size_t len, int width) {
    const bool left = width < 0;
    // |width| without overflow for INT_MIN.
    const std::size_t want = left ? std::size_t(-(long long)width) : std::size_t(width);
    const std::size_t total = len < want ? want : len;
    if (total + 1 > size) {
        if (size > 0) buf[0] = '\0';
        return false;
    }
    if (total > len) {
        const std::size_t pad = total - len;
        if (left) {
            std::memset(buf + len, ' ', pad);
        } else {
            std::memmove(buf + pad, buf, len);
            std::memset(buf, ' ', pad);
        }
    }
    buf[total] = '\0';
    return true;
}

template <typename Write>
bool format(char* buf, std::size_t size, int width, Write write) {
    if (buf == nullptr || size == 0) return false;
    // The digits go straight into the caller's buffer, leaving room for the terminator.
    const std::to_chars_result res = write(buf, buf + (size - 1));
    if (res.ec != std::errc()) {
        buf[0] = '\0';
        return false;
    }
    return padAndTerminate(buf, size, std::size_t(res.ptr - buf), width);
}

}  // namespace

bool formatFixed(char* buf, std::size_t size, double value, int width, int decimals) {
    if (decimals < 0) decimals = 6;  // printf: a negative precision counts as none given
    return format(buf, size, width, [&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    });
}

bool formatGeneral(char* buf, std::size_t size, double value, int digits) {
    if (digits < 0) digits = 6;
    return format(buf, size, 0, [&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::general, digits);
    });
}

bool formatShortest(char* buf, std::size_t size, double value) {
    return format(buf, size, 0, [&](char* first, char* last) { return std::to_chars(first, last, value); });
}

std::optional<double> readDouble(std::string_view text) {
    std::string number(text);
    // A decimal comma, as a German user writes "1,45": a comma right after the leading
    // digits of the number (after blanks and a sign) stands for the point. A comma anywhere
    // else still ends the number, so "1.4,5" reads 1.4 and ",5" reads nothing.
    std::size_t at = number.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) at = number.size();
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    const std::size_t firstDigit = at;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') ++at;
    if (at > firstDigit && at < number.size() && number[at] == ',') number[at] = '.';

    std::istringstream is{number};
    is.imbue(std::locale::classic());
    double d = 0.0;
    is >> d;
    if (is.fail()) return std::nullopt;
    return d;
}

}  // namespace ocul
