/*
 * Hashes a set of pairs as a dictionary key and instantiates the collections the header declares
 * extern.
 */
#include "school/types/CollectionsGenreRessource.h"

template class TypeEnsemble<TypeGenreRessourceEtNumero>;
template class TypeListe<TypeGenreRessourceEtNumero>;

uint32_t
TComparateurEnsembleRessources::GetHashCode(const TypeEnsembleGenreRessourceEtNumero &AEnsemble) {
    uint32_t h = 2166136261u;
    auto ajouter = [&h](uint32_t AOctet) { h = (h ^ (AOctet & 0xFF)) * 16777619u; };
    for (const TypeGenreRessourceEtNumero &p : AEnsemble) {
        ajouter(uint32_t(p.Genre));
        // Numbers 5 and 0x01000005 feed the same three bytes and collide; Equals tells them apart.
        ajouter(p.Numero);
        ajouter(p.Numero >> 8);
        ajouter(p.Numero >> 16);
    }
    return h;
}
