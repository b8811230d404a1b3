#pragma once

#include <QString>
#include <QStringList>

// The layers whose start-up has run, in the order they ran: each layer's start-up declares
// itself at its end, so that a program's or a test's start-up order can be checked. It only
// records and requires no order, since a test executable or a fuzz target may start one
// layer alone. Main thread only, like the start-ups that call it.
void DeclarerCoucheDemarree(const QString &ACouche);

// Bottom first; a layer declared twice keeps its first place.
QStringList CouchesDemarrees();
