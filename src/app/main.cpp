#include "InstallationOverview.h"

#include "fb/Error.h"
#include "settings/DatabaseSettings.h"

#include <QCoreApplication>
#include <QTextStream>

// The program's entry. Its windows come next; until then it opens the
// installation that "Ayarlar/Db_Ayar.ini" names and tells what it holds.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavus Senet 1.0.6"));
    QTextStream out(stdout);
    try {
        InstallationOverview(DatabaseSettings()).print(out);
    } catch (const fb::Error &e) {
        out.flush();
        QTextStream(stderr) << e.message() << '\n';
        return 1;
    }
    out << "Pencereler bir sonraki sürümle geliyor.\n";
    return 0;
}
