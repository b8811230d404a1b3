// The periods and alternances renumbered when the dates of the school year move.

#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"

#include "core/dates/Calendrier.h"

#include <algorithm>

// The old year's cycles seen from the new one: cycle c of the old numbering is c - Decalage in
// the new; the new year ends on FinNouvelle of the old numbering.
struct TServicePeriodeCalendrier::TDecalageAnnee {
    // With 2, old cycle 3 becomes cycle 1, and old cycles 1 and 2 fall before the new year and are
    // dropped.
    int32_t Decalage;
    int32_t FinNouvelle;
    int32_t FinAncienne;
    // True when the first week has not moved and the year has not grown: cycles keep their numbers
    // and domains can only lose their end. The weekly calendar is then not rebuilt, so its periods
    // are cut like the others.
    bool Simple;
    uint32_t Hebdomadaire; // the unique weekly calendar, 0 when none

    // False, with an empty domain, when nothing of it lies inside the new year. A domain that
    // ran to the old end runs to the new one when the year grew.
    bool DecalerDomaineSiPossible(TypeDomaine &ADomaine) const {
        // The domain is first extended in the old numbering, then renumbered bit by bit. With
        // Decalage 2, FinAncienne 40 and FinNouvelle 44, weeks 38 to 40 become 38 to 44, then 36
        // to 42.
        TypeDomaine source = ADomaine, r;
        if (FinAncienne >= 1 && FinAncienne <= 62 && source.Contient(uint32_t(FinAncienne)))
            for (int32_t c = FinAncienne + 1; c <= FinNouvelle && c <= 62; ++c)
                source.Valeur |= uint64_t(1) << c;
        for (int32_t c = 1; c <= 62; ++c) {
            if (!source.Contient(uint32_t(c)) || c > FinNouvelle) continue;
            const int32_t n = c - Decalage;
            if (n >= 1 && n <= 62) r.Valeur |= uint64_t(1) << n;
        }
        // The caller's domain is overwritten even when nothing is left, so a caller that gets
        // false has lost the old value.
        ADomaine = r;
        return !r.EstVide();
    }
};

// Rebuilds the weekly calendar if the numbering changed, then shifts or cuts the periods, then the
// alternances, and last detaches what is left of calendars with too few periods. The old first
// date and old last cycle come as arguments because the parameters read here already hold the new
// year.
void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    const TDateTime &AAncienneDatedebutPremierCycle, int32_t AAncienCycleFinAnnee) {
    TBaseViVur &b = *BaseViVur();
    TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TGardeTransaction garde(OuvrirTransaction(false));
    const TDateTime premiere = b.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = b.ParametresAnnee->GetDerniereDate();
    TDecalageAnnee d{};
    d.Decalage = dates.NumeroSemaineDepuis(premiere, AAncienneDatedebutPremierCycle) - 1;
    d.FinNouvelle = dates.NumeroSemaineDepuis(derniere, AAncienneDatedebutPremierCycle);
    d.FinAncienne = AAncienCycleFinAnnee;
    const TDateTime debutCycle1 = dates.PremierJourDeSemaineDeDate(premiere);
    // An old year of 40 cycles that now ends on cycle 38 with the same first week is no change in
    // this sense. Ending on 42, or starting in another week, is one.
    const bool change =
        !(AAncienneDatedebutPremierCycle == debutCycle1 && d.FinNouvelle <= AAncienCycleFinAnnee);
    d.Simple = !change;
    d.Hebdomadaire = b.XiCalendrier->NumeroDuModele(Hebdomadaire);
    // This comes before any period is looked at: PeriodeADecaler and the alternance step leave the
    // weekly calendar's own rows unshifted, because they count on it having been reset on the new
    // dates here.
    if (change && d.Hebdomadaire != 0) {
        const TypeDomaine frequences[] = {
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
        DonnerService<IServiceCalendrier>(b)->ReinitialiserDeModele(
            Hebdomadaire, debutCycle1, dates.DernierJourDeSemaineDeDate(derniere), frequences);
    }
    if (b.XiPeriodeCalendrier->NombreArticles() > 1) {
        // Shifting a period can delete it, so each number is tested again before use.
        for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros())
            if (b.XiPeriodeCalendrier->Existe(p)) DecalerPeriodeSurModificationAnnee(p, d);
        for (const uint32_t a : b.XiAlternance->TousLesNumeros())
            if (b.XiAlternance->Existe(a)) DecalerAlternanceSurModificationAnnee(a, d);
    }
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    for (int32_t r = 1; r <= b.XiCalendrier->NombreArticles(); ++r) {
        const uint32_t cal = b.XiCalendrier->NumeroParRang(r);
        // The count includes the predefined period, the detaching leaves it out. The predefined
        // period and one other make 2, so that lone period is detached; with two others the count
        // is 3 and the calendar keeps them.
        if (tableLiens.NombrePeriodesDuCalendrier(cal, TypeModePeriodePredefinie::mppAvec) >= 3)
            continue;
        for (const uint32_t p :
             tableLiens.PeriodesDuCalendrier(cal, TypeModePeriodePredefinie::mppSans))
            liens->DetacherPeriodeCalendrierDuCalendrier(p, cal);
    }
    garde.Valider();
}

