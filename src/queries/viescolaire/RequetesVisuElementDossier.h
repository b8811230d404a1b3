/*
 * Collects in one object the display queries for the elements a school-life file can contain,
 * along with some of the tables behind them. It makes no choice by kind of element: the caller
 * works out the kind, takes the matching accessor and passes the row number to the query it gets.
 * Several of the queries returned are themselves plain holders.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// None of these types is complete here, so a caller that follows an accessor must include the
// header of the class it reaches.
class TRequetesElementDossier;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuCommunication;
class TRequetesVisuConvocationDirIzirorar;
class TRequetesVisuDispense;
class TRequetesVisuIncident;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TXiCommunication;
class TXiDispense;
class TXiElementDossier;
class TXiPunition;

// The display queries of every kind of element of a school-life file, held for the file's
// display; no operation of its own.
class TRequetesVisuElementDossier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuElementDossier, TRequetesViVUR)
public:
    // This object sits above the other holders: the communication, convocation, exemption and
    // incident queries must exist before it is built, and all of its arguments must outlive it.
    TRequetesVisuElementDossier(
        TRequetesVisuAbsenceEleve &ARequetesVisuAbsenceEleve,
        TRequetesVisuCommunication &ARequetesVisuCommunication,
        TRequetesVisuConvocationDirIzirorar &ARequetesVisuConvocationDirIzirorar,
        TRequetesVisuPunition &ARequetesVisuPunition, TRequetesVisuRetard &ARequetesVisuRetard,
        TRequetesVisuSanction &ARequetesVisuSanction, TRequetesVisuDispense &ARequetesVisuDispense,
        TRequetesVisuIncident &ARequetesVisuIncident,
        TRequetesElementDossier &ARequetesElementDossier, TXiCommunication &AXiCommunication,
        TXiDispense &AXiDispense, TXiElementDossier &AXiElementDossier, TXiPunition &AXiPunition)
        : FRequetesVisuAbsenceEleve(ARequetesVisuAbsenceEleve),
          FRequetesVisuCommunication(ARequetesVisuCommunication),
          FRequetesVisuConvocationDirIzirorar(ARequetesVisuConvocationDirIzirorar),
          FRequetesVisuPunition(ARequetesVisuPunition), FRequetesVisuRetard(ARequetesVisuRetard),
          FRequetesVisuSanction(ARequetesVisuSanction),
          FRequetesVisuDispense(ARequetesVisuDispense),
          FRequetesVisuIncident(ARequetesVisuIncident),
          FRequetesElementDossier(ARequetesElementDossier), FXiCommunication(AXiCommunication),
          FXiDispense(AXiDispense), FXiElementDossier(AXiElementDossier), FXiPunition(AXiPunition) {
    }

    // The convocation query holds a reference of this type too, as it does for punishments and
    // lateness; sharing one instance depends on how both are built.
    TRequetesVisuAbsenceEleve &RequetesVisuAbsenceEleve() const {
        return FRequetesVisuAbsenceEleve;
    }
    // Gives no text itself: its caller goes on through its accessors to the communication, letter
    // and media tables.
    TRequetesVisuCommunication &RequetesVisuCommunication() const {
        return FRequetesVisuCommunication;
    }
    // Another holder, through which the boarding and meal absence queries can be reached, as this
    // class has no accessor of its own for them.
    TRequetesVisuConvocationDirIzirorar &RequetesVisuConvocationDirIzirorar() const {
        return FRequetesVisuConvocationDirIzirorar;
    }
    TRequetesVisuPunition &RequetesVisuPunition() const { return FRequetesVisuPunition; }
    TRequetesVisuRetard &RequetesVisuRetard() const { return FRequetesVisuRetard; }
    TRequetesVisuSanction &RequetesVisuSanction() const { return FRequetesVisuSanction; }
    // Offers the period of an exemption as text, and keeps its table private; XiDispense below
    // gives the rows themselves.
    TRequetesVisuDispense &RequetesVisuDispense() const { return FRequetesVisuDispense; }
    TRequetesVisuIncident &RequetesVisuIncident() const { return FRequetesVisuIncident; }
    TRequetesElementDossier &RequetesElementDossier() const { return FRequetesElementDossier; }
    // The communication query exposes a table of this type as well; nothing here ensures that the
    // two are the same object.
    TXiCommunication &XiCommunication() const { return FXiCommunication; }
    TXiDispense &XiDispense() const { return FXiDispense; }
    // Const applies to the holder only: the table comes back as a non-const reference and can be
    // changed through it.
    TXiElementDossier &XiElementDossier() const { return FXiElementDossier; }
    TXiPunition &XiPunition() const { return FXiPunition; }

private:
    // Declared in the order the constructor initialises them, queries first and tables last; a new
    // field needs its place in both.
    TRequetesVisuAbsenceEleve &FRequetesVisuAbsenceEleve;
    TRequetesVisuCommunication &FRequetesVisuCommunication;
    TRequetesVisuConvocationDirIzirorar &FRequetesVisuConvocationDirIzirorar;
    TRequetesVisuPunition &FRequetesVisuPunition;
    TRequetesVisuRetard &FRequetesVisuRetard;
    TRequetesVisuSanction &FRequetesVisuSanction;
    TRequetesVisuDispense &FRequetesVisuDispense;
    TRequetesVisuIncident &FRequetesVisuIncident;
    TRequetesElementDossier &FRequetesElementDossier;
    // The tables belong to whoever built this object; destroying it leaves them untouched.
    TXiCommunication &FXiCommunication;
    TXiDispense &FXiDispense;
    TXiElementDossier &FXiElementDossier;
    TXiPunition &FXiPunition;
};
