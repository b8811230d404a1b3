/*
 * Stores the dated periods of internships and of offers in one table, where GenreNatureStage tells
 * which of the two NumeroNatureStage refers to. Queries about one owner build a key of genre and
 * number and search an index that leads with those two columns, sorted by start or by descending
 * end. Queries over a date range walk the index on DateDebut alone and filter the genres row by
 * row. Several loops stop early, so they depend on the order of the index they read.
 */
#include "school/stages/DatesStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Drops the time of day so that comparisons work on whole days: 45000.75 becomes 45000.
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

// The dates stay at zero in this key, so searches made with it pass 2 to compare just the genre
// and the number, the first two index columns.
TypeDatesStage Cle(TypeGenreNatureStage AGenre, uint32_t ANumero) {
    TypeDatesStage cle{};
    cle.GenreNatureStage = AGenre;
    cle.NumeroNatureStage = ANumero;
    return cle;
}
} // namespace

TXiDatesStage_Base::TXiDatesStage_Base(TXiOffreDeStage &AOffres, TXiStage &AStages)
    : TXiClientServeur(u"TXiDatesStage"_s), FOffres(AOffres), FStages(AStages) {
    FIndexDebut = CreerIndex(false, {u"DateDebut"_s});
    FIndexNatureDebut =
        CreerIndex(false, {u"GenreNatureStage"_s, u"NumeroNatureStage"_s, u"DateDebut"_s});
    FIndexGenreDebut = CreerIndex(false, {u"GenreNatureStage"_s, u"DateDebut"_s});
    FIndexNatureFinDecroissante =
        CreerIndex(false, {u"GenreNatureStage"_s, u"NumeroNatureStage"_s, u"!DateFin"_s});
    Referencements().ProposerIndex(*FIndexNatureDebut);
}

void TXiDatesStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre(InfoType<TypeGenreNatureStage>(), false, {u"NumeroNatureStage"_s},
                                  u"GenreNatureStage"_s, true);
}

TCardinalDynArray TXiDatesStage::NumerosDatesDeNatureStage(uint32_t ANumero,
                                                           TypeGenreNatureStage AGenre) const {
    const TypeDatesStage cle = Cle(AGenre, ANumero);
    return FIndexNatureFinDecroissante->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiDatesStage::NumerosDatesDeStage(uint32_t AStage) const {
    return NumerosDatesDeNatureStage(AStage, GNS_Stage);
}

TCardinalDynArray TXiDatesStage::NumerosDatesDOffre(uint32_t AOffre) const {
    return NumerosDatesDeNatureStage(AOffre, GNS_Offre);
}

TypeListeIntervalDatetime TXiDatesStage::IntervallesDeNatureStage(TypeGenreNatureStage AGenre,
                                                                  uint32_t ANumero) const {
    TypeListeIntervalDatetime r;
    for (const uint32_t n : NumerosDatesDeNatureStage(ANumero, AGenre)) {
        const TypeDatesStage *ligne = Get(n);
        r.Add(TypeIntervalDateTime(ligne->DateDebut, ligne->DateFin));
    }
    // The rows arrive by descending end, so the intervals must be sorted again to come out by
    // start.
    r.SortInPlace();
    return r;
}

TypeListeIntervalDatetime TXiDatesStage::IntervallesDeStage(uint32_t AStage) const {
    return IntervallesDeNatureStage(GNS_Stage, AStage);
}

TCardinalDynArray TXiDatesStage::DatesDeStageApres(uint32_t AStage, TDateTime ADate) const {
    TCardinalDynArray r;
    for (const uint32_t n : NumerosDatesDeStage(AStage)) {
        // Ends never increase from here on, so the first one on or before ADate's day closes the
        // search. With ends 30, 20 and 10 and ADate 20.5, just the period ending on 30 is kept.
        if (Jour(Get(n)->DateFin) <= Jour(ADate)) break;
        r.append(n);
    }
    return r;
}

uint32_t TXiDatesStage::DerniereDateDeStage(uint32_t AStage) const {
    const TypeDatesStage cle = Cle(GNS_Stage, AStage);
    return FIndexNatureFinDecroissante->NumeroDeCle(&cle, 2);
}

uint32_t TXiDatesStage::PremiereDateDeStage(uint32_t AStage) const {
    const TypeDatesStage cle = Cle(GNS_Stage, AStage);
    return FIndexNatureDebut->NumeroDeCle(&cle, 2);
}

TCardinalDynArray TXiDatesStage::DatesCommencantEntre(TypeEnsembleGenreNatureStage AGenres,
                                                      TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    TypeDatesStage cle{};
    cle.DateDebut = ADebut;
    const int32_t nombre = FIndexDebut->Nombre();
    // The lower bound keeps its time of day while the upper one counts as a whole day: from 10.5
    // to 12.0, a start at 10.0 is left out and one at 12.8 is kept. Nombre() is itself a valid
    // rank, hence the <=.
    for (int32_t rang = FIndexDebut->RangDePremierNonInferieur(&cle, 1); rang <= nombre; ++rang) {
        const uint32_t n = FIndexDebut->NumeroDeRang(rang);
        const TypeDatesStage *ligne = Get(n);
        if (Jour(ligne->DateDebut) > Jour(AFin)) break;
        // This index mixes the genres, so a row of another genre is skipped and does not end the
        // walk.
        if (AGenres.Contient(ligne->GenreNatureStage)) r.append(n);
    }
    return r;
}

TCardinalDynArray TXiDatesStage::StagesCommencantEntre(TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    for (const uint32_t n : DatesCommencantEntre({GNS_Stage}, ADebut, AFin))
        r.append(Get(n)->NumeroNatureStage);
    // An internship with two periods in the range was added twice: 7, 3, 7 becomes 3, 7.
    TrierSansDoublons(r);
    return r;
}
