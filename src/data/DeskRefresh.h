#pragma once

#include "fb/EventListener.h"

#include <QElapsedTimer>
#include <QFlags>
#include <QObject>
#include <QTimer>

namespace fb { class Dataset; }
class TFrm_DataModule;

// Shows at this desk what the company's other desks commit: the register's
// debtors with the current debtor's notes and collections, the company-wide
// note lists and the debtor cards are read again when another desk's
// commit changes their tables (ChangeEventSchema), and all of them when the
// user asks ("Yenile").
//
// Re-reading keeps each list's current row, filter and slices as a full
// refresh does. A dataset being edited is never touched: its part waits
// until the edit ends. Events arriving close together make one re-read,
// and at most one runs in about a second; this desk's own commits are told
// apart and re-read nothing, since the saving command reads again itself.
class DeskRefresh : public QObject
{
    Q_OBJECT
public:
    enum class Part {
        Debtors = 0x1,      // the debtor list, and with it the current debtor's notes and collections
        Notes = 0x2,        // the current debtor's notes
        Collections = 0x4,  // the current debtor's collections
        NoteLists = 0x8,    // the company-wide note lists that are open
        Cards = 0x10,       // the debtor cards, when open
    };
    Q_DECLARE_FLAGS(Parts, Part)
    Q_FLAG(Parts)

    explicit DeskRefresh(TFrm_DataModule &data, QObject *parent = nullptr);

    // Follows the other desks' commits on the open company from now on.
    // Throws fb::Error with the client's text.
    void startListening();
    bool isListening() const { return m_listener.isListening(); }

    // Reads every open list again now; what is being edited follows when
    // its edit ends.
    void refreshNow();
    // The parts still waiting, for one behind an edit.
    Parts pending() const { return m_pending; }

signals:
    void refreshed(DeskRefresh::Parts parts);
    // A re-read or the listening failed, with the client's text.
    void failed(const QString &message);

private:
    void eventsPosted(const QMap<QString, quint32> &counts);
    void reconnected();
    void schedule(Parts parts);
    void runPending();
    bool refreshPart(Part part);
    void followEditEnd(fb::Dataset &dataset);

    TFrm_DataModule &m_data;
    fb::EventListener m_listener;
    qint64 m_connectionId = 0;
    Parts m_pending;
    QTimer m_timer;
    QElapsedTimer m_sinceLastRun;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeskRefresh::Parts)
