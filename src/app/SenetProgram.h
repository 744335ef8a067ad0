#pragma once

// One run of the program inside an existing QApplication: the data modules
// (company registry, company data, reports) live for the whole run; the login
// opens the main window, whose closing ends the run. Cancelling the login
// ends it at once.
//
// A request from outside to end (SIGTERM, SIGINT, SIGHUP) leaves every event
// loop, modal ones included, and the register is then ended as the exit
// command ends it, without its questions, once no window's code runs any
// more. A lost display ends the register the same way.
class SenetProgram
{
public:
    // Returns the program's exit code.
    int run();
};
