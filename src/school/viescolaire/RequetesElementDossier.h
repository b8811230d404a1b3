#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/GenreElementDossier.h"

#include <cstdint>
#include <span>

class TParametresAnnee;
class TRequetesAbsenceEleve;
class TRequetesDispense;
class TRequetesDossier;
class TRequetesIncident;
class TRequetesPlaces;
class TRequetesPunition;
class TRequetesRetard;
class TRequetesSanction;
class TXiAbsenceEleve;
class TXiCommunication;
class TXiConvocationDirIzirorar;
class TXiDispense;
class TXiDossier;
class TXiElementDossier;
class TXiLettreEnvoyee;
class TXiPunition;
class TXiRelationIncidentProtagoniste;
class TXiRetard;
class TXiSanction;

// Which pupil files hold a school-life element, and whether a file exists only for one
// element. The objects it is given are only held (the pupil-absence queries sit above school
// life and are never read here). No cache.
class TRequetesElementDossier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesElementDossier, TRequetesViVUR)
public:
    TRequetesElementDossier(TParametresAnnee &AAnnee, TRequetesAbsenceEleve &AAbsencesEleve,
                            TRequetesRetard &ARequetesRetard, TRequetesDispense &ARequetesDispense,
                            TXiElementDossier &AElements, TXiAbsenceEleve &AAbsences,
                            TXiCommunication &ACommunications,
                            TXiConvocationDirIzirorar &AConvocations, TXiDispense &ADispenses,
                            TXiDossier &ADossiers, TXiLettreEnvoyee &ALettres,
                            TXiPunition &APunitions, TXiRetard &ARetards, TXiSanction &ASanctions,
                            TXiRelationIncidentProtagoniste &AProtagonistes,
                            TRequetesPlaces &APlaces, TRequetesPunition &ARequetesPunition,
                            TRequetesSanction &ARequetesSanction,
                            TRequetesDossier &ARequetesDossier,
                            TRequetesIncident &ARequetesIncident);

    // The files holding the element whose objects are exactly AObjets, in the order of the
    // element's links.
    TCardinalDynArray DossiersDElementAvecObjets(uint32_t AElement, TypeGenreElementDossier AGenre,
                                                 std::span<const uint32_t> AObjets) const;
    // Whether the element-of-file's file was opened for that element alone: an absence, or a
    // punishment, sanction or incident carrying exactly the file's objects, and no other
    // element in the file (in an absenteeism file, no other absence).
    bool DossierUniquementPourElement(uint32_t AElementDossier) const;
    // All of them, or with ASeulementAvecDossier those that are an element of a file; in the
    // array's order.
    TCardinalDynArray PunitionsDansDossier(std::span<const uint32_t> APunitions,
                                           bool ASeulementAvecDossier) const;
    // The incident's element-of-file articles whose file is the pupil's.
    TypeEnsembleCardinal ElementsDossierDIncidentPourEleve(uint32_t AEleve,
                                                           uint32_t AIncident) const;
    TypeEnsembleCardinal DossiersDIncidentPourEleve(uint32_t AEleve, uint32_t AIncident) const;
    // All of them, or with ASeulementAvecDossier those whose protagonist has a file holding
    // the incident; in the array's order.
    TCardinalDynArray ProtagonistesAvecDossier(std::span<const uint32_t> AProtagonistes,
                                               bool ASeulementAvecDossier) const;

private:
    TParametresAnnee &FAnnee;
    TRequetesAbsenceEleve &FAbsencesEleve;
    TRequetesRetard &FRequetesRetard;
    TRequetesDispense &FRequetesDispense;
    TXiElementDossier &FElements;
    TXiAbsenceEleve &FAbsences;
    TXiCommunication &FCommunications;
    TXiConvocationDirIzirorar &FConvocations;
    TXiDispense &FDispenses;
    TXiDossier &FDossiers;
    TXiLettreEnvoyee &FLettres;
    TXiPunition &FPunitions;
    TXiRetard &FRetards;
    TXiSanction &FSanctions;
    TXiRelationIncidentProtagoniste &FProtagonistes;
    TRequetesPlaces &FPlaces;
    TRequetesPunition &FRequetesPunition;
    TRequetesSanction &FRequetesSanction;
    TRequetesDossier &FRequetesDossier;
    TRequetesIncident &FRequetesIncident;
};
