/*
 * Picks the alternance that suits a course and answers questions about editing, weekly numerators
 * and closed periods. For a course, its weeks become a set of wanted frequencies, then the
 * alternances of the domain that are linked to its calendar are compared with that set. The period
 * methods go from the course to its calendar, from there to the periods, and keep those whose
 * domain meets the course's potential domain. All of it reads the tables through the link table
 * FRelations or directly, and changes none of them.
 */
#include "school/requetes/RequetesAlternance.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"

#include <algorithm>

namespace {
constexpr TypeFrequencePlace Frequences[] = {TypeFrequencePlace::H, TypeFrequencePlace::QZ1,
                                             TypeFrequencePlace::QZ2};

// Counts over the Frequences table alone, so a frequency missing from that table would weigh
// nothing when alternances are compared.
int32_t NombreFrequences(const TypeChoixFrequencePlace &AChoix) {
    return int32_t(std::ranges::count_if(Frequences, [&](auto f) { return AChoix.Contient(f); }));
}

// The frequencies a course asks for. An unplaced course of one fortnight or of its own
// weeks asks for the fortnights its week choice names; any other course for the frequency
// of its weeks.
TypeChoixFrequencePlace FrequencesVoulues(const TypeCours &ACours) {
    const TypeGenrePeriode periode = ACours.Periode;
    const bool nonPlace = ACours.Etat == EnEchec || ACours.Etat == APoser;
    if (!nonPlace || periode == TypeGenrePeriode::SemaineAB)
        return {FrequenceDeTypeSemaine(periode)};
    // An unplaced SemaineQ course with S1 and S2 chosen asks for {QZ1, QZ2}, with S1 alone for
    // {QZ1}. SemaineA gives {QZ1} whatever ChoixSemaine holds. A SemaineQ course with neither week
    // chosen leaves the set empty, so no alternance can share a frequency with it.
    TypeChoixFrequencePlace r;
    const bool quinzaine = periode == TypeGenrePeriode::SemaineQ;
    if (periode == TypeGenrePeriode::SemaineA || (quinzaine && ACours.ChoixSemaine.Contient(S1)))
        r.Inclure(TypeFrequencePlace::QZ1);
    if (periode == TypeGenrePeriode::SemaineB || (quinzaine && ACours.ChoixSemaine.Contient(S2)))
        r.Inclure(TypeFrequencePlace::QZ2);
    return r;
}

// The range test relies on the order of the enumeration: each value declared between these two
// bounds is taken as a trimester origin.
bool EstOrigineTrimestrielle(TypeOrigineCreationAlternance AOrigine) {
    return AOrigine >= OCA_PreSiTrim_T1 && AOrigine <= OCA_PreSiTrim_T23;
}
} // namespace

uint32_t TRequetesAlternance::AlternanceVide() const {
    return FAlternances.NumeroAlternancePredefinie(OCA_Vide);
}

bool TRequetesAlternance::EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier) const {
    return FRelations.NombreRelationsDAlternanceDansCalendrier(AAlternance, ACalendrier) > 0;
}

uint32_t TRequetesAlternance::NumeroAlternanceDuCours(const TypeCours &ACours) const {
    return NumeroAlternanceDuCoursSurDomaine(ACours, ACours.DomainePotentiel);
}

uint32_t TRequetesAlternance::NumeroAlternanceDuCoursSurDomaine(const TypeCours &ACours,
                                                                TypeDomaine ADomaine) const {
    // On part of the year only a SemaineAB course goes on to the search, whether it is placed or
    // not.
    if (ADomaine != DomainePlein && ACours.Periode != TypeGenrePeriode::SemaineAB)
        return AlternanceVide();
    const TypeChoixFrequencePlace voulues = FrequencesVoulues(ACours);
    uint32_t retenue = 0;
    int32_t communesRetenue = 0, nombreRetenue = 0;
    for (const uint32_t a : FAlternances.AlternancesDeDomaine(ADomaine)) {
        if (!EstLieeAuCalendrier(a, ACours.NumeroCalendrier)) continue;
        const TypeChoixFrequencePlace choix = FAlternances.Get(a)->ChoixFrequence;
        // An exact match ends the search at once and wins over any partial candidate already held.
        if (choix == voulues) return a;
        const int32_t communes = NombreFrequences(choix * voulues);
        const int32_t nombre = NombreFrequences(choix);
        if (communes == 0) continue;
        // More shared frequencies win, then fewer frequencies in all, then the first met. For
        // {QZ1, QZ2}, an alternance {QZ1} scores 1 shared of 1 and gives way to {H, QZ1, QZ2} with
        // 2 of 3. For {QZ1}, {H, QZ1} gives way to {QZ1, QZ2} in neither order: both score 1 of 2,
        // so the earlier one stays.
        if (retenue == 0 || communes > communesRetenue ||
            (communes == communesRetenue && nombre < nombreRetenue)) {
            retenue = a;
            communesRetenue = communes;
            nombreRetenue = nombre;
        }
    }
    return retenue ? retenue : AlternanceVide();
}

