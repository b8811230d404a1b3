#pragma once

#include "core/objets/Interface.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBaseViVur;
class TListeProxiesServicesInvocables;
struct IInterlocuteur;

// A second publication of one interface during a set-up: every caller would reach the
// wrong service, so it is a programming fault.
TAV_EXCEPTION_GRAVE(EServicePublieDeuxFois_GraveNePasIgnorer, Exception)

// Constructs one service of the base with the proxy list; the service publishes its
// proxies from its DefinirProxies. Whatever else its constructor takes (blocks, tables) is
// read from the base here.
using TFabriqueServiceVuz = void (*)(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase);

// One row of the school base's services, in set-up order.
struct TLigneServiceVuz {
    // 1: the fixed services; 2: the entity services, class names in case-insensitive order;
    // 3: the course services reachable only in process.
    int32_t Groupe;
    const char *Classe;
    // Empty while the service is not built yet: the row stays listed, pending.
    TFabriqueServiceVuz Fabrique = nullptr;
    // The published interfaces that a lower layer declares in its contrats folder: the
    // service is registered under them in the base's extension dictionary.
    QList<TGUID> Contrats = {};
};

// Every row, in set-up order.
const QList<TLigneServiceVuz> &LignesServicesVuz();
// The class names of the rows still pending, in set-up order.
QStringList ServicesVuzEnAttente();

// Constructs the services of every row turned on, in order, into the interlocutor's proxy
// list, and registers the lower layers' interfaces in the base's extension dictionary. A
// service that publishes an interface already published during the run is refused
// (EServicePublieDeuxFois_GraveNePasIgnorer). When anything raises, nothing stays
// published: the interlocutor is switched off (its list emptied, every service freed), the
// extension entries are withdrawn, and the exception goes on to the caller.
void InstancierServicesVuz(IInterlocuteur &AInterlocuteur, TBaseViVur &ABase);
// The same over the rows given (a test's own).
void InstancierServicesVuz(IInterlocuteur &AInterlocuteur, TBaseViVur &ABase,
                           const QList<TLigneServiceVuz> &ALignes);
// Withdraws the extension entries of the last set-up; the interlocutor's release then
// frees the services.
void RetirerServicesVuz(TBaseViVur &ABase);
