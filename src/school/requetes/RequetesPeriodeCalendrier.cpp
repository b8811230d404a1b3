/*
 * Answers questions about calendar periods by joining the period table, the calendar table and the
 * links between them. Lookups by week or by domain first get the calendar's periods, then test
 * each period's weeks domain. The whole-year period gets special treatment throughout: depending
 * on the question it replaces the other labels, is left out, or counts only when the calendar has
 * nothing else. Nothing is cached, so each call reads the tables as they stand.
 */
#include "school/requetes/RequetesPeriodeCalendrier.h"

#include "core/socle/ChaineRessource.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(RequetesPeriodeCalendrier, RS_PeriodeActive, "Période active :")
TAV_RESSOURCE(RequetesPeriodeCalendrier, RS_PeriodesActives, "Périodes actives :")

QString
TRequetesPeriodeCalendrier::LibellePeriodesActives(std::span<const uint32_t> APeriodes) const {
    // An empty list also takes the plural prefix, since only a size of exactly 1 selects the
    // singular.
    const QString prefixe = ChargerChaineRessourceTraduite(
        APeriodes.size() == 1 ? RequetesPeriodeCalendrier_RS_PeriodeActive
                              : RequetesPeriodeCalendrier_RS_PeriodesActives);
    return prefixe + u' ' +
           FPeriodes.ChaineLibellesPeriodes(TCardinalDynArray(APeriodes.begin(), APeriodes.end()),
                                            0);
}

QString TRequetesPeriodeCalendrier::LibelleCalendriersDesPeriodes(
    std::span<const uint32_t> APeriodes) const {
    const TypeEnsembleCardinal periodes(APeriodes);
    const uint32_t annee = FPeriodes.NumeroPeriodePredefinie();
    // The test against 0 keeps a 0 among the given periods from passing for the whole-year period
    // when the base has none.
    if (annee != 0 && periodes.Contains(annee)) return FPeriodes.LibellePeriode(annee);
    QStringList libelles;
    for (const uint32_t c : FLiens.CalendriersDePeriodes(periodes.Items()))
        libelles.append(FCalendriers.GetLibelle(c));
    return libelles.join(u", "_s);
}

QString TRequetesPeriodeCalendrier::LibelleAlternance(uint32_t AAlternance) const {
    // The links in the order of the link table's calendar index: calendar, period, number.
    TCardinalDynArray liens = FLiens.RelationsDeAlternance(AAlternance);
    // Grouping below relies on links of one calendar being adjacent. The link number comes last to
    // settle ties, as std::sort does not keep the order of equal elements.
    std::sort(liens.begin(), liens.end(), [&](uint32_t A, uint32_t B) {
        const auto *a = FLiens.Get(A), *b = FLiens.Get(B);
        return std::tuple(a->NumeroCalendrier, a->NumeroPeriodeCalendrier, A) <
               std::tuple(b->NumeroCalendrier, b->NumeroPeriodeCalendrier, B);
    });
    const uint32_t annee = FPeriodes.NumeroPeriodePredefinie();
    QStringList groupes, groupe;
    bool premier = true;
    uint32_t calendrier = 0;
    for (const uint32_t l : liens) {
        const auto *lien = FLiens.Get(l);
        if (lien->NumeroPeriodeCalendrier == annee) continue;
        // A change of calendar closes the current group; premier stays true until a link is kept,
        // so no empty group is added at the start. Links (1, A), (1, B), (2, C) give "A + B, C".
        if (!premier && lien->NumeroCalendrier != calendrier) {
            groupes.append(groupe.join(u" + "_s));
            groupe.clear();
        }
        premier = false;
        calendrier = lien->NumeroCalendrier;
        groupe.append(FPeriodes.LibellePeriode(lien->NumeroPeriodeCalendrier));
    }
    // The last group has no following calendar to close it. When no link was kept there is no
    // group, and the label is empty.
    if (!premier) groupes.append(groupe.join(u" + "_s));
    return groupes.join(u", "_s);
}

