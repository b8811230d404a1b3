#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/CompteurChangements.h"
#include "school/types/IntervalDateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

// A public holiday or a holiday period, from its first to its last day off, both included.
struct TypeJourFerie {
    uint32_t Ident;
    TDateTime DateDebut; // unique
    TDateTime DateFin;   // unique
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeJourFerie, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin), TAV_CHAMP(Libelle))

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie> {
    TAV_CLASSE_XI(TXiJourFerie_Base, TXiClientServeur_)
public:
    TXiJourFerie_Base();

protected:
    TIndexComparaison<TypeJourFerie> *FIndexDateDebut;
    TIndexComparaison<TypeJourFerie> *FIndexDateFin;
};

// Dates are compared as full date-time values: noon after a period ending at midnight is
// after it.
class TXiJourFerie : public TXiJourFerie_Base {
    TAV_CLASSE_XI(TXiJourFerie, TXiJourFerie_Base)
public:
    TXiJourFerie() : FChangements(*this) {}

    uint32_t NumeroDeDateDebut(TDateTime ADate) const;
    uint32_t NumeroDeDateFin(TDateTime ADate) const;
    // The first row in end-date order that holds the date, rows nested in others
    // included; 0 when none.
    uint32_t JourFerieDeDate(TDateTime ADate) const;
    // Whether some row holds the date; a search among the rows' merged periods, rebuilt
    // after any change of the table.
    bool EstFerie(TDateTime ADate) const;
    // The rows sharing an instant with [ADebut, AFin], ascending numbers.
    TCardinalDynArray JoursFeriesEntreDates(TDateTime ADebut, TDateTime AFin) const;
    // The existing rows' periods merged, a period ending the day before another begins
    // included.
    TIntervalDatetimeDynArray PeriodesDeJoursFeries(const TCardinalDynArray &ANumeros) const;
    TDateTime GetDateDebut(uint32_t ANumero) const;
    TDateTime GetDateFin(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // The short date with a four-digit year; empty for a date not above 0 (a missing row).
    QString StrDateDebut(uint32_t ANumero) const;
    QString StrDateFin(uint32_t ANumero) const;

private:
    void ActualiserPeriodes() const;

    TCompteurChangementsXi FChangements;
    // The union of the rows' periods, sorted and disjoint, as of FVersionPeriodes.
    mutable std::vector<TypeIntervalDateTime> FPeriodes;
    mutable uint64_t FVersionPeriodes = 0;
};
