/*
 * Stores the links that say which alternance stands for which calendar period in which calendar,
 * and answers questions about them. Queries by alternance, period or calendar fill a key through
 * Cle and look it up by the leading fields of an index, so the field order set in the constructor
 * decides which searches are possible. The set methods read the period or calendar of each link
 * found and merge duplicates, while questions about cycles, domains and closure go to the period
 * table.
 */
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"

#include "data/tables/references/Referencement.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::
    TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance &AAlternances,
                                                          TXiCalendrier &ACalendriers,
                                                          TXiPeriodeCalendrier &APeriodes)
    : TXiClientServeur(u"TXiRelationAlternancePeriodeCalendrierCalendrier"_s),
      FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodes(APeriodes) {
    // Unique on the whole triple, so the same link can't be stored twice. The calendar comes
    // before the period because two methods search on alternance and calendar alone.
    FIndexAlternance = CreerIndex(
        true, {u"NumeroAlternance"_s, u"NumeroCalendrier"_s, u"NumeroPeriodeCalendrier"_s});
    FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrier"_s, u"NumeroPeriodeCalendrier"_s});
    // The same two fields as above in reverse, so that a search can start from the period; not
    // unique, since several alternances may link one period to one calendar.
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeCalendrier"_s, u"NumeroCalendrier"_s});
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TRelation>(&ModeIndexOrigine), {u"OrigineCreation"_s});
    Referencements().ProposerIndex(*FIndexAlternance);
    Referencements().ProposerIndex(*FIndexCalendrier);
    Referencements().ProposerIndex(*FIndexPeriode);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAlternance"_s}, &FAlternances, false);
    DeclarerReferencement({u"NumeroCalendrier"_s}, &FCalendriers, true);
    DeclarerReferencement({u"NumeroPeriodeCalendrier"_s}, &FPeriodes, false);
}

// NumeroRelationDOrigine asks this same function which origins it may look up, so a case moved
// here changes both the index content and the answers of that method.
TypeModeIndexation TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ModeIndexOrigine(
    const TypeRelationAlternancePeriodeCalendrierCalendrier &ARecord) {
    switch (ARecord.OrigineCreation) {
    case OCRAPCC_Utilisateur: return TypeModeIndexation::modeNonIndexe;
    case OCRAPCC_Vide: return TypeModeIndexation::modeUnique;
    default: return TypeModeIndexation::modeNonUnique;
    }
}

namespace {
using TRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

// Takes the period before the calendar, whereas NumeroRelation takes the calendar first; all three
// are plain integers, so the compiler won't notice a swap.
TRelation Cle(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    TRelation cle{};
    cle.NumeroAlternance = AAlternance;
    cle.NumeroPeriodeCalendrier = APeriode;
    cle.NumeroCalendrier = ACalendrier;
    return cle;
}
} // namespace

