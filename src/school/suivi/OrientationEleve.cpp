/*
 * Stores the orientation rows of pupils, each tied to a pupil, a kind and a rank, and optionally
 * to a school, an orientation, a speciality, an option and a zone. Most queries fill a key record
 * and match it on the leading fields of one index, so the field order given in the constructor
 * decides which questions can be answered and in what order rows come out. Queries for a list of
 * pupils first take rows from the index, then filter them through PourEleves.
 */
#include "school/suivi/OrientationEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiOrientationEleve_Base::TXiOrientationEleve_Base(TXiEleve &AEleves,
                                                   TXiEtablissement &AEtablissements,
                                                   TXiOption &AOptions,
                                                   TXiOrientation &AOrientations,
                                                   TXiSpecialite &ASpecialites, TXiZone &AZones)
    : TXiClientServeur(u"TXiOrientationEleve"_s), FEleves(AEleves),
      FEtablissements(AEtablissements), FOptions(AOptions), FOrientations(AOrientations),
      FSpecialites(ASpecialites), FZones(AZones) {
    // Unique: a pupil has at most one row for a given kind and rank.
    FIndexEleveGenreOrdre = CreerIndex(true, {u"NumeroEleve"_s, u"GenreOrientation"_s, u"Ordre"_s});
    // The order runs from the broadest field to the narrowest, which is what DeOrientation needs
    // to match on one, two or three of them.
    FIndexOrientationSpecialiteOption =
        CreerIndex(false, {u"NumeroOrientation"_s, u"NumeroSpecialite"_s, u"NumeroOption"_s});
    FIndexEtablissement = CreerIndex(false, {u"NumeroEtablissement"_s});
    FIndexOption = CreerIndex(false, {u"NumeroOption"_s});
    FIndexSpecialite = CreerIndex(false, {u"NumeroSpecialite"_s});
    FIndexZone = CreerIndex(false, {u"NumeroZone"_s});
    // Each index proposed here begins with a field that DeclarerReferencements declares as a
    // reference.
    for (auto *index : {FIndexEleveGenreOrdre, FIndexOrientationSpecialiteOption,
                        FIndexEtablissement, FIndexOption, FIndexSpecialite, FIndexZone})
        Referencements().ProposerIndex(*index);
}

// Only the pupil is mandatory; the true flag on the others lets their number be 0.
void TXiOrientationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, true);
    DeclarerReferencement({u"NumeroOption"_s}, &FOptions, true);
    DeclarerReferencement({u"NumeroOrientation"_s}, &FOrientations, true);
    DeclarerReferencement({u"NumeroSpecialite"_s}, &FSpecialites, true);
    DeclarerReferencement({u"NumeroZone"_s}, &FZones, true);
}

