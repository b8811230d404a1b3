#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/ModeleCalendrier.h"

#include <QString>
#include <cstdint>

// A division of the school year into the periods of marks, report cards and courses.
struct TypeCalendrier {
    uint32_t Ident;
    QString Libelle;
    TypeModeleCalendrier ModeleCalendrier;
    uint32_t Rang; // unique; the first calendar is the one first in rank order
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCalendrier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(ModeleCalendrier), TAV_CHAMP(Rang))

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
    TAV_CLASSE_XI(TXiCalendrier_Base, TXiClientServeur_)
public:
    TXiCalendrier_Base();

    // The four fixed models one row each; custom calendars (and unknown ordinals) left out.
    static TypeModeIndexation ModeIndexModele(const TypeCalendrier &ARecord);

protected:
    TIndexComparaison<TypeCalendrier> *FIndexModele;
    TIndexComparaison<TypeCalendrier> *FIndexModeleLibelle;
    TIndexComparaison<TypeCalendrier> *FIndexRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
    TAV_CLASSE_XI(TXiCalendrier, TXiCalendrier_Base)
public:
    bool ExisteCalendrier() const { return NombreArticles() > 0; }
    // First in rank order; 0 when the table is empty.
    uint32_t PremierCalendrier() const { return NumeroParRang(1); }
    // The first in rank order other than ANumero; 0 when none.
    uint32_t PremierCalendrierAutreQue(uint32_t ANumero) const;
    // APosition from 1 in rank order; 0 beyond the count.
    uint32_t NumeroParRang(int32_t APosition) const;
    // The row whose Rang is ARang; 0 when none.
    uint32_t NumeroAvecRang(uint32_t ARang) const;
    uint32_t GetRang(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // In the given order, joined by ", "; the separator goes only after a text already
    // written, so a missing calendar at the start adds nothing.
    QString LibellesCalendriers(const TCardinalDynArray &ANumeros) const;
    bool EstPersonnalise(uint32_t ANumero) const;
    // Trimestriel for a position without calendar.
    TypeModeleCalendrier ModeleDuRang(int32_t APosition) const;
    // The calendar of the model when exactly one has it; 0 otherwise.
    uint32_t NumeroDuModele(TypeModeleCalendrier AModele) const;
    bool ExisteModele(TypeModeleCalendrier AModele) const;

private:
    TCardinalDynArray NumerosDuModele(TypeModeleCalendrier AModele) const;
};
