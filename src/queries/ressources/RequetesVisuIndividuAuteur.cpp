/*
 * Converts authors into resource entries, then lets TRequetesVisuRessource group, name and join
 * them.
 */
#include "queries/ressources/RequetesVisuIndividuAuteur.h"

#include "school/types/CollectionsGenreRessource.h"

QString
TRequetesVisuIndividuAuteur::StrNomsIndividusAuteurs(std::span<const TypeIndividuAuteur> AAuteurs,
                                                     const QString &ASeparateur,
                                                     TypeModeNomEtPrenom AMode) const {
    TypeListeGenreRessourceEtNumero ressources;
    for (const TypeIndividuAuteur &a : AAuteurs) {
        const TypeGenreRessourceEx genre = GenreRessourceExDeGenreIndividuAuteur(a.Genre);
        // This test must precede the cast below: InvalideEx belongs to the extended enumeration
        // and would otherwise be stored as if it were a resource kind.
        if (genre == InvalideEx) continue;
        ressources.Append(TypeGenreRessourceEtNumero(TypeGenreRessource(genre), a.Numero));
    }
    return FVisuRessource.StrNomsRessources(ressources, ASeparateur, AMode, Partie_Nom, {});
}