uint32_t TXiOrientationEleve::NumeroDeEleveGenreOrdre(uint32_t AEleve, TypeGenreOrientation AGenre,
                                                      uint32_t AOrdre) const {
    // Fields outside the index stay at zero, as they play no part in the comparison.
    TypeOrientationEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreOrientation = AGenre;
    cle.Ordre = AOrdre;
    return FIndexEleveGenreOrdre->NumeroDeCle(&cle);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeEleve(uint32_t AEleve) const {
    // Matching on the pupil alone returns the rows by kind, then by rank.
    return NumerosDeChamp(*FIndexEleveGenreOrdre, &TypeOrientationEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiOrientationEleve::OrientationsDeEleveEtGenre(uint32_t AEleve,
                                                TypeGenreOrientation AGenre) const {
    TypeOrientationEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreOrientation = AGenre;
    // The 2 stops the comparison after pupil and kind, so Ordre is ignored and the rows come out
    // by rank.
    return FIndexEleveGenreOrdre->NumerosDeCle(&cle, 2);
}

// ANombre is how many leading fields of the index must match, from 1 to 3. Values beyond it are
// ignored, whereas a 0 within it is compared as a value and finds the rows holding 0 there.
TCardinalDynArray TXiOrientationEleve::DeOrientation(uint32_t AOrientation, uint32_t ASpecialite,
                                                     uint32_t AOption, int32_t ANombre) const {
    TypeOrientationEleve cle{};
    cle.NumeroOrientation = AOrientation;
    cle.NumeroSpecialite = ASpecialite;
    cle.NumeroOption = AOption;
    return FIndexOrientationSpecialiteOption->NumerosDeCle(&cle, ANombre);
}

TCardinalDynArray
TXiOrientationEleve::OrientationsElevesDeOrientation(uint32_t AOrientation) const {
    return DeOrientation(AOrientation, 0, 0, 1);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeEtablissement(uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissement, &TypeOrientationEleve::NumeroEtablissement,
                          AEtablissement);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeOption(uint32_t AOption) const {
    return NumerosDeChamp(*FIndexOption, &TypeOrientationEleve::NumeroOption, AOption);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeSpecialite(uint32_t ASpecialite) const {
    return NumerosDeChamp(*FIndexSpecialite, &TypeOrientationEleve::NumeroSpecialite, ASpecialite);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeZone(uint32_t AZone) const {
    return NumerosDeChamp(*FIndexZone, &TypeOrientationEleve::NumeroZone, AZone);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeSpecialiteEtOption(uint32_t ASpecialite,
                                                                        uint32_t AOption) const {
    // The index starts with the orientation, so it is fetched from the speciality first. All three
    // fields are then compared, so an AOption of 0 finds the rows without an option.
    return DeOrientation(FSpecialites.GetNumeroOrientation(ASpecialite), ASpecialite, AOption, 3);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeOrientationSpecialiteOption(
    uint32_t AOrientation, uint32_t ASpecialite, uint32_t AOption) const {
    // Counts the criteria given: orientation 12 with speciality 5 and no option gives 2, so rows
    // with any option match. The floor of 1 applies when all are 0 and finds the rows without an
    // orientation.
    const int32_t nombre =
        std::max(int32_t(AOrientation != 0) + int32_t(ASpecialite != 0) + int32_t(AOption != 0), 1);
    return DeOrientation(AOrientation, ASpecialite, AOption, nombre);
}

uint32_t TXiOrientationEleve::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeOrientationEleve::NumeroEleve);
}

TCardinalDynArray TXiOrientationEleve::ElevesDeOrientation(uint32_t AOrientation) const {
    TCardinalDynArray eleves;
    // The numbers come from this table's own index, which is why Get is used without a null test.
    for (const uint32_t n : OrientationsElevesDeOrientation(AOrientation))
        eleves.append(Get(n)->NumeroEleve);
    // A pupil with several rows for the orientation appears several times here. Sorting brings the
    // repeats together, as std::unique removes only adjacent ones.
    std::sort(eleves.begin(), eleves.end());
    // When the pupils' table has a unique key, its order replaces the numeric one; otherwise the
    // pupils stay in ascending number.
    if (const TIndexComparaison_ *ordre = FEleves.PremiereCleUnique())
        ordre->TrierNumeros(eleves, eleves, true);
    else
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}

// Keeps the rows whose pupil is in AEleves. The list is scanned for each row, so 300 rows and 30
// pupils can take 9000 comparisons. A pupil listed twice does not repeat a row, and an empty list
// gives an empty result.
TCardinalDynArray TXiOrientationEleve::PourEleves(const TCardinalDynArray &ANumeros,
                                                  std::span<const uint32_t> AEleves) const {
    TCardinalDynArray r;
    for (const uint32_t n : ANumeros)
        if (std::find(AEleves.begin(), AEleves.end(), Get(n)->NumeroEleve) != AEleves.end())
            r.append(n);
    // Sorting by row number replaces the index order in which ANumeros arrived.
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray
TXiOrientationEleve::OrientationsDeOrientationPourEleves(uint32_t AOrientation,
                                                         std::span<const uint32_t> AEleves) const {
    // The two zeros only fill the parameters, since a count of 1 compares the orientation alone.
    return PourEleves(DeOrientation(AOrientation, 0, 0, 1), AEleves);
}

TCardinalDynArray TXiOrientationEleve::OrientationsDeOrientationSpecialitePourEleves(
    uint32_t AOrientation, uint32_t ASpecialite, std::span<const uint32_t> AEleves) const {
    // With a count of 2 the option is not compared, so rows with any option are kept.
    return PourEleves(DeOrientation(AOrientation, ASpecialite, 0, 2), AEleves);
}
