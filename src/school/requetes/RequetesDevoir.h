#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

class TXiExecutionDevoirKiosque;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;
class TXiService;
class TXrEverer;

// The options of the service walk, as bits.
using TypeOptionsDevoirsDeService = uint8_t;
// Also the sub-subject services of a subject service.
inline constexpr TypeOptionsDevoirsDeService ODS_SousServices = 1;
// Also the services a subject service is attached to.
inline constexpr TypeOptionsDevoirsDeService ODS_Rattaches = 2;
// Leave out the links whose main or secondary grading period is closed for the class.
inline constexpr TypeOptionsDevoirsDeService ODS_SansPeriodesCloturees = 4;

// The assessments of teaching services and the services around them, by date, and the
// kiosk's hand-in window. Reads only.
class TRequetesDevoir : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDevoir, TRequetesViVUR)
public:
    TRequetesDevoir(TXrEverer &ADevoirs, TXiService &AServices,
                    TXiRelationDevoirService &ARelations,
                    TXiRelationPeriodeNotationClasse &APeriodesClasses, TXiNoteDEleve &ANotes,
                    TXiExecutionDevoirKiosque &AExecutions)
        : FDevoirs(ADevoirs), FServices(AServices), FRelations(ARelations),
          FPeriodesClasses(APeriodesClasses), FNotes(ANotes), FExecutions(AExecutions) {}

    // The service's assessments, and with the options those of the services around it. A
    // class service counts only when one of AProfesseurs (none: no filter) teaches it or its
    // father; a service without class stands for its children. Raises
    // EExceptionArticleInexistant for a missing service. A service met again on the current
    // path of the walk (a cycle of attachments in a damaged base) is skipped.
    TypeEnsembleCardinal DevoirsDeService(uint32_t AService, TypeOptionsDevoirsDeService AOptions,
                                          std::span<const uint32_t> AProfesseurs = {}) const;
    // The same walk, giving the service links instead of the assessments.
    TypeEnsembleCardinal LiensDevoirsDeService(uint32_t AService,
                                               TypeOptionsDevoirsDeService AOptions,
                                               std::span<const uint32_t> AProfesseurs = {}) const;
    // Those of AService's assessments (sub-subject and attached services included) also linked
    // to AAutre.
    TypeEnsembleCardinal DevoirsDeServiceCommuns(uint32_t AService, uint32_t AAutre) const;
    // Over every service of the class, class shares of group services included.
    TypeEnsembleCardinal DevoirsDeClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal DevoirsDeGroupe(uint32_t AGroupe) const;
    // With its sub-subject and attached services when it has sub-subject services.
    bool EstServiceSansDevoir(uint32_t AService) const;
    // Those assessments of the same walk that hold a row of the pupil.
    TypeEnsembleCardinal DevoirsDuServicePourEleve(uint32_t AService, uint32_t AEleve) const;
    // An existing subject service, not both of a class and a group, none of whose linked
    // services (itself included) has an assessment.
    bool ServiceSansDevoirs(uint32_t AService) const;
    // By date from the first, those strictly before ADate.
    TCardinalDynArray DevoirsAvantDate(TDateTime ADate) const;
    // By date from the last, those strictly after ADate.
    TCardinalDynArray DevoirsApresDate(TDateTime ADate) const;
    // Not yet marked for the pupil, and ADate within the kiosk's publication, both ends in.
    bool EstDevoirKiosqueOuvertPourEleve(uint32_t ADevoir, TDateTime ADate, uint32_t AEleve) const;

private:
    struct TParcours;
    void Parcourir(TParcours &AParcours, uint32_t AService) const;
    TypeEnsembleCardinal Parcours(uint32_t AService, TypeOptionsDevoirsDeService AOptions,
                                  std::span<const uint32_t> AProfesseurs, bool ALiens) const;
    bool EstCloturee(uint32_t AClasse, uint32_t APeriode) const;

    TXrEverer &FDevoirs;
    TXiService &FServices;
    TXiRelationDevoirService &FRelations;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiNoteDEleve &FNotes;
    TXiExecutionDevoirKiosque &FExecutions;
};
