#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiClasse;
class TXiContrat;
class TXiDivisionGEP;
class TXiGroupe;
class TXiRelationGroupeComposante;

// The teaching contract of a class or a group, derived from the national divisions its
// classes are attached to.
class TRequetesContrat : public TRequetesViVUR {
    TAV_CLASSE(TRequetesContrat, TRequetesViVUR)
public:
    TRequetesContrat(TXiClasse &AClasses, TXiContrat &AContrats, TXiDivisionGEP &ADivisions,
                     TXiGroupe &AGroupes, TXiRelationGroupeComposante &AComposantes);

    // The contract of the class's division; the initial contract without a readable one.
    uint32_t ContratDeClasse(uint32_t AClasse) const;
    // Whether the group's own contract agrees with its classes' divisions; AContrat receives
    // their common contract (the initial one when they disagree or one has no division),
    // and is left alone for a missing group. A group holding another contract than its
    // classes' still conforms when theirs is the contract of code "3". A component naming
    // a missing class raises EExceptionArticleInexistant.
    bool ContratDuGroupeConforme(uint32_t AGroupe, uint32_t &AContrat) const;
    bool ContratDuGroupeEstCode3(uint32_t AGroupe) const;

private:
    TXiClasse &FClasses;
    TXiContrat &FContrats;
    TXiDivisionGEP &FDivisions;
    TXiGroupe &FGroupes;
    TXiRelationGroupeComposante &FComposantes;
};
