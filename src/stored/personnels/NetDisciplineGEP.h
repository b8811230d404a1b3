#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/DisciplineGEP.h"

#include <QString>

#include <cstdint>

// "DISCIPLINEGEP": the disciplines of the national staff-and-services structure, every field
// copied.
struct TypeNetDisciplineGEP {
    uint32_t Ident;
    QString Nom;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDisciplineGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Libelle))

struct TCopieDisciplineGEP {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Nom = ADe.Nom;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetDisciplineGEP
    : public TNetCopieVuz<TypeDisciplineGEP, TypeNetDisciplineGEP, TCopieDisciplineGEP> {
    TAV_CLASSE(TNetDisciplineGEP, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others.
struct TInstanciateurDisciplineGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
