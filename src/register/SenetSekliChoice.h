#pragma once

#include "FormChoiceBox.h"

#include <QVariant>

// The company's form of note: order notes ("emre yazılı", payable to the
// payee or to whom the payee orders, the wording printed so far) or named
// notes ("nama yazılı", payable to the named payee alone, which instalment
// sales to consumers must use). Kept in SENET_AYAR.SENET_SEKLI: NULL or
// empty for order notes, 'NAMA' for named notes.
class SenetSekliChoice : public FormChoiceBox
{
    Q_OBJECT
public:
    static inline const QString column = QStringLiteral("SENET_SEKLI");
    static inline const QString namedValue = QStringLiteral("NAMA");
    static inline const QString orderCaption = QStringLiteral("Emre yazılı");
    static inline const QString namedCaption = QStringLiteral("Nama yazılı");

    explicit SenetSekliChoice(QWidget *parent = nullptr);

    // Any value but 'NAMA' is an order note, so a file that never stored the
    // choice keeps printing what it always printed.
    static bool isNamed(const QString &stored) { return stored == namedValue; }

    void setStoredValue(const QString &stored);
    // NULL for order notes: the value a company that never chose holds.
    QVariant storedValue() const;
    bool isNamedChosen() const { return currentIndex() == namedIndex; }

private:
    static constexpr int namedIndex = 1;
};
