/*
 * Keeps a base's working selection as periods, weeks and dates, and turns it into week domains on
 * demand. Periods pass through ValiderPeriodes before SetPeriodes stores them, and the period
 * domains are unions of what the periods table holds. Domaine answers from the weeks or the dates
 * according to ModeSelection, so SetDomaine depends on that mode too. A new selection has no
 * periods and zero dates until Reinitialiser or Valider fills them in. After Detacher the base
 * pointer is null, and the methods that need the base test for it first.
 */
#include "calc/analyse/SelectionDomaine.h"

#include "core/dates/DateHeure.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPeriodeCalendrier.h"

#include <algorithm>

TSelectionDomaine::TSelectionDomaine(TBaseViVur &ABase)
    : TObjetInterfacable(false), FBase(&ABase) {}

TSelectionDomaine &TSelectionDomaine::DeBase(TBaseViVur &ABase) {
    if (auto *s = ABase.Get<TSelectionDomaine>(true)) return *s;
    auto *s = new TSelectionDomaine(ABase);
    s->AfterConstruction();
    ABase.EnregistrerObjet(ClassType(), s, true);
    return *s;
}

uint32_t TSelectionDomaine::PeriodeAnnee() const {
    return FBase ? FBase->XiPeriodeCalendrier->NumeroPeriodePredefinie() : 0;
}

// An unknown period, or a detached selection, counts as closed, so PeriodesEffectives drops it.
bool TSelectionDomaine::EstCloturee(uint32_t APeriode) const {
    if (!FBase || !FBase->XiPeriodeCalendrier->Existe(APeriode)) return true;
    return FBase->XiPeriodeCalendrier->GetExistant(APeriode).EstCloturee;
}

bool TSelectionDomaine::ValiderPeriodes(TypeEnsembleCardinal &APeriodes) const {
    bool change = false;
    // Remove stands before the || so that it still runs once change is true.
    for (uint32_t p : APeriodes.Items())
        if (!FBase || !FBase->XiPeriodeCalendrier->Existe(p))
            change = APeriodes.Remove(p) || change;
    const uint32_t annee = PeriodeAnnee();
    // The whole year absorbs the rest: with year period 1, {1, 4} becomes {1}, and a set emptied
    // by the loop above becomes {1} too.
    if (APeriodes.Count() == 0 || (APeriodes.Contains(annee) && APeriodes.Count() > 1)) {
        APeriodes = TypeEnsembleCardinal{annee};
        change = true;
    }
    return change;
}

void TSelectionDomaine::SetPeriodes(const TCardinalDynArray &APeriodes) {
    if (PeriodeAnnee() == 0) return;
    TypeEnsembleCardinal s(std::span<const uint32_t>(APeriodes.data(), size_t(APeriodes.size())));
    ValiderPeriodes(s);
    FPeriodes = s;
}

bool TSelectionDomaine::AnneeEntiereSelectionnee() const {
    return FPeriodes.Contains(PeriodeAnnee());
}

TypeDomaine TSelectionDomaine::DomaineDesPeriodes() const {
    TypeDomaine r;
    if (!FBase) return r;
    for (uint32_t p : FPeriodes.Items())
        if (FBase->XiPeriodeCalendrier->Existe(p))
            r = r + FBase->XiPeriodeCalendrier->GetExistant(p).DomainePeriode;
    return r;
}

TCardinalDynArray TSelectionDomaine::PeriodesEffectives() const {
    TCardinalDynArray candidates = FPeriodes.Items();
    // The whole year is replaced by the other periods so that a closed one among them can be left
    // out; when it is the sole period, it is tested itself.
    if (FBase && AnneeEntiereSelectionnee() && FBase->XiPeriodeCalendrier->NombreArticles() > 1) {
        candidates.clear();
        for (uint32_t p : FBase->XiPeriodeCalendrier->TousLesNumeros())
            if (p != PeriodeAnnee()) candidates.append(p);
        std::sort(candidates.begin(), candidates.end());
    }
    TCardinalDynArray ouvertes;
    bool close = false;
    for (uint32_t p : candidates) {
        if (EstCloturee(p))
            close = true;
        else
            ouvertes.append(p);
    }
    // With year 1 selected and periods 2, 3 and 4, closing 3 gives {2, 4}; with none closed the
    // result is {1}, not the expanded list. It is empty when all candidates are closed.
    return close ? ouvertes : FPeriodes.Items();
}

TypeDomaine TSelectionDomaine::DomaineEffectif() const {
    TypeDomaine r;
    if (!FBase) return r;
    for (uint32_t p : PeriodesEffectives())
        if (FBase->XiPeriodeCalendrier->Existe(p))
            r = r + FBase->XiPeriodeCalendrier->GetExistant(p).DomainePeriode;
    const TypeDomaine annee = FBase->RequetesDomaines->DomaineAnnee();
    return annee <= r ? DomainePlein : r;
}

