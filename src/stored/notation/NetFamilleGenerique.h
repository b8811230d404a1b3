#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/FamilleGenerique.h"

#include <QString>

#include <cstdint>

// "FAMILLEGENERIQUE": a family of generic appreciations, its teacher optional (the label is
// stored before the teacher).
struct TypeNetFamilleGenerique {
    uint32_t Ident;
    TypeGenreFamilleGenerique Genre;
    QString Libelle;
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFamilleGenerique, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetFamilleGenerique {
    static const TReferenceVuz<TypeFamilleGenerique, TypeNetFamilleGenerique> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Genre = ADe.Genre;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetFamilleGenerique : public TNetRelationVuz<TypeFamilleGenerique, TypeNetFamilleGenerique,
                                                    TDescriptionNetFamilleGenerique> {
    TAV_CLASSE(TNetFamilleGenerique, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurFamilleGenerique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