bool TRequetesAlternance::EstAlternanceEditable(uint32_t AAlternance) const {
    if (FAlternances.EstAlternancePredefinie(AAlternance)) return false;
    const TypeAlternance *a = FAlternances.Get(AAlternance);
    if (!a) return true;
    // Past the predefined test, the creation origin decides. The first four origins are locked
    // whatever calendars exist, the semester ones only once a Semestriel model exists.
    switch (a->OrigineCreation) {
    case OCA_Pre_H:
    case OCA_Pre_Q:
    case OCA_Pre_Q1:
    case OCA_Pre_Q2: return false;
    case OCA_PreSiSem_S1:
    case OCA_PreSiSem_S2: return !FCalendriers.ExisteModele(Semestriel);
    default:
        // Any origin outside the trimester range makes the condition false, so the alternance is
        // editable and the calendars are not consulted.
        return !(EstOrigineTrimestrielle(a->OrigineCreation) &&
                 FCalendriers.ExisteModele(Trimestriel));
    }
}

uint32_t TRequetesAlternance::NumerateurAlternanceHebdomadaire(TypeDomaine ADomaine,
                                                               uint32_t ACalendrier) const {
    const TypeChoixFrequencePlace hebdomadaire{TypeFrequencePlace::H};
    for (const uint32_t a : FAlternances.AlternancesDeDomaine(ADomaine)) {
        const TypeAlternance &r = *FAlternances.Get(a);
        // The set must equal {H}; an alternance that holds H along with a fortnight is passed
        // over.
        if (r.ChoixFrequence == hebdomadaire && EstLieeAuCalendrier(a, ACalendrier))
            return r.Numerateur;
    }
    return 0;
}

bool TRequetesAlternance::EstAlternanceSurPeriodeCloturee(uint32_t AAlternance) const {
    for (const uint32_t n : FRelations.RelationsDeAlternance(AAlternance)) {
        const TypePeriodeCalendrier *p = FPeriodes.Get(FRelations.Get(n)->NumeroPeriodeCalendrier);
        // A link whose period row is missing is skipped, and the first closed period settles the
        // answer.
        if (p && p->EstCloturee) return true;
    }
    return false;
}

void TRequetesAlternance::DomainesDesPeriodesDuCours(TypeListeDomaine &ADomaines, uint32_t ACours,
                                                     bool AFiltre, TypeDomaine ADomaine) const {
    // Cleared before the course is looked up, so a missing course leaves an empty list and not the
    // caller's earlier content.
    ADomaines.Clear();
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return;
    // The whole year is dropped only when other periods can stand for it; as the sole row of the
    // table it is kept, or the filtered list would always be empty.
    const bool sansAnnee = AFiltre && FPeriodes.NombreArticles() > 1;
    const uint32_t annee = FPeriodes.NumeroPeriodePredefinie();
    for (const uint32_t p :
         FRelations.PeriodesDuCalendrier(c->NumeroCalendrier, TypeModePeriodePredefinie::mppAvec)
             .Items()) {
        if (sansAnnee && p == annee) continue;
        const TypeDomaine d = FPeriodes.DomaineDePeriode(p);
        // ADomaine counts only with AFiltre. The tests merely select: the period's full domain is
        // appended, not its intersection with the course.
        if (d.EstDisjoint(c->DomainePotentiel) || (AFiltre && d.EstDisjoint(ADomaine))) continue;
        ADomaines.Append(d);
    }
}

void TRequetesAlternance::PeriodesClotureesDesCours(TypeEnsembleCardinal &APeriodes,
                                                    std::span<const uint32_t> ACours,
                                                    int32_t ADernier) const {
    APeriodes.Clear();
    // ADernier is an inclusive index: with 5 courses, 2 takes the first three and 9 takes all
    // five. Negative values are caught before the cast, since -5 as a size_t would be huge and
    // take every course.
    const size_t fin = ADernier < 0 ? 0 : std::min(ACours.size(), size_t(ADernier) + 1);
    for (const uint32_t n : ACours.first(fin)) {
        const TypeCours *c = FCours.Get(n);
        if (!c) continue;
        for (const uint32_t p :
             FRelations
                 .PeriodesDuCalendrier(c->NumeroCalendrier, TypeModePeriodePredefinie::mppAvec)
                 .Items()) {
            const TypePeriodeCalendrier *periode = FPeriodes.Get(p);
            // The domain is tested against this course, so a period rejected for one course may
            // still enter through another.
            if (periode && periode->EstCloturee &&
                !periode->DomainePeriode.EstDisjoint(c->DomainePotentiel))
                APeriodes.Add(p);
        }
    }
}

TypeEnsembleCardinal TRequetesAlternance::AlternancesDePeriode(uint32_t APeriode,
                                                               uint32_t ACalendrier) const {
    const TCardinalDynArray alternances =
        FRelations.AlternancesDePeriodeDansCalendrier(APeriode, ACalendrier);
    return TypeEnsembleCardinal(std::span<const uint32_t>(alternances));
}

uint32_t TRequetesAlternance::AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) const {
    const TypeEnsembleCardinal alternances = AlternancesDePeriode(APeriode, ACalendrier);
    if (alternances.IsEmpty()) return AlternanceVide();
    if (alternances.Count() == 1) return alternances.GetItem(0);
    // Several alternances share the period, so their set is weighed against that of the predefined
    // whole-year period, read in calendar 0 whatever ACalendrier is.
    const TypeEnsembleCardinal annee = AlternancesDePeriode(FPeriodes.NumeroPeriodePredefinie(), 0);
    if (annee.IsEmpty()) return AlternanceVide();
    // A positive comparison leads to the first alternance of origin OCA_Pre_H. Otherwise the
    // answer is a plain 0, not the result of AlternanceVide as in the branches above.
    return ComparerEnsemblesCardinal(alternances, annee) > 0
               ? FAlternances.NumeroPremierDOrigine(OCA_Pre_H)
               : 0;
}