// Tells whether the period has to follow the new year, and is not a pure test: a period shared
// between the weekly calendar and others is detached from the others on the way. The caller must
// therefore be inside a transaction that covers this write. The predefined period is refused in
// both modes.
bool TServicePeriodeCalendrier::PeriodeADecaler(uint32_t APeriode, const TDecalageAnnee &AD,
                                                bool AModeleSeul) {
    TBaseViVur &b = *BaseViVur();
    if (APeriode == b.XiPeriodeCalendrier->NumeroPeriodePredefinie()) return false;
    if (AD.Simple) return true;
    TypeEnsembleCardinal calendriers =
        b.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(APeriode);
    // Number 0 is not a calendar; left in, it would make a period of one calendar look shared. A
    // period with no calendar left falls through to the last return and stays as it is.
    calendriers.Remove(0);
    if (calendriers.Count() == 1) {
        const uint32_t seul = *calendriers.begin();
        // With AModeleSeul the model of the calendar decides, so a second calendar of the weekly
        // model is spared too; without it only the calendar whose number is in AD is.
        if (AModeleSeul) return b.XiCalendrier->GetExistant(seul).ModeleCalendrier != Hebdomadaire;
        return AD.Hebdomadaire == 0 || seul != AD.Hebdomadaire;
    }
    if (calendriers.Count() > 1) {
        // The weekly calendar wins over the others: its weeks were reset on the new dates, so the
        // period stays with it alone and must not be shifted a second time.
        if (AD.Hebdomadaire != 0 && calendriers.Contains(AD.Hebdomadaire)) {
            DetacherDesAutresCalendriers(APeriode, AD.Hebdomadaire);
            return false;
        }
        return true;
    }
    return false;
}

void TServicePeriodeCalendrier::DecalerPeriodeSurModificationAnnee(uint32_t APeriode,
                                                                   const TDecalageAnnee &AD) {
    TBaseViVur &b = *BaseViVur();
    if (!PeriodeADecaler(APeriode, AD, false)) return;
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    // This is a working copy that DecalerDomaineSiPossible rewrites. With FinNouvelle 36, a period
    // over weeks 37 to 40 comes back empty and is deleted.
    TypeDomaine domaine = b.XiPeriodeCalendrier->DomaineDePeriode(APeriode);
    if (AD.DecalerDomaineSiPossible(domaine))
        service->ModifierDomaine(APeriode, domaine);
    else
        service->Supprimer(APeriode);
}

void TServicePeriodeCalendrier::DecalerAlternanceSurModificationAnnee(uint32_t AAlternance,
                                                                      const TDecalageAnnee &AD) {
    TBaseViVur &b = *BaseViVur();
    TypeDomaine domaine = b.XiAlternance->GetExistant(AAlternance).DomaineAlternance;
    // A full domain stands for every week. Shifting it would cut it to the weeks of the new year,
    // and it would no longer compare equal to DomainePlein.
    if (domaine.EstVide() || domaine == DomainePlein) return;
    if (!AD.Simple && AD.Hebdomadaire != 0) {
        auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
        TCardinalDynArray autres;
        bool dansHebdo = false;
        // The links outside the weekly calendar are gathered first and deleted together after the
        // loop, so the relations are not changed while they are being read.
        for (const uint32_t l : tableLiens.RelationsDeAlternance(AAlternance)) {
            if (tableLiens.GetExistant(l).NumeroCalendrier == AD.Hebdomadaire)
                dansHebdo = true;
            else
                autres.append(l);
        }
        if (dansHebdo) {
            // An alternance of the weekly calendar is not shifted and stays with it alone.
            if (!autres.isEmpty())
                DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)
                    ->SupprimerTableau(autres, OOT_AnnulerSiErreur);
            return;
        }
    }
    // An alternance with no week in the new year keeps its row and its old domain, unlike a
    // period, which is deleted in that case.
    if (AD.DecalerDomaineSiPossible(domaine))
        DonnerService<IServiceAlternance>(b)->ModifierDomaineAlternance(AAlternance, domaine);
}

