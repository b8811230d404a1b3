#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"

#include <cstdint>

// "CONVOCATIONDIRIZIRORAREVENEMENT": one event behind a summons, the summons required, the
// event required in the table of its genre (a behaviour matter has none and is refused).
struct TypeNetConvocationDirIzirorarEvenement {
    uint32_t Ident;
    uint32_t IdentConvocationVS;
    TypeGenreConvocationDirIzirorar GenreConvocationVS;
    uint32_t IdentGenreVS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetConvocationDirIzirorarEvenement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentConvocationVS), TAV_CHAMP(GenreConvocationVS),
                             TAV_CHAMP(IdentGenreVS))

struct TDescriptionNetConvocationDirIzirorarEvenement {
    static const TReferenceVuz<TypeConvocationDirIzirorarEvenement,
                               TypeNetConvocationDirIzirorarEvenement>
        References[1];
    static const TReferenceGenreVuz<TypeConvocationDirIzirorarEvenement,
                                    TypeNetConvocationDirIzirorarEvenement>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreConvocationVS = ADe.GenreConvocationVS;
    }
};

class TNetConvocationDirIzirorarEvenement
    : public TNetRelationGenreVuz<TypeConvocationDirIzirorarEvenement,
                                  TypeNetConvocationDirIzirorarEvenement,
                                  TDescriptionNetConvocationDirIzirorarEvenement> {
    TAV_CLASSE(TNetConvocationDirIzirorarEvenement, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurConvocationDirIzirorarEvenement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
