#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/conteneurs/Liste.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// Sorted sets (genre first, then number) and lists of individuals.
using TypeEnsembleIndividuAuteur = TypeEnsemble<TypeIndividuAuteur>;
using TypeListeIndividuAuteur = TypeListe<TypeIndividuAuteur>;
extern template class TypeEnsemble<TypeIndividuAuteur>;
extern template class TypeListe<TypeIndividuAuteur>;

// The operations a set of individuals adds by genre.
class TypeAssistanceEnsembleIndividuAuteur : public TClasseNonInstanciable {
public:
    // True when the individual was new.
    static bool AjouterIndividu(TypeEnsembleIndividuAuteur &AEnsemble,
                                TypeGenreIndividuAuteur AGenre, uint32_t ANumero);
    // How many were new.
    static int32_t AjouterIndividusDeGenre(TypeEnsembleIndividuAuteur &AEnsemble,
                                           TypeGenreIndividuAuteur AGenre,
                                           const TypeEnsembleCardinal &ANumeros);
    static bool ContientIndividu(const TypeEnsembleIndividuAuteur &AEnsemble,
                                 TypeGenreIndividuAuteur AGenre, uint32_t ANumero);
    // The numbers of the genre's individuals.
    static TypeEnsembleCardinal DeGenre(const TypeEnsembleIndividuAuteur &AEnsemble,
                                        TypeGenreIndividuAuteur AGenre);
};
