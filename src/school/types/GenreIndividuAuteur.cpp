/*
 * Converts author genres to the resource and web-side enumerations, and groups individuals by
 * genre in two forms. TypeRecIndividusAuteur spreads a mixed list over one array for each genre,
 * reached through a table of member pointers, while TDicoTypeIndividuEnsemble keeps a hash of sets
 * filled one genre at a time. In both, a number has meaning only together with its genre.
 */
#include "school/types/GenreIndividuAuteur.h"

#include <array>

namespace {

// Entry n is the field of the genre whose ordinal is n + 1, as GIA_Administratif has no field. The
// constructor and DeGenre both rely on this order matching the enumeration.
constexpr std::array<TCardinalDynArray TypeRecIndividusAuteur::*, 9> ChampsParGenre{
    &TypeRecIndividusAuteur::Inspecteurs,           &TypeRecIndividusAuteur::Personnels,
    &TypeRecIndividusAuteur::Professeurs,           &TypeRecIndividusAuteur::ProfesseursHistoriques,
    &TypeRecIndividusAuteur::PersonnelsHistoriques, &TypeRecIndividusAuteur::MaitresDeStage,
    &TypeRecIndividusAuteur::Responsables,          &TypeRecIndividusAuteur::Eleves,
    &TypeRecIndividusAuteur::Utilisateurs};

} // namespace

TypeGenreRessource GenreRessourceDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Personnel: return TypeGenreRessource::Personnel;
    case GIA_Professeur: return TypeGenreRessource::Professeur;
    case GIA_Responsable: return TypeGenreRessource::Responsable;
    case GIA_Eleve: return TypeGenreRessource::Eleve;
    // Materiel doubles as the answer for no resource here; the Ex version below has InvalideEx and
    // so tells the two apart.
    default: return TypeGenreRessource::Materiel;
    }
}

TypeGenreRessourceEx GenreRessourceExDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Personnel: return PersonnelEx;
    case GIA_Professeur: return ProfesseurEx;
    case GIA_Responsable: return ResponsableEx;
    case GIA_Eleve: return EleveEx;
    default: return InvalideEx;
    }
}

TypeGenreInternetIndividu
GenreInternetIndividuDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Inspecteur: return InternetIndividu_Inspecteur;
    case GIA_Professeur:
    // A former teacher keeps the teacher's web kind, although the two resource conversions above
    // give him no resource.
    case GIA_ProfesseurHistorique: return InternetIndividu_Professeur;
    case GIA_MaitreDeStage: return InternetIndividu_MaitreDeStage;
    case GIA_Responsable: return InternetIndividu_Parent;
    case GIA_Eleve: return InternetIndividu_Eleve;
    // Takes in the administration, current and former staff, and users.
    default: return InternetIndividu_Personnel;
    }
}

int32_t NombreGenresIndividuAuteur(const TypeGenresIndividuAuteur &AGenres) {
    int32_t n = 0;
    // The counter is an int because an unscoped enumeration has no ++; each genre present adds 1.
    for (int g = GIA_Administratif; g <= GIA_Utilisateur; ++g)
        n += AGenres.Contient(TypeGenreIndividuAuteur(g));
    return n;
}

TypeRecIndividusAuteur::TypeRecIndividusAuteur(std::span<const TypeIndividuAuteur> AIndividus) {
    // Sets take out the repeats before the fields are filled: pupils 12, 5 and 12 go to
    // ensembles[7], and Eleves receives 5 and 12.
    std::array<TypeEnsembleCardinal, ChampsParGenre.size()> ensembles;
    for (const TypeIndividuAuteur &i : AIndividus)
        if (i.Genre >= GIA_Inspecteur && i.Genre <= GIA_Utilisateur)
            ensembles[i.Genre - GIA_Inspecteur].Add(i.Numero);
    for (size_t g = 0; g < ChampsParGenre.size(); ++g)
        this->*ChampsParGenre[g] = ensembles[g].Items();
}

TCardinalDynArray TypeRecIndividusAuteur::DeGenre(TypeGenreIndividuAuteur AGenre) const {
    if (AGenre < GIA_Inspecteur || AGenre > GIA_Utilisateur) return {};
    return this->*ChampsParGenre[AGenre - GIA_Inspecteur];
}

void TDicoTypeIndividuEnsemble::DefinirIndividusDeGenre(std::span<const uint32_t> ANumerosIndividu,
                                                        TypeGenreIndividuAuteur AGenreIndividu) {
    // An empty span still leaves an entry for the genre, holding an empty set; the counts read it
    // as 0, like a missing genre.
    insert(AGenreIndividu, TypeEnsembleCardinal(ANumerosIndividu));
}

int32_t TDicoTypeIndividuEnsemble::NombreIndividus() const {
    int32_t n = 0;
    // The same number under two genres counts twice, since it designates two individuals.
    for (const TypeEnsembleCardinal &e : *this) n += e.Count();
    return n;
}

int32_t
TDicoTypeIndividuEnsemble::NombreIndividusDeGenre(TypeGenreIndividuAuteur AGenreIndividu) const {
    // constFind leaves the hash unchanged when the genre is missing.
    const auto it = constFind(AGenreIndividu);
    return it == cend() ? 0 : it->Count();
}

TCardinalDynArray
TDicoTypeIndividuEnsemble::NumerosIndividusDeGenre(TypeGenreIndividuAuteur AGenreIndividu) const {
    const auto it = constFind(AGenreIndividu);
    return it == cend() ? TCardinalDynArray() : it->Items();
}

bool TDicoTypeIndividuEnsemble::ContainsIndividu(uint32_t ANumeroIndividu,
                                                 TypeGenreIndividuAuteur AGenreIndividu) const {
    const auto it = constFind(AGenreIndividu);
    return it != cend() && it->Contains(ANumeroIndividu);
}
