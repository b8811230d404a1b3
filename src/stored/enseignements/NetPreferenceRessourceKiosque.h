/*
 * Declares a preference row that holds one fixed reference and two whose target table depends on a
 * genre. Each genre is stored beside the identifier it qualifies and is copied as a plain value,
 * while the identifiers go through the translation arrays. The class itself only binds these parts
 * to the base template.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/PreferenceRessourceKiosque.h"

#include <cstdint>

// "PREFERENCERESSOURCEKIOSQUE": a teacher's choice about a kiosk resource in a course. Only a
// teacher and only a course are translated (both optional); any other genre is 0 with the
// genre error.
struct TypeNetPreferenceRessourceKiosque {
    uint32_t Ident;
    uint32_t IdentRessourceNumeriqueKiosque;
    // Qualifies IdentIndividu just as GenreContexte qualifies IdentContexte; changing a genre
    // without its identifier would make the link point into another table.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    TypeGenreContextePreferenceKiosque GenreContexte;
    uint32_t IdentContexte;
    TypeGenreStatutPreferenceKiosque Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPreferenceRessourceKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRessourceNumeriqueKiosque), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(GenreContexte),
                             TAV_CHAMP(IdentContexte), TAV_CHAMP(Statut))

struct TDescriptionNetPreferenceRessourceKiosque {
    static const TReferenceVuz<TypePreferenceRessourceKiosque, TypeNetPreferenceRessourceKiosque>
        References[1];
    // Kept apart from References because these entries also need a genre accessor and a set of
    // accepted genres. The bound must match the definition; initialisers fewer than the bound
    // would leave zeroed entries with null pointers.
    static const TReferenceGenreVuz<TypePreferenceRessourceKiosque,
                                    TypeNetPreferenceRessourceKiosque>
        Genres[2];
    // The genres are copied here as they are, even those the Genres array does not accept, so a
    // refused link loses its target but not its genre.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.GenreContexte = ADe.GenreContexte;
        AVers.Statut = ADe.Statut;
    }
};

class TNetPreferenceRessourceKiosque
    : public TNetRelationGenreVuz<TypePreferenceRessourceKiosque, TypeNetPreferenceRessourceKiosque,
                                  TDescriptionNetPreferenceRessourceKiosque> {
    TAV_CLASSE(TNetPreferenceRessourceKiosque, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 2017.
struct TInstanciateurPreferenceRessourceKiosque {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