bool TXiRelationAlternancePeriodeCalendrierCalendrier::EstSupprimable(uint32_t ANumero) const {
    // After Vider FPredefinie is 0, so the test on 0 keeps number 0 from being taken for the
    // predefined link; the base answer alone then counts.
    return TXiRelationAlternancePeriodeCalendrierCalendrier_Base::EstSupprimable(ANumero) &&
           (ANumero == 0 || ANumero != FPredefinie);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::ValeursParDefautDe(
    TRelation &ARecord) const {
    // Emptying comes first because it would wipe the fields set below. The calendar isn't set, so
    // it keeps its emptied value.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCRAPCC_Utilisateur;
    ARecord.NumeroAlternance = FAlternances.NumeroAlternancePredefinie(OCA_Vide);
    ARecord.NumeroPeriodeCalendrier = FPeriodes.NumeroPeriodePredefinie();
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroRelation(uint32_t AAlternance,
                                                                          uint32_t ACalendrier,
                                                                          uint32_t APeriode) const {
    const TRelation cle = Cle(AAlternance, APeriode, ACalendrier);
    return FIndexAlternance->NumeroDeCle(&cle);
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroRelationDOrigine(
    TypeOrigineCreationRAPCC AOrigine) const {
    TRelation cle{};
    cle.OrigineCreation = AOrigine;
    // Origins that are not unique are either absent from the index or open to several rows, so
    // they give 0 without a search; OCRAPCC_Utilisateur, for instance, is not indexed at all.
    if (ModeIndexOrigine(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigine->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDeAlternance(
    uint32_t AAlternance) const {
    // The search compares the first field alone, so the zeros for period and calendar play no part
    // in it.
    const TRelation cle = Cle(AAlternance, 0, 0);
    return FIndexAlternance->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDuCalendrier(
    uint32_t ACalendrier) const {
    const TRelation cle = Cle(0, 0, ACalendrier);
    return FIndexCalendrier->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDePeriode(uint32_t APeriode) const {
    const TRelation cle = Cle(0, APeriode, 0);
    return FIndexPeriode->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDePeriodeEtCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) const {
    const TRelation cle = Cle(0, APeriode, ACalendrier);
    return FIndexPeriode->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDAlternanceDansCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) const {
    const TRelation cle = Cle(AAlternance, 0, ACalendrier);
    return FIndexAlternance->NumerosDeCle(&cle, 2);
}

int32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NombreRelationsDAlternanceDansCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) const {
    const TRelation cle = Cle(AAlternance, 0, ACalendrier);
    return FIndexAlternance->NombreDeCle(&cle, 2);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::EstPeriodeDuCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) const {
    const TRelation cle = Cle(0, APeriode, ACalendrier);
    return FIndexPeriode->NumeroDeCle(&cle, 2) != 0;
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::UnePeriodeEstLieeAuCalendrier(
    uint32_t ACalendrier, const TCardinalDynArray &APeriodes) const {
    return std::any_of(APeriodes.begin(), APeriodes.end(),
                       [&](uint32_t p) { return EstPeriodeDuCalendrier(p, ACalendrier); });
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesDuCalendrier(
    uint32_t ACalendrier, TypeModePeriodePredefinie AMode) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDuCalendrier(ACalendrier))
        r.Add(Get(n)->NumeroPeriodeCalendrier);
    // The count is taken before the removal. With the whole year as period 1, a calendar linked to
    // 1, 4 and 6 gives 4 and 6 in mppAutomatique, while one linked to 1 alone keeps it; mppSans
    // would give an empty set there.
    const uint32_t predefinie = FPeriodes.NumeroPeriodePredefinie();
    if (AMode == TypeModePeriodePredefinie::mppSans ||
        (AMode == TypeModePeriodePredefinie::mppAutomatique && r.Count() > 1))
        r.Remove(predefinie);
    return r;
}

int32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NombrePeriodesDuCalendrierSurDomaine(
    uint32_t ACalendrier, TypeDomaine ADomaine) const {
    int32_t r = 0;
    for (const uint32_t p :
         PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppSans).Items())
        if (FPeriodes.PeriodeRencontreDomaine(p, ADomaine)) ++r;
    return r;
}

TypeEnsembleCardinal
TXiRelationAlternancePeriodeCalendrierCalendrier::CalendriersDePeriode(uint32_t APeriode) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDePeriode(APeriode)) r.Add(Get(n)->NumeroCalendrier);
    return r;
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::CalendriersDePeriodes(
    const TCardinalDynArray &APeriodes) const {
    TypeEnsembleCardinal r;
    for (const uint32_t p : APeriodes) r.Add(CalendriersDePeriode(p));
    return r;
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesPropresAuCalendrier(
    uint32_t ACalendrier) const {
    TypeEnsembleCardinal r;
    // A period linked to the calendar by several alternances still qualifies, as the set holds the
    // calendar once; a single link to a different calendar, the default one included, rules it
    // out.
    for (const uint32_t p :
         PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAvec).Items())
        if (CalendriersDePeriode(p) == TypeEnsembleCardinal{ACalendrier}) r.Add(p);
    return r;
}

TypeDomaine
TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineAlternance(uint32_t AAlternance) const {
    TypeDomaine r;
    for (const uint32_t n : RelationsDeAlternance(AAlternance))
        r.AjouterDomaine(FPeriodes.GetExistant(Get(n)->NumeroPeriodeCalendrier).DomainePeriode);
    return r;
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::AlternancesDePeriodeDansCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDePeriodeEtCalendrier(APeriode, ACalendrier)) {
        const uint32_t alternance = Get(n)->NumeroAlternance;
        // The triple is unique, so a count of 1 means this period is the alternance's only one in
        // the calendar. An alternance linked there to periods 4 and 6 counts 2 and is left out for
        // both.
        if (NombreRelationsDAlternanceDansCalendrier(alternance, ACalendrier) == 1)
            r.append(alternance);
    }
    return r;
}

uint32_t
TXiRelationAlternancePeriodeCalendrierCalendrier::AlternanceDePeriode(uint32_t APeriode,
                                                                      uint32_t ACalendrier) const {
    TCardinalDynArray alternances = AlternancesDePeriodeDansCalendrier(APeriode, ACalendrier);
    if (alternances.size() == 1) return alternances[0];
    TCardinalDynArray annee =
        AlternancesDePeriodeDansCalendrier(FPeriodes.NumeroPeriodePredefinie(), 0);
    // Both lists are in link order, so they are sorted to compare their content; two empty lists
    // are equal too and give the weekly alternance.
    std::sort(alternances.begin(), alternances.end());
    std::sort(annee.begin(), annee.end());
    if (alternances == annee) return FAlternances.NumeroAlternancePredefinie(OCA_Pre_H);
    return AucuneAlternanceUnique;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodeDuCalendrierContenantCycle(
    uint32_t ACalendrier, uint32_t ACycle) const {
    // The whole year is tried only when it is the calendar's sole period, so it can't hide a
    // shorter one that holds the cycle.
    for (const uint32_t p :
         PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAutomatique).Items())
        if (FPeriodes.PeriodeContientCycle(p, ACycle)) return p;
    return 0;
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::CalendrierAPeriodeCloturee(
    uint32_t ACalendrier) const {
    // In this mode a closed whole year counts only for a calendar without other periods. A
    // calendar with no link gives false.
    for (const uint32_t p :
         PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAutomatique).Items())
        if (FPeriodes.EstCloturee(p)) return true;
    return false;
}
