#pragma once

#include "settings/IniFile.h"

#include <QString>

#include <optional>

// The windows that may open right after login, switched in "acilis.ini"
// (key "DURUM" of section "VADE_LISTE" or "KULLANIM"). Only the exact texts
// "True" and "False" count; see FlagText.
class StartupFlags
{
public:
    enum class Window {
        DueNotes, // "VADE_LISTE": the due-notes list
        FirstUse, // "KULLANIM": the first-use window
    };

    static QString defaultFileName(); // "acilis.ini" in the settings folder

    explicit StartupFlags(const QString &fileName = defaultFileName());

    // The stored text, empty when absent (the main window holds it as read).
    QString text(Window window) const;
    // Exactly "True": the window opens after login.
    bool opensAtStart(Window window) const;
    // For a check box: "True" on, "False" off, anything else leaves it alone.
    std::optional<bool> checkState(Window window) const;
    // Writes "True" or "False"; throws IniWriteError.
    void setOpensAtStart(Window window, bool on) const;

private:
    IniFile m_file;
};
