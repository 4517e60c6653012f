#pragma once
// Records the texts the program writes into the value boxes of the numeric window.
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "numeric/numeric_window.h"
#include "platform/window.h"

namespace programtest {

/// Records the texts written into the value boxes of the numeric window. Box k spans
/// x = 12k - 9 .. 12k, y = 4 .. 7; values are centred in it, labels lie below it.
class BoxTexts {
public:
    BoxTexts() {
        ocul::pWnd2->onText = [this](std::string_view text, double x, double y) {
            if (!(y > 3.5 && y < 7.0)) return;  // a label
            const int box = int(std::floor((x + 9.0) / 12.0));
            last_[box] = std::string(text);
            ++writes_[box];
        };
    }
    ~BoxTexts() {
        if (ocul::pWnd2 != nullptr) ocul::pWnd2->onText = nullptr;
    }
    BoxTexts(const BoxTexts&) = delete;
    BoxTexts& operator=(const BoxTexts&) = delete;

    std::string operator[](int nr) const {
        const auto found = last_.find(nr);
        return found == last_.end() ? std::string() : found->second;
    }
    int writes(int nr) const {
        const auto found = writes_.find(nr);
        return found == writes_.end() ? 0 : found->second;
    }
    int totalWrites() const {
        int n = 0;
        for (const auto& [box, count] : writes_) n += count;
        return n;
    }
    void forget() {
        last_.clear();
        writes_.clear();
    }

private:
    std::map<int, std::string> last_;
    std::map<int, int> writes_;
};

}  // namespace programtest
