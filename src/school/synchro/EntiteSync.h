#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/synchro/GenreEntiteSync.h"

#include <QString>

#include <cstdint>

// A set of people of the base mirrored as an entity of an outside collaboration service (a
// user group, a shared folder, a class notebook), with where its synchronisation stands.
struct TypeEntiteSync {
    uint32_t Ident;
    TypeGenreEntiteSync GenreEntite;
    QString Nom;
    QString Description;
    TypeEtatSynchroEntiteSync EtatSynchro;
    QString DetailsSynchro; // of the last synchronisation
    uint32_t CRCSynchro;    // of the content last synchronised
    double DateDerniereSynchro;
    TypeCaracteristiquesEntitesSync Caracteristiques;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEntiteSync, TAV_CHAMP(Ident), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(Nom), TAV_CHAMP(Description), TAV_CHAMP(EtatSynchro),
                             TAV_CHAMP(DetailsSynchro), TAV_CHAMP(CRCSynchro),
                             TAV_CHAMP_DATE(DateDerniereSynchro), TAV_CHAMP(Caracteristiques))

class TXiEntiteSync_Base : public TXiClientServeur<TypeEntiteSync> {
    TAV_CLASSE_XI(TXiEntiteSync_Base, TXiClientServeur_)
public:
    TXiEntiteSync_Base();

protected:
    TIndexComparaison<TypeEntiteSync> *FIndexEtat;
    TIndexComparaison<TypeEntiteSync> *FIndexGenre;
};

// Refuses no state change: the synchronisation decides what follows what.
class TXiEntiteSync : public TXiEntiteSync_Base {
    TAV_CLASSE_XI(TXiEntiteSync, TXiEntiteSync_Base)
public:
    using TXiEntiteSync_Base::TXiEntiteSync_Base;
};
