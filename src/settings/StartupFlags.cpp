/*
 * Maps each startup window to its own section of one INI file, all under the key "DURUM". Reads go
 * through text(), whose result FlagText reads two ways: as plain on or off, and as a three-way
 * check state.
 */
#include "settings/StartupFlags.h"

#include "settings/FlagText.h"
#include "settings/ProgramFolder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString sectionOf(StartupFlags::Window window)
{
    switch (window) {
    case StartupFlags::Window::DueNotes: return u"VADE_LISTE"_s;
    case StartupFlags::Window::FirstUse: return u"KULLANIM"_s;
    }
    // Every enumerator returns above; this is reached only by a value outside the enum.
    Q_UNREACHABLE();
    return {};
}

const QString Key = u"DURUM"_s;

} // namespace

QString StartupFlags::defaultFileName()
{
    return ProgramFolder::settingsFile(u"acilis.ini"_s);
}

StartupFlags::StartupFlags(const QString &fileName)
    : m_file(fileName)
{
}

QString StartupFlags::text(Window window) const
{
    return m_file.readString(sectionOf(window), Key);
}

bool StartupFlags::opensAtStart(Window window) const
{
    return FlagText::isOn(text(window));
}

std::optional<bool> StartupFlags::checkState(Window window) const
{
    return FlagText::parse(text(window));
}

void StartupFlags::setOpensAtStart(Window window, bool on) const
{
    // FlagText::of gives the texts that opensAtStart and checkState accept, so a written flag
    // reads back as written.
    m_file.writeString(sectionOf(window), Key, FlagText::of(on));
}