// Either drops the calendars after trimming the courses to the reference weeks, or keeps the
// periods and fits them to the new number of cycles. Cycles keep their numbers on this path:
// nothing is shifted, ends are only cut or extended.
void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, std::span<const TypeDomaine> ADomainesReferences,
    uint32_t ANombreCycles, uint32_t AAncienNombreCycles, const TDateTime &ANouvellePremiereDate,
    const TDateTime &ANouvelleDerniereDate, std::span<const TypeDomaine> ADomainesFrequences) {
    TBaseViVur &b = *BaseViVur();
    TXiCalendrier &calendriers = *b.XiCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    {
        // The inner block ends both the transaction and the inhibition before the single
        // notification at the bottom of the method.
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        const TPtr<IServiceCours> cours = DonnerService<IServiceCours>(b);
        if (!AConserverLesPeriodes) {
            TypeOptionsSuppressionCours suppression;
            suppression.Inclure(cAutoriserSuppressionVerrouilles);
            suppression.Inclure(cSupprimerAussiSurDomaineCloture);
            TypeOptionsModifRessource modification;
            modification.Inclure(cSansGererComposantes);
            modification.Inclure(cAussiDomaineCloture);
            modification.Inclure(cModificationCollective);
            TXiCours &tableCours = *b.XiCours;
            TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
            for (const uint32_t n : tableCours.TousLesNumeros()) {
                // The numbers were listed before the loop began deleting courses, so one of them
                // may no longer have a row.
                const TypeCours *c = tableCours.Get(n);
                if (!c) continue;
                // The references are ordered by calendar rank, counted from 1. The ranks must be
                // read while the calendars still exist, which is why these are deleted after this
                // loop. Rank 0 means no usable calendar, and the course then keeps every week.
                const uint32_t rang =
                    c->NumeroCalendrier != 0 && calendriers.Existe(c->NumeroCalendrier)
                        ? calendriers.GetRang(c->NumeroCalendrier)
                        : 0;
                // A calendar beyond the references given keeps every week.
                const TypeDomaine reference = ADomainesReferences.empty()
                                                  ? DomainePlein
                                                  : (rang >= 1 && rang <= ADomainesReferences.size()
                                                         ? ADomainesReferences[rang - 1]
                                                         : DomainePlein);
                const TypeDomaine potentiel = c->DomainePotentiel;
                // A course possible in weeks 30 to 35 against a reference of 1 to 20 shares no
                // week and is deleted. A refused deletion throws, which leaves before the
                // transaction is validated.
                if ((potentiel * reference).EstVide()) {
                    if (!cours->SupprimerUnique(TypeDateEffet::MakeAnnuelAction, n, suppression)
                             .EstVide())
                        throw EEtapeRefusee(
                            QStringLiteral("Suppression du cours %1 refusée").arg(n));
                    continue;
                }
                // The relations of the child courses are narrowed along with the course's own,
                // against the same potential domain and reference.
                TCardinalDynArray liens;
                for (const uint32_t f : tableCours.CoursFilsDe(n))
                    liens.append(relations.RelationsDuCours(f));
                liens.append(relations.RelationsDuCours(n));
                for (const uint32_t l : liens) {
                    const TypeRelationCoursRessource *r = relations.Get(l);
                    if (!r) continue;
                    const TypeDomaine d = r->DomaineRelation;
                    // A relation that is full, or equal to the course's potential domain or to the
                    // reference, is left alone. Otherwise it is narrowed: weeks 5 to 25 with a
                    // reference of 1 to 20 become 5 to 20.
                    if (d == DomainePlein || d == potentiel || d == reference) continue;
                    if (!cours
                             ->SetDomaineRelationCoursRessource(TypeDateEffet::MakeAnnuelAction, l,
                                                                d * reference, modification)
                             .EstVide())
                        throw EEtapeRefusee(
                            QStringLiteral("Modification de la ressource %1 refusée").arg(l));
                }
            }
            const auto serviceCalendriers = DonnerService<IServiceCalendrier>(b);
            for (const uint32_t k : calendriers.TousLesNumeros()) serviceCalendriers->Supprimer(k);
            cours->RemplacerCalendrier(4294967295u, 0);
        } else {
            // Only the weekly calendar's number is used on this path. Simple stays false, so
            // PeriodeADecaler looks at the calendars of each period instead of accepting it
            // outright.
            TDecalageAnnee d{};
            d.Hebdomadaire = calendriers.NumeroDuModele(Hebdomadaire);
            if (d.Hebdomadaire != 0) {
                // For a weekly grid the start moves back to the grid's first weekday: a year
                // starting on a Thursday with a grid starting on Monday goes back three days. In
                // the other modes the date is used as given.
                TDateTime debut = ANouvellePremiereDate;
                if (b.ParametresGrille->GetGrillesTavEnCycle() == TMG_CycleHebdomadaire) {
                    const int32_t premierJour =
                        int32_t(b.ParametresGrille->GetPremierJourSemaine());
                    // At most six days back to the grid's first weekday.
                    for (int i = 0;
                         i < 6 && TMethodesCalendrier::JourDeLaSemaine(debut) != premierJour; ++i)
                        debut -= 1;
                }
                DonnerService<IServiceCalendrier>(b)->ReinitialiserDeModele(
                    Hebdomadaire, debut,
                    b.RequetesDatesCycles->DernierJourDeSemaineDeDate(ANouvelleDerniereDate),
                    ADomainesFrequences);
            }
            if (b.XiPeriodeCalendrier->NombreArticles() > 1)
                for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros())
                    TraiterPeriodeSurChangementAnnee(p, true, ANombreCycles, AAncienNombreCycles,
                                                     d);
            const auto liens =
                DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
            for (int32_t r = 1; r <= calendriers.NombreArticles(); ++r) {
                const uint32_t k = calendriers.NumeroParRang(r);
                // Calendars of the weekly model are exempt from the minimum of three here, so a
                // very short one keeps its periods.
                if (calendriers.GetExistant(k).ModeleCalendrier == Hebdomadaire ||
                    tableLiens.NombrePeriodesDuCalendrier(k, TypeModePeriodePredefinie::mppAvec) >=
                        3)
                    continue;
                for (const uint32_t p :
                     tableLiens.PeriodesDuCalendrier(k, TypeModePeriodePredefinie::mppSans))
                    liens->DetacherPeriodeCalendrierDuCalendrier(p, k);
            }
        }
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
}

