/*
 * Works on lists of resource references: builds them from numbers, extracts their numbers and
 * genres, groups them into one set per genre and maps genres to families. The functions keep no
 * state between calls; results come back by value or through the caller's references.
 */
#include "school/types/RessourceEx.h"

// The header declares these two instantiations extern, so the units that include it rely on this
// one for their code.
template class TypeEnsemble<TypeRessourceEx>;
template class TypeListe<TypeRessourceEx>;

TypeRessourceExDynArray RessourcesEx(TypeGenreRessourceEx AGenre,
                                     std::span<const uint32_t> ANumeros) {
    TypeRessourceExDynArray r;
    r.reserve(qsizetype(ANumeros.size()));
    for (uint32_t n : ANumeros) r.append({AGenre, n});
    return r;
}

TypeRessourceExDynArray CopieRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    return TypeRessourceExDynArray(ARessources.begin(), ARessources.end());
}

TypeGenresRessourcesEx GenresDesRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    TypeGenresRessourcesEx r;
    for (const TypeRessourceEx &e : ARessources)
        if (e.Numero != 0) r.Inclure(e.Genre);
    return r;
}

TCardinalDynArray NumerosDesRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    TCardinalDynArray r;
    r.reserve(qsizetype(ARessources.size()));
    for (const TypeRessourceEx &e : ARessources) r.append(e.Numero);
    return r;
}

TCardinalDynArray NumerosDesRessourcesEx(std::span<const TypeRessourceEx> ARessources,
                                         TypeGenreRessourceEx &AGenre) {
    const TypeGenresRessourcesEx genres = GenresDesRessourcesEx(ARessources);
    // Covers the empty list and the list whose numbers are all 0, where the loop finds no genre.
    AGenre = InvalideEx;
    int nombre = 0;
    for (int g = ProfesseurEx; g <= InvalideEx; ++g) {
        if (!genres.Contient(TypeGenreRessourceEx(g))) continue;
        ++nombre;
        AGenre = TypeGenreRessourceEx(g);
    }
    // With several genres the loop has left the last one in AGenre, which must not be returned.
    // For (SalleEx, 4) and (EleveEx, 0) only SalleEx counts, so AGenre is SalleEx while the
    // numbers returned are 4 and 0.
    if (nombre != 1) AGenre = InvalideEx;
    return NumerosDesRessourcesEx(ARessources);
}

void RegrouperRessourcesExParGenre(std::span<const TypeRessourceEx> ARessources,
                                   TypeTableauDeRessourcesEx &ATableau,
                                   TypeGenresRessourcesEx &AGenres) {
    for (TypeEnsembleCardinal &e : ATableau) e.Clear();
    AGenres.Vider();
    for (const TypeRessourceEx &e : ARessources) {
        // A corrupt genre byte must not index outside the table.
        const TypeGenreRessourceEx genre = e.Genre <= InvalideEx ? e.Genre : InvalideEx;
        ATableau[genre].Add(e.Numero);
        // A reference numbered 0 still marks its genre here, unlike in GenresDesRessourcesEx.
        AGenres.Inclure(genre);
    }
}

void ViderTableauDeRessourcesEx(TypeTableauDeRessourcesEx &ATableau) {
    // Replacing each set by a new one, where the regrouping only calls Clear, is what gives up the
    // storage.
    for (TypeEnsembleCardinal &e : ATableau) e = TypeEnsembleCardinal();
}

TypeGenreFamilleEx GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case ProfesseurEx: return FamProfesseurEx;
    case GroupeEx: return FamGroupeEx;
    // A part of a class belongs to the class family.
    case ClasseEx:
    case PartieEx: return FamClasseEx;
    case SalleEx: return FamSalleEx;
    case EleveEx: return FamEleveEx;
    case ResponsableEx: return FamResponsableEx;
    case PersonnelEx: return FamPersonnelEx;
    case MatiereEx: return FamMatiereEx;
    case MaterielEx: return FamMaterielEx;
    // PartitionEx has no family of its own and ends here with InvalideEx.
    default: return FamAucuneEx;
    }
}
