/*
 * Turns records that keep one array of numbers per genre into counts, single arrays and flat lists
 * of genre and number pairs. Two tables of member pointers list each record's arrays, and shared
 * templates walk them, so the "for whom" and "on what" records go through the same code.
 */
#include "school/types/PrecisionDroit.h"

#include <array>

namespace {

template <class R, size_t N>
int32_t Total(const R &AEnregistrement, const std::array<TCardinalDynArray R::*, N> &AChamps) {
    qsizetype n = 0;
    for (auto champ : AChamps) n += (AEnregistrement.*champ).size();
    return int32_t(n);
}

// Each number of each field, with the field's rank as its genre.
template <class P, class R, size_t N>
QList<P> Paires(const R &AEnregistrement, const std::array<TCardinalDynArray R::*, N> &AChamps) {
    // With no Cours, Salles {4, 9} and Materiels {2} give (GPDS_Salle, 4), (GPDS_Salle, 9),
    // (GPDS_Materiel, 2).
    QList<P> r;
    r.reserve(Total(AEnregistrement, AChamps));
    for (size_t g = 0; g < N; ++g)
        for (uint32_t numero : AEnregistrement.*AChamps[g])
            r.append({decltype(P::Genre)(g), numero});
    return r;
}

// The position in this table is the genre, so the order must match TypeGenrePrecisionDroitPour; a
// swap would still compile but label numbers with the wrong genre.
constexpr std::array<TCardinalDynArray TypeRecPrecisionsDroitPour::*, 6> ChampsPour{
    &TypeRecPrecisionsDroitPour::GroupesUtilisateurs,
    &TypeRecPrecisionsDroitPour::Utilisateurs,
    &TypeRecPrecisionsDroitPour::AutorisationsProfesseurs,
    &TypeRecPrecisionsDroitPour::Professeurs,
    &TypeRecPrecisionsDroitPour::AutorisationsPersonnels,
    &TypeRecPrecisionsDroitPour::Personnels};

// Same rule as above, here with the order of TypeGenrePrecisionDroitSur.
constexpr std::array<TCardinalDynArray TypeRecPrecisionsDroitSur::*, 3> ChampsSur{
    &TypeRecPrecisionsDroitSur::Cours, &TypeRecPrecisionsDroitSur::Salles,
    &TypeRecPrecisionsDroitSur::Materiels};

} // namespace

TCardinalDynArray TypeRecPrecisionsDroitPour::DeGenre(TypeGenrePrecisionDroitPour AGenre) const {
    // The size test keeps a value of 6 or more from indexing past the table.
    return AGenre < ChampsPour.size() ? this->*ChampsPour[AGenre] : TCardinalDynArray();
}

int32_t TypeRecPrecisionsDroitPour::Count() const { return Total(*this, ChampsPour); }

TypeRecPrecisionsDroitPour::operator TypePrecisionDroitPourDynArray() const {
    return Paires<TypePrecisionDroitPour>(*this, ChampsPour);
}

TCardinalDynArray TypeRecPrecisionsDroitSur::DeGenre(TypeGenrePrecisionDroitSur AGenre) const {
    return AGenre < ChampsSur.size() ? this->*ChampsSur[AGenre] : TCardinalDynArray();
}

int32_t TypeRecPrecisionsDroitSur::Count() const { return Total(*this, ChampsSur); }

TypeRecPrecisionsDroitSur::operator TypePrecisionDroitSurDynArray() const {
    return Paires<TypePrecisionDroitSur>(*this, ChampsSur);
}

TypeGenreRessourceEx GenreRessourceExDePrecisionDroitSur(TypeGenrePrecisionDroitSur AGenre) {
    switch (AGenre) {
    case GPDS_Salle: return SalleEx;
    case GPDS_Materiel: return MaterielEx;
    // GPDS_Cours ends here, along with a value outside the genres.
    default: return InvalideEx;
    }
}