void TServicePeriodeCalendrier::TraiterPeriodeSurChangementAnnee(uint32_t APeriode, bool AConserver,
                                                                 uint32_t ANombreCycles,
                                                                 uint32_t AAncienNombreCycles,
                                                                 const TDecalageAnnee &AD) {
    TBaseViVur &b = *BaseViVur();
    // An earlier turn of the caller's loop may have deleted this period, and the existence test
    // must come before PeriodeADecaler, which reads its links.
    if (!b.XiPeriodeCalendrier->Existe(APeriode) || !PeriodeADecaler(APeriode, AD, true)) return;
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    if (!AConserver) {
        service->Supprimer(APeriode);
        return;
    }
    const TypeDomaine domaine = b.XiPeriodeCalendrier->DomaineDePeriode(APeriode);
    const int32_t premier = domaine.PremierCycle(), dernier = domaine.DernierCycle();
    // A domain holds cycles up to 62, so a longer year is treated as one of 62.
    const int32_t n = int32_t(std::min<uint32_t>(ANombreCycles, 62));
    if (premier > n) {
        service->Supprimer(APeriode);
        return;
    }
    service->ModifierEstCloturee(APeriode, false);
    if (dernier > n) {
        // Intersecting keeps the holes of the domain. With 36 cycles, a period over weeks 30 to 40
        // is cut to 30 to 36.
        TypeDomaine coupe;
        coupe.AjouterIntervalle(uint32_t(premier), uint32_t(n));
        service->ModifierDomaineAvecModificationAlternances(APeriode, domaine * coupe);
    }
    // A period that ran to the end of the old year runs to the end of the new one: from 36 to 40
    // cycles, weeks 30 to 36 become 30 to 40. This cannot follow the cut above, since the last
    // cycle is either beyond n or before it.
    if (dernier == int32_t(AAncienNombreCycles) && dernier < n) {
        TypeDomaine suite;
        suite.AjouterIntervalle(uint32_t(dernier + 1), uint32_t(n));
        service->ModifierDomaineAvecModificationAlternances(
            APeriode, b.XiPeriodeCalendrier->DomaineDePeriode(APeriode) + suite);
    }
}
