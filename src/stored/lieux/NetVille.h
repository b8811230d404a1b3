#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/lieux/Ville.h"

#include <QString>

#include <cstdint>

// "VILLE": the towns, their department optional.
struct TypeNetVille {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentDepartement;
    QString CodeCommuneInsee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetVille, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentDepartement), TAV_CHAMP(CodeCommuneInsee))

struct TDescriptionNetVille {
    static const TReferenceVuz<TypeVille, TypeNetVille> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
        AVers.CodeCommuneInsee = ADe.CodeCommuneInsee;
    }
};

class TNetVille : public TNetRelationVuz<TypeVille, TypeNetVille, TDescriptionNetVille> {
    TAV_CLASSE(TNetVille, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others.
struct TInstanciateurVille {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
