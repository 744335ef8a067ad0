#pragma once

#include <QString>

class TFrm_DataModule;

// The company's datasets once the connection to the server is back. The
// transactions died with the connection, so what was posted but not
// committed is gone from the server: the datasets read their rows again,
// while a row still being typed stays on screen (see
// fb::Dataset::reloadKeepingEdit), and the user is told what never reached
// the server.
class RegisterReconnection
{
public:
    explicit RegisterReconnection(TFrm_DataModule &data);

    // Reads the datasets again, masters before their details; returns the
    // account for the user. Throws fb::Error when reading fails.
    QString reload();

    // A row of the register is still being typed: it is saved by Kaydet.
    bool isRegisterEditing() const;

private:
    TFrm_DataModule &m_data;
};
