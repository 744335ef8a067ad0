#pragma once

class QTabWidget;

// The main window's page controls: tall tabs, each with its own picture.
namespace MainWindowTabLook {

// Gives every tab of `tabs` the picture its title calls for and the tab bar
// the height of the register's tabs.
void apply(QTabWidget *tabs);

} // namespace MainWindowTabLook
