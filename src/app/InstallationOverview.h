#pragma once

#include <QTextStream>

class DatabaseSettings;

// What the installation named by the settings holds: the database folder,
// the companies of the registry with the size of their data, and the users.
// Read through the same data modules the windows use.
class InstallationOverview
{
public:
    explicit InstallationOverview(const DatabaseSettings &settings);

    // Throws fb::Error with the database client's text when a database
    // cannot be opened.
    void print(QTextStream &out) const;

private:
    const DatabaseSettings &m_settings;
};
