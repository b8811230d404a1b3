#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "school/cours/ModaliteDElection.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

class TXiClasse;
class TXiCours;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiHistorique;
class TXiMatiere;
class TXiQCM;
class TXiRelationClasseMEF;
class TXiRelationDivisionMEFGEP;
class TXiRelationMatiereEleve;
class TXiRelationMatiereMatiereGEP;
class TXiRelationMatiereMEF;
class TXiRelationMatiereMEFGEP;
class TXiService;
class TXiSousMatiere;

// Uses of a subject (bits of the mask UtilisationsDeLaMatiere asks and answers).
enum : uint16_t {
    UtilisationMatiereReservee = 1,
    UtilisationMatiereService = 2,
    UtilisationMatiereSousMatiere = 4, // a sub-subject that cannot be deleted
    UtilisationMatiereOptionEnCours = 8,
    UtilisationMatiereOptionPrecedente = 16,
    UtilisationMatiereOptionPrevisionnelle = 32,
    UtilisationMatiereHistorique = 64,
    UtilisationMatiereCours = 128,
    UtilisationMatiereEvaluation = 256,
    UtilisationMatiereEvaluationHistorique = 512,
    UtilisationMatiereQCM = 1024,
};

// Whether and how subjects are used, whether a subject belongs to a class through its
// training levels (local or national), the subjects linked to a national subject, forecast
// head counts and the personalised-support and EPI subjects. Absent rows give false, 0 or
// nothing.
class TRequetesMatiere : public TRequetesViVUR {
    TAV_CLASSE(TRequetesMatiere, TRequetesViVUR)
public:
    TRequetesMatiere(TXiMatiere &AMatieres, TXiSousMatiere &ASousMatieres, TXiService &AServices,
                     TXiCours &ACours, TXiRelationMatiereEleve &AMatieresEleves,
                     TXiHistorique &AHistoriques, TXiEvaluation &AEvaluations,
                     TXiEvaluationHistorique &AEvaluationsHistoriques, TXiClasse &AClasses,
                     TXiRelationClasseMEF &AClassesMEF, TXiRelationMatiereMEF &AMatieresMEF,
                     TXiRelationMatiereMatiereGEP &AMatieresGEP,
                     TXiRelationDivisionMEFGEP &ADivisionsMEFGEP,
                     TXiRelationMatiereMEFGEP &AMatieresMEFGEP, TXiQCM &AQCMs)
        : FMatieres(AMatieres), FSousMatieres(ASousMatieres), FServices(AServices), FCours(ACours),
          FMatieresEleves(AMatieresEleves), FHistoriques(AHistoriques), FEvaluations(AEvaluations),
          FEvaluationsHistoriques(AEvaluationsHistoriques), FClasses(AClasses),
          FClassesMEF(AClassesMEF), FMatieresMEF(AMatieresMEF), FMatieresGEP(AMatieresGEP),
          FDivisionsMEFGEP(ADivisionsMEFGEP), FMatieresMEFGEP(AMatieresMEFGEP), FQCMs(AQCMs) {}

    // The asked uses found, looked for in bit order; 0 for an absent subject.
    uint16_t UtilisationsDeLaMatiere(uint32_t AMatiere, uint16_t AUtilisations) const;
    bool EstMatiereUtilisee(uint32_t AMatiere, uint16_t AUtilisations) const {
        return UtilisationsDeLaMatiere(AMatiere, AUtilisations) != 0;
    }
    // Never the reserved subject.
    TypeEnsembleCardinal MatieresUtilisees(uint16_t AUtilisations) const;
    int32_t NombreMatieresUtilisees(uint16_t AUtilisations) const;
    // Deletable by its table and taught by no sub-service; false for 0.
    bool EstSousMatiereSupprimable(uint32_t ASousMatiere) const;
    // An active subject-MEF link of that modality under one of the class's MEFs.
    bool EstMatiereDesMEFDeLaClasse(TypeModaliteDElection AModalite, uint32_t AMatiere,
                                    uint32_t AClasse) const;
    // The same through the national subject of the class's establishment base and the
    // national MEFs of its national division.
    bool EstMatiereDesMEFGEPDeLaClasse(TypeModaliteDElection AModalite, uint32_t AMatiere,
                                       uint32_t AClasse) const;
    // The candidates (the extracted subjects, or every subject but the reserved one) linked
    // to a national subject for AEtablissementBase; AAutres receives the others. Both empty
    // for establishment base 0.
    TypeEnsembleCardinal MatieresAvecMatiereGEP(uint32_t AEtablissementBase, bool AExtraitesSeules,
                                                TypeEnsembleCardinal &AAutres) const;
    // Per subject, how many of AEleves have it among their forecast-year options; a pupil
    // given twice counts twice. AResultat is emptied first.
    void NombreElevesParMatierePrevisionnelle(std::span<const uint32_t> AEleves,
                                              MappingCardinalInteger &AResultat) const;
    // A personalised-support subject (with AAvecAP) or an EPI subject (with AAvecEPI) exists.
    bool ExisteMatiereAPOuEPI(bool AAvecAP, bool AAvecEPI) const;

private:
    TXiMatiere &FMatieres;
    TXiSousMatiere &FSousMatieres;
    TXiService &FServices;
    TXiCours &FCours;
    TXiRelationMatiereEleve &FMatieresEleves;
    TXiHistorique &FHistoriques;
    TXiEvaluation &FEvaluations;
    TXiEvaluationHistorique &FEvaluationsHistoriques;
    TXiClasse &FClasses;
    TXiRelationClasseMEF &FClassesMEF;
    TXiRelationMatiereMEF &FMatieresMEF;
    TXiRelationMatiereMatiereGEP &FMatieresGEP;
    TXiRelationDivisionMEFGEP &FDivisionsMEFGEP;
    TXiRelationMatiereMEFGEP &FMatieresMEFGEP;
    TXiQCM &FQCMs;
};
