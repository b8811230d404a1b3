/*
 * Sorts the gaps of a single timetable record by length and stores such records by genre and
 * resource number, with running totals beside them. A record's counters enter the totals with sign
 * 1 when it is stored and leave with sign -1 when it is replaced or deleted, so the totals follow
 * without a new pass. This holds only if a stored record is taken out with the very values it was
 * added with, which is why changes go through SetStats and DelKey, or copy records and totals
 * together.
 */
#include "calc/optimisation/StatistiquesRessource.h"

void TypeStatistique::AjouterTrou(uint32_t ALongueur) {
    if (ALongueur == 0) return;
    const uint32_t p = FPlacesParSequence;
    // With p = 4, a gap of 2 counts as a half hour, 3 or 4 as one hour and 5 as longer. The
    // halving is a whole division: with p = 3 a gap of 2 already exceeds p / 2 = 1. With p = 0
    // every gap lands in FTrousNh.
    if (ALongueur > p / 2) {
        if (ALongueur > p)
            ++FTrousNh;
        else
            ++FTrous1h;
        ++FNbTrousAuMoins1h;
    } else {
        ++FTrousDemiHeure;
    }
    ++FTrousGlobal;
    // A record without places per sequence counts the whole gap as remainder.
    if (p == 0) {
        FDureeTrousReliquats += ALongueur;
        return;
    }
    // A gap of 10 with p = 4 adds 8 places here and 2 to the remainders, so the two sums together
    // give the full gap time.
    FDureeTrousHeuresPleines += (ALongueur / p) * p;
    FDureeTrousReliquats += ALongueur % p;
}

namespace {
// Every counter goes in as an unsigned 32-bit value, as the stored totals were made.
void Ajouter(int64_t &ACumul, uint32_t AValeur, int64_t ASigne) {
    ACumul += ASigne * int64_t(AValeur);
}
void Ajouter(int64_t &ACumul, int32_t AValeur, int64_t ASigne) {
    // A negative counter is added as a large positive number, -1 as 4294967295. Taking it out
    // converts it the same way, so the pair still cancels.
    Ajouter(ACumul, uint32_t(AValeur), ASigne);
}
} // namespace

void TypeCumulStats::Cumuler(const TypeStatistique &AStats, int64_t ASigne) {
    Ajouter(CumulTrousGlobal, AStats.FTrousGlobal, ASigne);
    Ajouter(CumulTrousDemiHeure, AStats.FTrousDemiHeure, ASigne);
    Ajouter(CumulTrous1h, AStats.FTrous1h, ASigne);
    Ajouter(CumulTrousNh, AStats.FTrousNh, ASigne);
    Ajouter(CumulDureeTrousHeuresPleines, AStats.FDureeTrousHeuresPleines, ASigne);
    Ajouter(CumulDureeTrousReliquats, AStats.FDureeTrousReliquats, ASigne);
    Ajouter(CumulNbTrousAuMoins1h, AStats.FNbTrousAuMoins1h, ASigne);
    Ajouter(CumulCoursIsoles, AStats.CoursIsoles, ASigne);
    Ajouter(CumulDemiJoursQuinzaine, AStats.DJLibres, ASigne);
    // The square wraps in 32 bits, as the totals always did.
    const uint32_t d = uint32_t(AStats.DesequilibreQuinzaine);
    // The sign is lost without harm: -3 squares to 9 modulo 2^32. From 65536 up the square no
    // longer fits, and 65536 itself gives 0.
    Ajouter(CumulDesequilibreQuinzaine, uint32_t(d * d), ASigne);
    Ajouter(CumulDureeTrousExces, AStats.DureeTrousExces, ASigne);
    Ajouter(CumulNbCoursSemblablesMemeHoraire, AStats.SurplusCoursSemblablesMemeHoraire, ASigne);
    Ajouter(CumulNbCycles, AStats.NbCycles, ASigne);
    CumulNombreElementsAnalyses += ASigne;
    // The test also guards the division. The quotient is cut to a whole number, so 5 free
    // half-days over 2 weeks count as 2 a week; a quotient below 1 enters none of the four
    // classes.
    if (AStats.NbCycles > 0) {
        const int32_t q = AStats.DJLibres / AStats.NbCycles;
        if (q == 1)
            CumulProfs1DemiJour += ASigne;
        else if (q == 2)
            CumulProfs2DemiJour += ASigne;
        else if (q == 3)
            CumulProfs3DemiJour += ASigne;
        else if (q >= 4)
            CumulProfsNDemiJour += ASigne;
    }
}

void TAssociationRessourceStats::Clear() {
    for (auto &d : FStatsParGenre) d.clear();
    FStatsGlobales = TypeStatsGlobales{};
}

TypeStatistique TAssociationRessourceStats::GetStats(TypeGenreRessource AGenreRessource,
                                                     uint32_t ANumeroRessource) const {
    // A lookup that misses doesn't insert a record; HasKey tells an absent resource from one whose
    // stored record is all zero.
    return FStatsParGenre[size_t(AGenreRessource)].value(ANumeroRessource, TypeStatistique{});
}

void TAssociationRessourceStats::SetStats(TypeGenreRessource AGenreRessource,
                                          uint32_t ANumeroRessource,
                                          const TypeStatistique &AStats) {
    // FStatsGlobales has entries for the cumulated genres only, so another genre would index past
    // its end.
    if (!EstGenreCumule(AGenreRessource)) return;
    TypeCumulStats &cumul = FStatsGlobales[size_t(AGenreRessource)];
    auto &stats = FStatsParGenre[size_t(AGenreRessource)];
    const auto it = stats.find(ANumeroRessource);
    if (it != stats.end()) {
        // The old values must leave the totals before the record is overwritten, as they can't be
        // recovered afterwards.
        cumul.Cumuler(*it, -1);
        *it = AStats;
    } else {
        stats.insert(ANumeroRessource, AStats);
    }
    cumul.Cumuler(AStats, 1);
}

bool TAssociationRessourceStats::HasKey(TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessource) const {
    return FStatsParGenre[size_t(AGenreRessource)].contains(ANumeroRessource);
}

void TAssociationRessourceStats::DelKey(TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessource) {
    auto &stats = FStatsParGenre[size_t(AGenreRessource)];
    const auto it = stats.find(ANumeroRessource);
    if (it == stats.end()) return;
    // Done before the erase, while the iterator still gives access to the record.
    if (EstGenreCumule(AGenreRessource)) FStatsGlobales[size_t(AGenreRessource)].Cumuler(*it, -1);
    stats.erase(it);
}

void TAssociationRessourceStats::Assign(const TAssociationRessourceStats &ASource) {
    if (&ASource == this) return;
    FStatsParGenre = ASource.FStatsParGenre;
    FStatsGlobales = ASource.FStatsGlobales;
}

void TAssociationRessourceStats::Import(const TAssociationRessourceStats &ASource) {
    if (&ASource == this) return;
    // Each record passes through SetStats, so one that replaces another swaps its share of the
    // totals instead of being counted twice.
    for (size_t g = 0; g < NombreGenresRessource; ++g)
        for (auto it = ASource.FStatsParGenre[g].cbegin(); it != ASource.FStatsParGenre[g].cend();
             ++it)
            SetStats(TypeGenreRessource(g), it.key(), it.value());
}
