/*
 * Holds five references taken by the constructor and hands them back through const accessors; it
 * computes nothing itself.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

class TParametresAbsenceEleve;
class TParametresAnnee;
class TRequetesAutorisation;
class TRequetesEleve;
class TXiMemoEleve;

// What the pupil-memo windows read, gathered in one object.
class TRequetesMemoEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesMemoEleve, TRequetesViVUR)
public:
    TRequetesMemoEleve(TXiMemoEleve &AMemos, TParametresAbsenceEleve &AAbsenceEleve,
                       TParametresAnnee &AAnnee, TRequetesEleve &AEleves,
                       TRequetesAutorisation &AAutorisations)
        : FMemos(AMemos), FAbsenceEleve(AAbsenceEleve), FAnnee(AAnnee), FEleves(AEleves),
          FAutorisations(AAutorisations) {}

    // Const here covers the holder alone: the accessors return non-const references, so code with
    // a const object can still change what they reach.
    TXiMemoEleve &Memos() const { return FMemos; }
    TParametresAbsenceEleve &AbsenceEleve() const { return FAbsenceEleve; }
    TParametresAnnee &Annee() const { return FAnnee; }
    TRequetesEleve &Eleves() const { return FEleves; }
    TRequetesAutorisation &Autorisations() const { return FAutorisations; }

private:
    // References are not owned, so the five objects must outlive this one, and they cannot be
    // rebound after construction.
    TXiMemoEleve &FMemos;
    TParametresAbsenceEleve &FAbsenceEleve;
    TParametresAnnee &FAnnee;
    TRequetesEleve &FEleves;
    TRequetesAutorisation &FAutorisations;
};
