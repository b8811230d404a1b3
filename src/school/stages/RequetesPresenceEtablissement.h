/*
 * Bundles the objects needed to judge a pupil's presence, so that code asking the question takes
 * one parameter instead of a long list. The constructor binds each reference once, and the
 * accessors hand the same objects back unchanged. The class computes nothing and sets no order of
 * calls; whatever combines these sources does so on the caller's side.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Declarations are enough here because the types are used only by reference. Code that calls a
// method on what an accessor returns must include that type's own header.
class TParametresGrille;
class TRequetesAbsenceEleve;
class TRequetesAbsenceRessource;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPassageInfirmerie;
class TRequetesPlaces;
class TRequetesSanction;
class TRequetesStage;
class TXiAbsenceEleve;
class TXiAbsenceRessource;
class TXiEleve;
class TXiPassageInfirmerie;
class TXiPunition;

// What tells whether a pupil is in the school at a moment (absences, punishments, internships,
// infirmary visits, absent resources), held for the users who ask it; no query of its own.
class TRequetesPresenceEtablissement : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPresenceEtablissement, TRequetesViVUR)
public:
    // The objects are neither copied nor owned, so they must outlive this one. A new source needs
    // a parameter and an initialiser here, a member and an accessor.
    TRequetesPresenceEtablissement(TXiEleve &AEleves, TXiAbsenceEleve &AAbsences,
                                   TXiPunition &APunitions, TXiPassageInfirmerie &APassages,
                                   TXiAbsenceRessource &AAbsencesRessources,
                                   TRequetesEleve &ARequetesEleve,
                                   TRequetesCoursDEleve &ACoursDEleve,
                                   TRequetesAbsenceEleve &ARequetesAbsences,
                                   TRequetesSanction &ASanctions, TRequetesStage &AStages,
                                   TRequetesPassageInfirmerie &ARequetesPassages,
                                   TRequetesEmploiDuTemps &AEmploiDuTemps,
                                   TRequetesAbsenceRessource &ARequetesAbsencesRessources,
                                   TRequetesPlaces &APlaces, TParametresGrille &AGrille)
        : FEleves(AEleves), FAbsences(AAbsences), FPunitions(APunitions), FPassages(APassages),
          FAbsencesRessources(AAbsencesRessources), FRequetesEleve(ARequetesEleve),
          FCoursDEleve(ACoursDEleve), FRequetesAbsences(ARequetesAbsences), FSanctions(ASanctions),
          FStages(AStages), FRequetesPassages(ARequetesPassages), FEmploiDuTemps(AEmploiDuTemps),
          FRequetesAbsencesRessources(ARequetesAbsencesRessources), FPlaces(APlaces),
          FGrille(AGrille) {}

    // The accessors are const yet return non-const references: holding this object as const does
    // not stop a caller from changing what it refers to.
    TXiEleve &Eleves() const { return FEleves; }
    TXiAbsenceEleve &Absences() const { return FAbsences; }
    TXiPunition &Punitions() const { return FPunitions; }
    TXiPassageInfirmerie &Passages() const { return FPassages; }
    TXiAbsenceRessource &AbsencesRessources() const { return FAbsencesRessources; }
    TRequetesEleve &RequetesEleve() const { return FRequetesEleve; }
    TRequetesCoursDEleve &CoursDEleve() const { return FCoursDEleve; }
    // Not to be confused with Absences(), which returns a TXiAbsenceEleve; this one returns a
    // TRequetesAbsenceEleve.
    TRequetesAbsenceEleve &RequetesAbsences() const { return FRequetesAbsences; }
    TRequetesSanction &Sanctions() const { return FSanctions; }
    TRequetesStage &Stages() const { return FStages; }
    TRequetesPassageInfirmerie &RequetesPassages() const { return FRequetesPassages; }
    TRequetesEmploiDuTemps &EmploiDuTemps() const { return FEmploiDuTemps; }
    // Differs from AbsencesRessources() in the same way: another object, of type
    // TRequetesAbsenceRessource.
    TRequetesAbsenceRessource &RequetesAbsencesRessources() const {
        return FRequetesAbsencesRessources;
    }
    TRequetesPlaces &Places() const { return FPlaces; }
    TParametresGrille &Grille() const { return FGrille; }

private:
    // References cannot be rebound, so the class has no implicit copy assignment and keeps the
    // same sources for life. Members are initialised in the order declared here, which the
    // constructor's list follows; keep the two in step when adding one.
    TXiEleve &FEleves;
    TXiAbsenceEleve &FAbsences;
    TXiPunition &FPunitions;
    TXiPassageInfirmerie &FPassages;
    TXiAbsenceRessource &FAbsencesRessources;
    TRequetesEleve &FRequetesEleve;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesAbsenceEleve &FRequetesAbsences;
    TRequetesSanction &FSanctions;
    TRequetesStage &FStages;
    TRequetesPassageInfirmerie &FRequetesPassages;
    TRequetesEmploiDuTemps &FEmploiDuTemps;
    TRequetesAbsenceRessource &FRequetesAbsencesRessources;
    TRequetesPlaces &FPlaces;
    TParametresGrille &FGrille;
};
