#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

class TBaseViVur;

// The part of the year the user works on: calendar periods, a set of weeks and a date
// interval, one object per base, kept in the base's object-by-class dictionary. The periods
// are never empty, hold only live periods, and the whole-year period alone when it is
// there. The services layer calls Valider after a change of the base or of its periods and
// Reinitialiser after the base is read; Detacher when the base goes.
class TSelectionDomaine : public TObjetInterfacable {
    TAV_CLASSE(TSelectionDomaine, TObjetInterfacable)
public:
    explicit TSelectionDomaine(TBaseViVur &ABase);
    // Made and registered in the base; the base's object when it has one.
    static TSelectionDomaine &DeBase(TBaseViVur &ABase);

    // 0: the lowest stored week, 1: the stored weeks, 2: the weeks of the dates; any other
    // value behaves as 1.
    uint8_t ModeSelection = 0;

    TCardinalDynArray GetPeriodes() const { return FPeriodes.Items(); }
    // Nothing while the periods table has no whole-year period.
    void SetPeriodes(const TCardinalDynArray &APeriodes);
    bool AnneeEntiereSelectionnee() const;
    TypeDomaine DomaineDesPeriodes() const;
    // The selected periods without the closed ones; the selection itself when none is closed.
    TCardinalDynArray PeriodesEffectives() const;
    // Every cycle when the effective periods cover the whole year.
    TypeDomaine DomaineEffectif() const;
    TCardinalDynArray PeriodesCloturees() const;
    bool ContientPeriodeCloturee() const { return !PeriodesCloturees().isEmpty(); }
    QString LibellePeriodes() const;

    TypeDomaine Domaine() const;
    TypeDomaine DomaineSelonMode(uint8_t AMode);
    // Stored only when it differs from Domaine.
    void SetDomaine(TypeDomaine ADomaine);
    TDateTime GetDateDebut() const { return FDateDebut; }
    TDateTime GetDateFin() const { return FDateFin; }
    // A 0.0 bound leaves that bound as it was.
    void SetDates(TDateTime ADebut, TDateTime AFin);

    // After a base is read: the whole year, the current week (clamped into the year), mode 1.
    void Reinitialiser();
    // After a change of the base or of its periods.
    void Valider();
    void Detacher();
    bool EstValide() const { return FValide; }

    // Changed in place; true when it changed.
    bool ValiderPeriodes(TypeEnsembleCardinal &APeriodes) const;

private:
    bool EstCloturee(uint32_t APeriode) const;
    uint32_t PeriodeAnnee() const;

    TBaseViVur *FBase;
    TypeEnsembleCardinal FPeriodes;
    TypeDomaine FDomaine;
    TDateTime FDateDebut = 0;
    TDateTime FDateFin = 0;
    bool FValide = false;
};

// The slot geometry of the comb of the half-board settings: pixels per slot u = width div
// (hours × slots per hour) and per hour h = u × slots per hour; none when either count is 0.
struct TypeGeometriePeigne {
    int32_t PixelsParPlace = 0;
    int32_t PixelsParHeure = 0;
    bool Valide = false;
};
TypeGeometriePeigne GeometriePeigne(int32_t ANbHeures, int32_t ANbPlacesParHeure, int32_t ALargeur);
