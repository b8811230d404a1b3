/*
 * Gathers eight references behind one object, so that code needing several of them can receive
 * this class alone and reach the rest through it. The constructor binds the references and the
 * accessors hand the same ones back; nothing is read, copied or computed on the way.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Declaring the names is enough here because only references are held; code that calls a member of
// one of these objects must include its full header.
class TRequetesElementsProgramme;
class TXiChapitreEltPgm;
class TXiElementProgramme;
class TXiEltPgmTravailleBulletin;
class TXiEltPgmTravailleCDT;
class TXiPalier;
class TXiPersonnel;
class TXiProfesseur;

// The programme chapters and elements with where they were worked, held for the display
// queries that write them; no operation of its own.
class TRequetesVisuElementsProgramme : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuElementsProgramme, TRequetesViVUR)
public:
    // The objects are borrowed, not owned: they must outlive this one. References cannot be
    // rebound, so the set is fixed at construction.
    TRequetesVisuElementsProgramme(TXiChapitreEltPgm &AXiChapitreEltPgm,
                                   TXiElementProgramme &AXiElementProgramme,
                                   TXiEltPgmTravailleBulletin &AXiEltPgmTravailleBulletin,
                                   TXiEltPgmTravailleCDT &AXiEltPgmTravailleCDT,
                                   TXiPalier &AXiPalier, TXiPersonnel &AXiPersonnel,
                                   TXiProfesseur &AXiProfesseur,
                                   TRequetesElementsProgramme &ARequetesElementsProgramme)
        : FXiChapitreEltPgm(AXiChapitreEltPgm), FXiElementProgramme(AXiElementProgramme),
          FXiEltPgmTravailleBulletin(AXiEltPgmTravailleBulletin),
          FXiEltPgmTravailleCDT(AXiEltPgmTravailleCDT), FXiPalier(AXiPalier),
          FXiPersonnel(AXiPersonnel), FXiProfesseur(AXiProfesseur),
          FRequetesElementsProgramme(ARequetesElementsProgramme) {}

    // The accessors are const but return non-const references, so a holder of a const instance can
    // still modify the objects behind it.
    TXiChapitreEltPgm &XiChapitreEltPgm() const { return FXiChapitreEltPgm; }
    TXiElementProgramme &XiElementProgramme() const { return FXiElementProgramme; }
    TXiEltPgmTravailleBulletin &XiEltPgmTravailleBulletin() const {
        return FXiEltPgmTravailleBulletin;
    }
    TXiEltPgmTravailleCDT &XiEltPgmTravailleCDT() const { return FXiEltPgmTravailleCDT; }
    TXiPalier &XiPalier() const { return FXiPalier; }
    TXiPersonnel &XiPersonnel() const { return FXiPersonnel; }
    TXiProfesseur &XiProfesseur() const { return FXiProfesseur; }
    TRequetesElementsProgramme &RequetesElementsProgramme() const {
        return FRequetesElementsProgramme;
    }

private:
    TXiChapitreEltPgm &FXiChapitreEltPgm;
    TXiElementProgramme &FXiElementProgramme;
    TXiEltPgmTravailleBulletin &FXiEltPgmTravailleBulletin;
    TXiEltPgmTravailleCDT &FXiEltPgmTravailleCDT;
    TXiPalier &FXiPalier;
    TXiPersonnel &FXiPersonnel;
    TXiProfesseur &FXiProfesseur;
    TRequetesElementsProgramme &FRequetesElementsProgramme;
};
