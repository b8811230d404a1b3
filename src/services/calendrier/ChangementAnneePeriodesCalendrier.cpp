// The periods and alternances renumbered when the dates of the school year move.

#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"

// The old year's cycles seen from the new one: cycle c of the old numbering is c - Decalage in
// the new; the new year ends on FinNouvelle of the old numbering.
struct TServicePeriodeCalendrier::TDecalageAnnee {
    int32_t Decalage;
    int32_t FinNouvelle;
    int32_t FinAncienne;
    bool Simple;
    uint32_t Hebdomadaire; // the unique weekly calendar, 0 when none

    // False, with an empty domain, when nothing of it lies inside the new year. A domain that
    // ran to the old end runs to the new one when the year grew.
    bool DecalerDomaineSiPossible(TypeDomaine &ADomaine) const {
        TypeDomaine source = ADomaine, r;
        if (FinAncienne >= 1 && FinAncienne <= 62 && source.Contient(uint32_t(FinAncienne)))
            for (int32_t c = FinAncienne + 1; c <= FinNouvelle && c <= 62; ++c)
                source.Valeur |= uint64_t(1) << c;
        for (int32_t c = 1; c <= 62; ++c) {
            if (!source.Contient(uint32_t(c)) || c > FinNouvelle) continue;
            const int32_t n = c - Decalage;
            if (n >= 1 && n <= 62) r.Valeur |= uint64_t(1) << n;
        }
        ADomaine = r;
        return !r.EstVide();
    }
};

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
    const bool change =
        !(AAncienneDatedebutPremierCycle == debutCycle1 && d.FinNouvelle <= AAncienCycleFinAnnee);
    d.Simple = !change;
    d.Hebdomadaire = b.XiCalendrier->NumeroDuModele(Hebdomadaire);
    if (change && d.Hebdomadaire != 0) {
        const TypeDomaine frequences[] = {
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
        DonnerService<IServiceCalendrier>(b)->ReinitialiserDeModele(
            Hebdomadaire, debutCycle1, dates.DernierJourDeSemaineDeDate(derniere), frequences);
    }
    if (b.XiPeriodeCalendrier->NombreArticles() > 1) {
        for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros())
            if (b.XiPeriodeCalendrier->Existe(p)) DecalerPeriodeSurModificationAnnee(p, d);
        for (const uint32_t a : b.XiAlternance->TousLesNumeros())
            if (b.XiAlternance->Existe(a)) DecalerAlternanceSurModificationAnnee(a, d);
    }
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    for (int32_t r = 1; r <= b.XiCalendrier->NombreArticles(); ++r) {
        const uint32_t cal = b.XiCalendrier->NumeroParRang(r);
        if (tableLiens.NombrePeriodesDuCalendrier(cal, TypeModePeriodePredefinie::mppAvec) >= 3)
            continue;
        for (const uint32_t p :
             tableLiens.PeriodesDuCalendrier(cal, TypeModePeriodePredefinie::mppSans))
            liens->DetacherPeriodeCalendrierDuCalendrier(p, cal);
    }
    garde.Valider();
}

void TServicePeriodeCalendrier::DecalerPeriodeSurModificationAnnee(uint32_t APeriode,
                                                                   const TDecalageAnnee &AD) {
    TBaseViVur &b = *BaseViVur();
    if (APeriode == b.XiPeriodeCalendrier->NumeroPeriodePredefinie()) return;
    bool decaler = AD.Simple;
    if (!AD.Simple) {
        TypeEnsembleCardinal calendriers =
            b.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(APeriode);
        calendriers.Remove(0);
        if (calendriers.Count() == 1) {
            decaler = !calendriers.Contains(AD.Hebdomadaire) || AD.Hebdomadaire == 0;
        } else if (calendriers.Count() > 1) {
            if (AD.Hebdomadaire != 0 && calendriers.Contains(AD.Hebdomadaire)) {
                DetacherDesAutresCalendriers(APeriode, AD.Hebdomadaire);
                decaler = false;
            } else {
                decaler = true;
            }
        }
    }
    if (!decaler) return;
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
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
    if (domaine.EstVide() || domaine == DomainePlein) return;
    if (!AD.Simple && AD.Hebdomadaire != 0) {
        auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
        TCardinalDynArray autres;
        bool dansHebdo = false;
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
    if (AD.DecalerDomaineSiPossible(domaine))
        DonnerService<IServiceAlternance>(b)->ModifierDomaineAlternance(AAlternance, domaine);
}
