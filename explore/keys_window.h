#pragma once
/// The Keys window: every key of the program, from its one key table, as a list that a
/// screen reader reads row by row.
#include "explore/analysis_window.h"

class QTableWidget;

namespace ocul::explore {

class KeysWindow : public AnalysisWindow {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget* owner = nullptr);
    /// The table never changes while the program runs.
    void refresh() override {}
    QTableWidget* table() const { return table_; }
    /// The rows fitted again to the text's new size.
    void styleForProjector(bool on) override;

private:
    QTableWidget* table_ = nullptr;
};

}  // namespace ocul::explore
