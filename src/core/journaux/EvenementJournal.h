#pragma once

#include "core/xml/SerialisationXml.h"

#include <QString>

// A journal entry's event: its fields as attributes of the entry's element, and its text.
struct IEvenementJournal : IFSSerialisableXml {
    TAV_GUID("{F31F45F0-DE67-4F49-BD61-6D4B84B04619}")
    virtual QString GetMessage() = 0;
};

// The classes whose objects a journal may carry, by meta-information name. A journal is
// written by other processes: an entry names a class to be made only when it is one of
// these, never any class the registry knows.
void DeclarerClasseEvenementJournal(TClass AClasse);
bool EstClasseEvenementJournal(const QString &ANomMetaInfo);

// The event of an entry's element; empty when its "metainfo" names no declared event class
// or when its attributes do not read (the entry's own "MESSAGE" then stands).
TPtr<IEvenementJournal> LireEvenementJournal(const TPtr<INoeudXml> &AEntree);
// The text to show for an entry: its event's, else its "MESSAGE".
QString MessageEntreeJournal(const TPtr<INoeudXml> &AEntree);
