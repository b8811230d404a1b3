#pragma once

#include <QList>
#include <QStringList>

class TNetBase;
class TNetXi;

// Runs the instantiator of every REEL entry of ListeNetTables.h, in the list's order, with
// its size and flag: one result per entry (the 478 positions, from 0), nil for a pending
// entry or for a table the base does not store.
QList<TNetXi *> InstancierNetTablesEcole(TNetBase &ABase);

// The names of the list, in its order, and those of its REEL entries.
QStringList NomsNetTablesEcole();
QStringList NomsNetTablesEcoleReelles();