int32_t TRequetesPeriodeCalendrier::RangPeriodeDansCalendrier(uint32_t ACalendrier,
                                                              uint32_t APeriode) const {
    int32_t rang = 0;
    // Counts the linked periods up to and including the one asked. With periods 4, 7, 9 in domain
    // order and only 4 and 9 linked, period 9 has rank 2.
    for (const uint32_t p : FPeriodes.IndexDomaine().Numeros()) {
        if (FLiens.EstPeriodeDuCalendrier(p, ACalendrier)) ++rang;
        if (p == APeriode) return rang;
    }
    return 0;
}

TypeEnsembleCardinal TRequetesPeriodeCalendrier::PeriodesDuCalendrier(uint32_t ACalendrier) const {
    return FLiens.PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAutomatique);
}

uint32_t TRequetesPeriodeCalendrier::PeriodeDuCalendrierContenantSemaine(uint32_t ACalendrier,
                                                                         int32_t ASemaine) const {
    // The lower bound must be tested while the week is still signed: converted to unsigned, -1
    // would become a huge week number.
    if (ASemaine < 1 || ASemaine > 63) return 0;
    for (const uint32_t p : PeriodesDuCalendrier(ACalendrier))
        if (FPeriodes.DomaineDePeriode(p).Contient(uint32_t(ASemaine))) return p;
    return 0;
}

TypeListeCardinal
TRequetesPeriodeCalendrier::PeriodesDuCalendrierSurDomaine(uint32_t ACalendrier,
                                                           const TypeDomaine &ADomaine) const {
    TypeListeCardinal r;
    for (const uint32_t p : PeriodesDuCalendrier(ACalendrier))
        if (!(FPeriodes.DomaineDePeriode(p) * ADomaine).EstVide()) r.Append(p);
    return r;
}

TypeListeCardinal TRequetesPeriodeCalendrier::PeriodesPartiellesDuCalendrierSurDomaine(
    uint32_t ACalendrier, const TypeDomaine &ADomaine) const {
    const TypeEnsembleCardinal periodes =
        FLiens.PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppSans);
    TypeListeCardinal r;
    for (const uint32_t p : periodes)
        if (!(FPeriodes.DomaineDePeriode(p) * ADomaine).EstVide()) r.Append(p);
    // Equal counts mean no period was left out, so the domain selects nothing partial. Of three
    // periods, two meeting the domain are both returned, but three meeting it give an empty list.
    if (r.Count() == periodes.Count()) r.Clear();
    return r;
}

TypeEnsembleCardinal
TRequetesPeriodeCalendrier::CalendriersAvecDomaines(const TypeListeDomaine &ADomaines) const {
    // Without this exit, an empty list of domains would leave the starting set untouched and
    // return every calendar.
    if (ADomaines.Count() == 0) return {};
    TypeEnsembleCardinal r(FCalendriers.TousLesNumeros());
    for (const TypeDomaine &d : ADomaines) {
        r.Intersect(FLiens.CalendriersDePeriodes(FPeriodes.PeriodesDeDomaine(d)));
        if (r.IsEmpty()) break;
    }
    return r;
}

bool TRequetesPeriodeCalendrier::ExistePeriodeClotureeHorsDates(TDateTime ADebut,
                                                                TDateTime AFin) const {
    for (const uint32_t p : FPeriodes.TousLesNumeros()) {
        const TypePeriodeCalendrier *periode = FPeriodes.Get(p);
        if (!periode->EstCloturee || periode->DomainePeriode.PremierCycle() == 0) continue;
        const TDateTime premier =
            FDatesCycles.PremierJourSemaine(periode->DomainePeriode.PremierCycle());
        const TDateTime dernier =
            FDatesCycles.DernierJourSemaine(periode->DomainePeriode.DernierCycle());
        // Both comparisons are strict: a closed period whose first day equals ADebut, or whose
        // last day equals AFin, already counts as outside.
        if (!(premier > ADebut && AFin > dernier)) return true;
    }
    return false;
}

TypeListeDomaine
TRequetesPeriodeCalendrier::DomainesDesPeriodesDuCalendrier(uint32_t ACalendrier) const {
    TypeListeDomaine r;
    for (const uint32_t p : PeriodesDuCalendrier(ACalendrier))
        r.Append(FPeriodes.DomaineDePeriode(p));
    return r;
}
