#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/echanges/Correspondance.h"

#include <QString>

#include <cstdint>

// "CORRESPONDANCE": a resource of the sibling product matched with one of this product. The
// sibling's identifier belongs to the other base: it is copied as it is, never translated.
struct TypeNetCorrespondance {
    uint32_t Ident;
    uint32_t IdentDVN;
    QString Libelle1Tav;
    QString Libelle2Tav;
    TypeCorrespondanceRessourceTav Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCorrespondance, TAV_CHAMP(Ident), TAV_CHAMP(IdentDVN),
                             TAV_CHAMP(Libelle1Tav), TAV_CHAMP(Libelle2Tav), TAV_CHAMP(Genre))

struct TCopieCorrespondance {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.IdentDVN = ADe.IdentDVN;
        AVers.Libelle1Tav = ADe.Libelle1Tav;
        AVers.Libelle2Tav = ADe.Libelle2Tav;
        AVers.Genre = ADe.Genre;
    }
};

class TNetCorrespondance
    : public TNetCopieVuz<TypeCorrespondance, TypeNetCorrespondance, TCopieCorrespondance> {
    TAV_CLASSE(TNetCorrespondance, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurCorrespondance {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