// Tests the selection as stored, without expanding the whole year, so a closed period inside a
// selected year is not listed here although PeriodesEffectives leaves it out.
TCardinalDynArray TSelectionDomaine::PeriodesCloturees() const {
    TCardinalDynArray r;
    for (uint32_t p : FPeriodes.Items())
        if (EstCloturee(p)) r.append(p);
    return r;
}

QString TSelectionDomaine::LibellePeriodes() const {
    if (!FBase) return {};
    const TCardinalDynArray p = FPeriodes.Items();
    return FBase->RequetesPeriodeCalendrier->LibellePeriodesActives(
        std::span<const uint32_t>(p.data(), size_t(p.size())));
}

TypeDomaine TSelectionDomaine::Domaine() const {
    switch (ModeSelection) {
    case 0: {
        for (uint32_t c = 1; c <= 62; ++c)
            if (FDomaine.Contient(c)) {
                TypeDomaine r;
                r.AjouterCycle(c);
                return r;
            }
        return TypeDomaine();
    }
    case 2:
        if (!FBase) return TypeDomaine();
        return FBase->RequetesDatesCycles->DomaineEntreDates(FDateDebut, FDateFin);
    default: return FDomaine;
    }
}

TypeDomaine TSelectionDomaine::DomaineSelonMode(uint8_t AMode) {
    const uint8_t avant = ModeSelection;
    ModeSelection = AMode;
    // The destructor puts the mode back after the result is computed, and also if Domaine throws.
    struct TRestaurer {
        uint8_t &Mode;
        uint8_t Avant;
        ~TRestaurer() { Mode = Avant; }
    } restaurer{ModeSelection, avant};
    return Domaine();
}

void TSelectionDomaine::SetDomaine(TypeDomaine ADomaine) {
    // Compared with what the current mode shows: in mode 0 with weeks {5, 9} stored, setting {5}
    // keeps both, so mode 1 still finds {5, 9}, while setting {7} replaces them.
    if (ADomaine != Domaine()) FDomaine = ADomaine;
}

void TSelectionDomaine::SetDates(TDateTime ADebut, TDateTime AFin) {
    if (ADebut != 0.0) FDateDebut = ADebut;
    if (AFin != 0.0) FDateFin = AFin;
}

void TSelectionDomaine::Reinitialiser() {
    if (!FBase) return;
    FPeriodes = TypeEnsembleCardinal{PeriodeAnnee()};
    TParametresAnnee &annee = *FBase->ParametresAnnee;
    // The cast drops the time of day.
    const TDateTime aujourdhui = annee.BornerDate(double(int64_t(Maintenant())));
    const int32_t semaine = FBase->RequetesDatesCycles->SemaineDeLaDate(aujourdhui);
    FDomaine = TypeDomaine();
    if (semaine >= 1) FDomaine.AjouterCycle(uint32_t(semaine));
    // Clamped again because a week at the edge of the year can extend beyond it.
    FDateDebut = annee.BornerDate(FBase->RequetesDatesCycles->PremierJourSemaine(semaine));
    FDateFin = annee.BornerDate(FBase->RequetesDatesCycles->DernierJourSemaine(semaine));
    FValide = true;
    ModeSelection = 1;
}

void TSelectionDomaine::Valider() {
    if (!FBase) return;
    ValiderPeriodes(FPeriodes);
    // Weeks outside the year are dropped, which may leave no week at all.
    FDomaine = FDomaine * FBase->RequetesDomaines->DomaineAnnee();
    TParametresAnnee &annee = *FBase->ParametresAnnee;
    const TDateTime aujourdhui = double(int64_t(Maintenant()));
    FDateDebut = annee.BornerDate(FDateDebut == 0.0 ? aujourdhui : FDateDebut);
    FDateFin = annee.BornerDate(FDateFin == 0.0 ? aujourdhui : FDateFin);
}

void TSelectionDomaine::Detacher() {
    FBase = nullptr;
    FValide = false;
}

TypeGeometriePeigne GeometriePeigne(int32_t ANbHeures, int32_t ANbPlacesParHeure,
                                    int32_t ALargeur) {
    TypeGeometriePeigne r;
    if (ANbHeures <= 0 || ANbPlacesParHeure <= 0) return r;
    // Integer division: 10 hours of 4 slots in a width of 500 give 12 pixels per slot and 48 per
    // hour, leaving 20 unused. The hour is built from the rounded slot so that slots fill it
    // exactly.
    r.PixelsParPlace = ALargeur / (ANbHeures * ANbPlacesParHeure);
    r.PixelsParHeure = r.PixelsParPlace * ANbPlacesParHeure;
    r.Valide = true;
    return r;
}
