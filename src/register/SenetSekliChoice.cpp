/*
 * Maps the stored SENET_SEKLI text to the two items and back, and only 'NAMA' selects the named
 * item.
 */
#include "SenetSekliChoice.h"

SenetSekliChoice::SenetSekliChoice(QWidget *parent)
    : FormChoiceBox(parent)
{
    addItem(orderCaption);
    addItem(namedCaption);
}

void SenetSekliChoice::setStoredValue(const QString &stored)
{
    setCurrentIndex(isNamed(stored) ? namedIndex : 0);
}

QVariant SenetSekliChoice::storedValue() const
{
    return isNamedChosen() ? QVariant(namedValue) : QVariant();
}
