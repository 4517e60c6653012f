#pragma once
/// Dialogs and panels built from layouts. The objects may be constructed before the
/// framework starts (they only bind controls to numbers and callbacks); their widgets
/// are made when first shown. Escape and the close button close a dialog without calling
/// the program; in a dialog, Enter presses the push button that has the keyboard focus and,
/// from any other control, the default button; Space presses the focused button; the tab
/// order is the layout order.
#include <string>

#include "platform/layout.h"
#include "platform/types.h"

class CPWindow;

class CPDialog {
public:
    explicit CPDialog(CPResourceId layout);
    virtual ~CPDialog();
    CPDialog(const CPDialog&) = delete;
    CPDialog& operator=(const CPDialog&) = delete;

    void close(int code);
    bool isOpen() const;

    struct Impl;
    Impl* impl() const { return d_; }
protected:
    Impl* d_;
};

class CPModalDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    /// Shows the dialog at its layout position over the owner's drawing area and returns
    /// the close code once it has been closed (0 when closed by Escape or the close button).
    /// Meanwhile the owner and its panels take no input.
    int show(CPWindow* owner);
};

class CPModelessDialog : public CPDialog {
public:
    using CPDialog::CPDialog;
    /// Opens the panel as a child of the owner with its given corner at the same corner
    /// of the owner's drawing area, moved by the offset.
    void show(CPWindow* owner, CP::Corner corner, CPPosition offset);
};

class CPButtonBase {
public:
    using Callback = void (*)();
    CPButtonBase(CPDialog& dialog, int control, Callback callback);
    virtual ~CPButtonBase();
    CPButtonBase(const CPButtonBase&) = delete;
    CPButtonBase& operator=(const CPButtonBase&) = delete;
    void setText(const char* text);  ///< shown at once
    std::string text() const;
protected:
    CPDialog& dialog_;
    int control_;
};

class CPPushButton : public CPButtonBase {
public:
    using CPButtonBase::CPButtonBase;
};

class CPEdit {
public:
    CPEdit(CPDialog& dialog, int control);
    ~CPEdit();
    CPEdit(const CPEdit&) = delete;
    CPEdit& operator=(const CPEdit&) = delete;
    void setText(const char* text);  ///< also before the dialog has opened
    std::string getText() const;
    /// A read-only field shows its text and takes no typing; also before the dialog has opened.
    void setReadOnly(bool readOnly);
private:
    CPDialog& dialog_;
    int control_;
};
