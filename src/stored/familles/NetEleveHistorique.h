#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/familles/EleveHistorique.h"

#include <QString>

#include <cstdint>

// "ELEVEHISTORIQUE": the pupils of earlier years, one layout, every field copied; enciphered
// from 27.
struct TypeNetEleveHistorique {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    TDateTime DateDeNaissance;
    QString NumeroNational;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP_DATE(DateDeNaissance),
                             TAV_CHAMP(NumeroNational))

struct TCopieEleveHistoriqueVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Nom = ADe.Nom;
        AVers.Prenom = ADe.Prenom;
        AVers.DateDeNaissance = ADe.DateDeNaissance;
        AVers.NumeroNational = ADe.NumeroNational;
    }
};

class TNetEleveHistorique
    : public TNetCopieVuz<TypeEleveHistorique, TypeNetEleveHistorique, TCopieEleveHistoriqueVuz> {
    TAV_CLASSE(TNetEleveHistorique, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in Dizudo bases, 16 in timetable bases, 12 in Dorvane bases, always in the
// others.
struct TInstanciateurEleveHistorique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
