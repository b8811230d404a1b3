#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/synchro/EntiteSync.h"

#include <QString>

#include <cstdint>

// "ENTITESYNC": the entities kept in step with an outside service, every field copied.
struct TypeNetEntiteSync {
    uint32_t Ident;
    TypeGenreEntiteSync GenreEntite;
    QString Nom;
    QString Description;
    TypeEtatSynchroEntiteSync EtatSynchro;
    QString DetailsSynchro;
    uint32_t CRCSynchro;
    double DateDerniereSynchro;
    TypeCaracteristiquesEntitesSync Caracteristiques;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEntiteSync, TAV_CHAMP(Ident), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(Nom), TAV_CHAMP(Description), TAV_CHAMP(EtatSynchro),
                             TAV_CHAMP(DetailsSynchro), TAV_CHAMP(CRCSynchro),
                             TAV_CHAMP_DATE(DateDerniereSynchro), TAV_CHAMP(Caracteristiques))

struct TCopieEntiteSync {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.GenreEntite = ADe.GenreEntite;
        AVers.Nom = ADe.Nom;
        AVers.Description = ADe.Description;
        AVers.EtatSynchro = ADe.EtatSynchro;
        AVers.DetailsSynchro = ADe.DetailsSynchro;
        AVers.CRCSynchro = ADe.CRCSynchro;
        AVers.DateDerniereSynchro = ADe.DateDerniereSynchro;
        AVers.Caracteristiques = ADe.Caracteristiques;
    }
};

class TNetEntiteSync : public TNetCopieVuz<TypeEntiteSync, TypeNetEntiteSync, TCopieEntiteSync> {
    TAV_CLASSE(TNetEntiteSync, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 2017 whatever the product.
struct TInstanciateurEntiteSync {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
