#pragma once

// The rights records that teacher and staff profiles share.

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The roll-call sheet; SaisieNbJoursAvant counts the past days open to entry.
struct TypeAutorisationFeuilleAppelCommun {
    bool AfficherSaisieAppelEtVS;
    bool AccederAuxEvenementsAutresCours;
    bool SaisieObservation;
    bool SaisieObservationAuxParents;
    bool SaisieEncouragement;
    bool AccesDefautCDC;
    bool SaisieDefautCDC;
    bool SaisieAppelAbsence;
    bool SaisieAppelRepasAPreparer;
    bool SaisieAppelRetard;
    bool SaisieAppelDispense;
    bool AfficherSaisieAncienAppel;
    bool LimiterSaisieSurSesCours;
    bool SaisieSimplifieeAncienAppel;
    bool SaisieExclusion;
    bool SaisieAutrePunition;
    bool SaisieProgrammationPunition;
    bool SaisiePassageInfirmerie;
    uint32_t SaisieNbJoursAvant;
    bool ReglerAbsenceAdministrativement;
    bool VerrouillageAppel;
    bool AutoriserSaisieAutresPermanences;
    bool AutoriserSaisieDuMotifDeRetard;
    bool operator==(const TypeAutorisationFeuilleAppelCommun &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationFeuilleAppelCommun, TAV_CHAMP(AfficherSaisieAppelEtVS),
                             TAV_CHAMP(AccederAuxEvenementsAutresCours),
                             TAV_CHAMP(SaisieObservation), TAV_CHAMP(SaisieObservationAuxParents),
                             TAV_CHAMP(SaisieEncouragement), TAV_CHAMP(AccesDefautCDC),
                             TAV_CHAMP(SaisieDefautCDC), TAV_CHAMP(SaisieAppelAbsence),
                             TAV_CHAMP(SaisieAppelRepasAPreparer), TAV_CHAMP(SaisieAppelRetard),
                             TAV_CHAMP(SaisieAppelDispense), TAV_CHAMP(AfficherSaisieAncienAppel),
                             TAV_CHAMP(LimiterSaisieSurSesCours),
                             TAV_CHAMP(SaisieSimplifieeAncienAppel), TAV_CHAMP(SaisieExclusion),
                             TAV_CHAMP(SaisieAutrePunition), TAV_CHAMP(SaisieProgrammationPunition),
                             TAV_CHAMP(SaisiePassageInfirmerie), TAV_CHAMP(SaisieNbJoursAvant),
                             TAV_CHAMP(ReglerAbsenceAdministrativement),
                             TAV_CHAMP(VerrouillageAppel),
                             TAV_CHAMP(AutoriserSaisieAutresPermanences),
                             TAV_CHAMP(AutoriserSaisieDuMotifDeRetard))

// The photo boards.
struct TypeAutorisationTrombinoscope {
    bool AccesPhotoEleve;
    bool ModifPhotoEleve;
    bool AccesTrombinoscopeClasse;
    bool AccesTrombinoscopeProfesseur;
    bool AccesTrombinoscopePersonnel;
    bool operator==(const TypeAutorisationTrombinoscope &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationTrombinoscope, TAV_CHAMP(AccesPhotoEleve),
                             TAV_CHAMP(ModifPhotoEleve), TAV_CHAMP(AccesTrombinoscopeClasse),
                             TAV_CHAMP(AccesTrombinoscopeProfesseur),
                             TAV_CHAMP(AccesTrombinoscopePersonnel))

// The photo boards an older layout starts from: the teachers' and the staff's only.
void Init(TypeAutorisationTrombinoscope &AAutorisation);
