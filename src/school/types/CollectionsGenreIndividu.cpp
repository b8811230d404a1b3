/*
 * Lets callers work on a set of individuals by genre and number, building the TypeIndividuAuteur
 * pair for them. The methods keep no state: the set passed in is the only thing read or changed.
 */
#include "school/types/CollectionsGenreIndividu.h"

// The header declares these instantiations extern, so their code has to be emitted here for users
// to link.
template class TypeEnsemble<TypeIndividuAuteur>;
template class TypeListe<TypeIndividuAuteur>;

bool TypeAssistanceEnsembleIndividuAuteur::AjouterIndividu(TypeEnsembleIndividuAuteur &AEnsemble,
                                                           TypeGenreIndividuAuteur AGenre,
                                                           uint32_t ANumero) {
    return AEnsemble.Add({AGenre, ANumero});
}

int32_t TypeAssistanceEnsembleIndividuAuteur::AjouterIndividusDeGenre(
    TypeEnsembleIndividuAuteur &AEnsemble, TypeGenreIndividuAuteur AGenre,
    const TypeEnsembleCardinal &ANumeros) {
    int32_t n = 0;
    // Each Add counts as 1 when new and 0 otherwise: adding 3, 5 and 8 where 5 is present returns
    // 2.
    for (uint32_t numero : ANumeros) n += AEnsemble.Add({AGenre, numero});
    return n;
}

bool TypeAssistanceEnsembleIndividuAuteur::ContientIndividu(
    const TypeEnsembleIndividuAuteur &AEnsemble, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
    return AEnsemble.Contains({AGenre, ANumero});
}

TypeEnsembleCardinal
TypeAssistanceEnsembleIndividuAuteur::DeGenre(const TypeEnsembleIndividuAuteur &AEnsemble,
                                              TypeGenreIndividuAuteur AGenre) {
    // The genre is dropped after this filter, so numbers of different genres cannot mix in the
    // result.
    const QList<TypeIndividuAuteur> individus =
        AEnsemble.GetItems([AGenre](const TypeIndividuAuteur &I) { return I.EstDeGenre(AGenre); });
    TCardinalDynArray numeros;
    numeros.reserve(individus.size());
    for (const TypeIndividuAuteur &i : individus) numeros.append(i.Numero);
    return TypeEnsembleCardinal(numeros);
}
