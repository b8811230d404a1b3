#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/objets/Classe.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/DateEffet.h"

#include <functional>

class TBaseViVur;

// From which date a change takes effect, and which date a grid shows or prints.

// The two dates the user chose in the title bars of the timetable windows (one for
// actions, one for display): -1.0 until a title bar sets one. Registered at start in the
// process-wide extension dictionary.
struct IOutilDateEffet : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B13}")
    virtual void SetDateAction(TDateTime ADate) = 0;
    virtual TDateTime GetDateAction() = 0;
    virtual void SetDateAffichage(TDateTime ADate) = 0;
    virtual TDateTime GetDateAffichage() = 0;
};

class TOutilDateEffet : public TObjetInterfacable, public IOutilDateEffet {
    TAV_INTERFACES(TOutilDateEffet, TObjetInterfacable, IOutilDateEffet)
public:
    TOutilDateEffet() : TObjetInterfacable(true) {}
    void SetDateAction(TDateTime ADate) override { FDateAction = ADate; }
    TDateTime GetDateAction() override { return FDateAction; }
    void SetDateAffichage(TDateTime ADate) override { FDateAffichage = ADate; }
    TDateTime GetDateAffichage() override { return FDateAffichage; }

    // Registers a new tool in the process-wide dictionary (replacing any), and removes it.
    static void Recenser();
    static void Retirer();

private:
    TDateTime FDateAction = -1.0;
    TDateTime FDateAffichage = -1.0;
};

using TypeFuncDomaine = std::function<TypeDomaine()>;

// The standard rules of one base, kept once in its dictionary of objects.
class TDatesEffetStd : public TObjetInterfacable {
    TAV_CLASSE(TDatesEffetStd, TObjetInterfacable)
public:
    TDatesEffetStd(TBaseViVur &ABase, TypeFuncDomaine AFuncDomaineAffichage);

    // From the chosen date, or this week (the minimum date of the configuration applied),
    // in whole weeks.
    TypeDateEffet ActionStd();
    TypeDateEffet ActionStdCycleComplet() { return ActionStd(); }
    // The chosen date, or today, brought into the year and into the displayed weeks.
    TypeDateEffet AffStd();
    // As AffStd, without the displayed weeks.
    TypeDateEffet ImpressionStd();

private:
    TDateTime DateImpressionOuAffichage();

    TBaseViVur &FBase;
    TypeFuncDomaine FFuncDomaineAffichage;
};

// At start: writes the module's trace line and registers the title bars' tool.
void InitialiserDatesEffet();

// The base's rules, made on first use (the displayed weeks then empty).
TDatesEffetStd &DatesEffetStdDeBase(TBaseViVur &ABase);
