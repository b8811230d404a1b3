#pragma once

// The rights records that teacher and staff profiles share.

#include "core/serialisation/InfoType.h"

#include <cstdint>
#include <type_traits>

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

// Carries into ADestination every field of ASource with the same name and the same type:
// the older layouts' conversions state only what changes, every other field is carried.
void ReporterChampsHomonymes(const void *ASource, const TInfoType &ASourceInfo, void *ADestination,
                             const TInfoType &ADestinationInfo);
template <class S, class D> void ReporterChampsHomonymes(const S &ASource, D &ADestination) {
    static_assert(std::is_trivially_copyable_v<S> && std::is_trivially_copyable_v<D>);
    ReporterChampsHomonymes(&ASource, *InfoType<S>(), &ADestination, *InfoType<D>());
}
// ADepart with the fields of ASource carried: where every conversion starts. From a cleared
// record the rights an older layout lacks are false; from a table's new record they keep the
// table's defaults, so that reading an old file withdraws none of them.
template <class D, class S> D ReporterDans(D ADepart, const S &ASource) {
    ReporterChampsHomonymes(ASource, ADepart);
    return ADepart;
}

// --- The layouts older bases store, named after the version that replaced them. Each
// Convert gives the current record, starting from ADepart (cleared when not given), and
// never fails. ---

struct TypeAutorisationFeuilleAppelCommunAvant27 {
    bool AfficherSaisieAppelEtVS;
    bool AccederAuxEvenementsAutresCours;
    bool SaisieObservation;
    bool SaisieObservationAuxParents;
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
    TypeAutorisationFeuilleAppelCommun
    Convert(const TypeAutorisationFeuilleAppelCommun &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeAutorisationFeuilleAppelCommunAvant27, TAV_CHAMP(AfficherSaisieAppelEtVS),
    TAV_CHAMP(AccederAuxEvenementsAutresCours), TAV_CHAMP(SaisieObservation),
    TAV_CHAMP(SaisieObservationAuxParents), TAV_CHAMP(AccesDefautCDC), TAV_CHAMP(SaisieDefautCDC),
    TAV_CHAMP(SaisieAppelAbsence), TAV_CHAMP(SaisieAppelRepasAPreparer),
    TAV_CHAMP(SaisieAppelRetard), TAV_CHAMP(SaisieAppelDispense),
    TAV_CHAMP(AfficherSaisieAncienAppel), TAV_CHAMP(LimiterSaisieSurSesCours),
    TAV_CHAMP(SaisieSimplifieeAncienAppel), TAV_CHAMP(SaisieExclusion),
    TAV_CHAMP(SaisieAutrePunition), TAV_CHAMP(SaisieProgrammationPunition),
    TAV_CHAMP(SaisiePassageInfirmerie), TAV_CHAMP(SaisieNbJoursAvant),
    TAV_CHAMP(ReglerAbsenceAdministrativement), TAV_CHAMP(VerrouillageAppel),
    TAV_CHAMP(AutoriserSaisieAutresPermanences))

// Converted by the mode record before 27 and the staff rights before 27, which take its
// three fields apart.
struct TypeAutorisationProfesseurPersonnelAvant27 {
    bool AccesTrombinoscopeProfesseur;
    bool AccesTrombinoscopePersonnel;
    bool AutContactVS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationProfesseurPersonnelAvant27,
                             TAV_CHAMP(AccesTrombinoscopeProfesseur),
                             TAV_CHAMP(AccesTrombinoscopePersonnel), TAV_CHAMP(AutContactVS))
