#pragma once
/// A menu bar built from a layout; items are bound to handlers by item number.
#include "platform/layout.h"

class CPMenu {
public:
    using Handler = void (*)();
    explicit CPMenu(CPResourceId layout);
    ~CPMenu();
    CPMenu(const CPMenu&) = delete;
    CPMenu& operator=(const CPMenu&) = delete;

    /// With greyWhileRunning the item is disabled while its handler runs.
    void registerMenuItem(int item, Handler handler, bool greyWhileRunning);

    /// The check mark of a check item (false for any other item); a check item starts
    /// unchecked, and its handler reads the new state.
    bool isChecked(int item) const;
    /// Sets the check mark without running the handler.
    void setChecked(int item, bool checked);
    /// Says whether a choice item is the choice on now. The menu shows no mark; assistive
    /// technology hears the item as a radio button, checked while it is on.
    void setChoiceOn(int item, bool on);

    struct Impl;
    Impl* impl() const { return d_; }
private:
    Impl* d_;
};
