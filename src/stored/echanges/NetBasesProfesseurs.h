/*
 * Declares the stored form of the bases generated for teachers and its conversion both ways. The
 * teacher is translated through the reference list; the generation number, the vector and the
 * table of recovered information are copied as values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/echanges/BasesProfesseurs.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

// "BASESPROFESSEURS": the bases generated for the teachers, one layout; the teacher is
// required.
struct TypeNetBasesProfesseurs {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t NoGeneration;
    TypeVecteurBaseProfesseur Vecteur;
    TypeTableauInfosRecuperees InfosRecuperees;
};
// The last field is an array, listed with the enumeration that indexes it; the order of that
// enumeration therefore decides which kind each stored element belongs to.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBasesProfesseurs, TAV_CHAMP(Ident), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(NoGeneration), TAV_CHAMP(Vecteur),
                             TAV_CHAMP_INDEXE(InfosRecuperees, TypeGenreImportExport))

struct TDescriptionNetBasesProfesseurs {
    static const TReferenceVuz<TypeBasesProfesseurs, TypeNetBasesProfesseurs> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.NoGeneration = ADe.NoGeneration;
        AVers.Vecteur = ADe.Vecteur;
        // Copied one element at a time, which also works for a built-in array, where plain
        // assignment is not allowed. The destination sets the bound, so the source must have at
        // least as many elements.
        for (size_t i = 0; i < std::size(AVers.InfosRecuperees); ++i)
            AVers.InfosRecuperees[i] = ADe.InfosRecuperees[i];
    }
};

class TNetBasesProfesseurs : public TNetRelationVuz<TypeBasesProfesseurs, TypeNetBasesProfesseurs,
                                                    TDescriptionNetBasesProfesseurs> {
    TAV_CLASSE(TNetBasesProfesseurs, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurBasesProfesseurs {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
