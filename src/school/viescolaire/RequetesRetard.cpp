/*
 * Finds latenesses between two dates, gives the date of one and decides who may change it. Both
 * range queries first go through PlacesEntreDates, since latenesses are located by year place and
 * not by date, and both answer empty when it finds no usable range. The filtered walk then relies
 * on Garde to accept or refuse each row. Nothing is stored between calls, so they can be made in
 * any order.
 */
#include "school/viescolaire/RequetesRetard.h"

#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/Retard.h"

#include <algorithm>
#include <limits>

namespace {
uint32_t Borner(int64_t APlace) {
    // The clamp is done on 64 bits before narrowing: -3 becomes 0, whereas a direct conversion
    // would wrap it to a place near the top of the range.
    return uint32_t(std::clamp<int64_t>(APlace, 0, std::numeric_limits<uint32_t>::max()));
}

bool Garde(int32_t AFiltre, bool AValeur) {
    switch (AFiltre) {
    case TRequetesRetard::FiltreVrai: return AValeur;
    case TRequetesRetard::FiltreFaux: return !AValeur;
    // FiltreAucun and any unknown value let every row through.
    default: return true;
    }
}
} // namespace

TRequetesRetard::TRequetesRetard(TXiRetard &ARetards, TXiMotifRetard &AMotifs,
                                 TRequetesPlaces &APlaces, TRequetesCoursDEleve &ACoursDEleve,
                                 TRequetesEleve &AEleves, TParametresGrille &AGrille,
                                 TParametresAnnee &AAnnee, TParametresAbsenceEleve &AParametres,
                                 TRequetesDatesCycles &ADatesCycles)
    : FRetards(ARetards), FMotifs(AMotifs), FPlaces(APlaces), FCoursDEleve(ACoursDEleve),
      FEleves(AEleves), FGrille(AGrille), FAnnee(AAnnee), FParametres(AParametres),
      FDatesCycles(ADatesCycles) {}

bool TRequetesRetard::PlacesEntreDates(TDateTime APremiere, TDateTime ADerniere, uint32_t &APlace1,
                                       uint32_t &APlace2) const {
    const int64_t p1 = FPlaces.PremierePlaceAnnuelleDeDate(APremiere);
    // The last date contributes all its places: with 20 places a day and dates starting at places
    // 40 and 60, the range is 40 to 79. The minimum of 1 keeps an empty grid from putting p2 one
    // below p1 for a single day, which would refuse the range.
    const int64_t p2 = int64_t(FPlaces.PremierePlaceAnnuelleDeDate(ADerniere)) +
                       int64_t(std::max(FGrille.GetPlacesParJour(), 1u)) - 1;
    // Tested before clamping: a range wholly before the year would clamp to its first place.
    if (p2 < 0 || p2 < p1) return false;
    APlace1 = Borner(p1);
    APlace2 = Borner(p2);
    return true;
}

TCardinalDynArray TRequetesRetard::RetardsDEleveEntreDates(uint32_t AEleve, TDateTime APremiere,
                                                           TDateTime ADerniere,
                                                           bool ASansNonComptabilises) const {
    uint32_t p1 = 0, p2 = 0;
    if (!PlacesEntreDates(APremiere, ADerniere, p1, p2)) return {};
    return FRetards.RetardsDEleveSurPlaces(AEleve, p1, p2, ASansNonComptabilises);
}

TCardinalDynArray TRequetesRetard::RetardsEntreDates(TDateTime APremiere, TDateTime ADerniere,
                                                     int32_t AFiltreRecevable,
                                                     int32_t AFiltreRegle) const {
    uint32_t p1 = 0, p2 = 0;
    if (!PlacesEntreDates(APremiere, ADerniere, p1, p2)) return {};
    // Must recognise the same values as Garde: an unknown filter value keeps every row there, so
    // here it has to count as no filter and give table order.
    const bool filtre = (AFiltreRecevable == FiltreVrai || AFiltreRecevable == FiltreFaux) ||
                        (AFiltreRegle == FiltreVrai || AFiltreRegle == FiltreFaux);
    TCardinalDynArray r;
    if (!filtre) {
        // Unfiltered answers come in table order: the range's rows by number.
        r = FRetards.RetardsSurPlaces(p1, p2);
        std::sort(r.begin(), r.end());
        return r;
    }
    // The place index walked over the range gives the place order the filtered walks end
    // with; a row is kept when it passes both filters.
    for (const uint32_t n : FRetards.RetardsSurPlaces(p1, p2)) {
        const TypeRetard &retard = *FRetards.Get(n);
        if (Garde(AFiltreRecevable, retard.MotifRecevable) && Garde(AFiltreRegle, retard.Regle))
            r.append(n);
    }
    return r;
}

TDateTime TRequetesRetard::DateDeRetard(uint32_t ARetard) const {
    const TypeRetard *r = FRetards.Get(ARetard);
    return r ? FPlaces.DateHeureDePlaceAnnuelle(int32_t(r->Place), false) : 0;
}

bool TRequetesRetard::RetardModifiablePar(const TypeIndividuAuteur &AAuteur, uint32_t ARetard,
                                          bool &AParVieScolaire) const {
    AParVieScolaire = false;
    const TypeRetard *r = FRetards.Get(ARetard);
    if (!r) return false;
    // Set before the rights are examined, so the caller can tell that the office entered the
    // lateness even when the answer is false. Only a missing lateness leaves it false without a
    // look at who entered it.
    AParVieScolaire = r->GenreIndividu == GIA_Administratif;
    switch (AAuteur.Genre) {
    case GIA_Administratif: return true;
    case GIA_Personnel:
    case GIA_Professeur:
        // Teachers and staff share one rule: a lateness not entered by the office is open to them
        // whoever entered it, and the parameter is read only for the office's own entries.
        return !AParVieScolaire || FParametres.GetAutorisationProfASupprimerAbsenceVS();
    default: return false;
    }
}
