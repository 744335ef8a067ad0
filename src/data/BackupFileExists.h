#pragma once

#include "SetupError.h"

// A backup was to be written onto a file that is there already, and
// replacing it was not agreed to. Nothing was written.
class BackupFileExists : public SetupError
{
public:
    using SetupError::SetupError;
};
