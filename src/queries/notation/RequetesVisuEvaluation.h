#pragma once

#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/notation/Evaluation.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiNiveauDAcquisition;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiProfesseur;
class TXiNiveau;
class TXiPilierDeCompetence;
class TXiMetaMatiere;
class TXiRelationPalierPilierDeCompetence;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuPersonnel;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuCompetence;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;

// The texts of a competence evaluation, current (AHistorique 0) or kept in the history
// tables (1); any other selector gives "".
class TRequetesVisuEvaluation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEvaluation, TRequetesViVUR)
public:
    TRequetesVisuEvaluation(TXiNiveauDAcquisition &, TXiEvaluation &AEvaluations,
                            TXiEvaluationHistorique &AHistoriques, TXiRelationEvaluationEleve &,
                            TXiRelationEvaluationSousItem &, TXiService &AServices, TXiProfesseur &,
                            TXiMatiere &AMatieres, TXiNiveau &, TXiPilierDeCompetence &,
                            TXiMetaMatiere &, TXiRelationPalierPilierDeCompetence &,
                            TRequetesVisuProfesseur &AProfesseurs,
                            TRequetesVisuProfesseurHistorique &AProfesseursHistorique,
                            TRequetesVisuPersonnel &APersonnels,
                            TRequetesVisuPersonnelHistorique &APersonnelsHistorique,
                            TRequetesVisuCompetence &, TRequetesVisuClasse &, TRequetesVisuGroupe &)
        : FEvaluations(AEvaluations), FHistoriques(AHistoriques), FServices(AServices),
          FMatieres(AMatieres), FProfesseurs(AProfesseurs),
          FProfesseursHistorique(AProfesseursHistorique), FPersonnels(APersonnels),
          FPersonnelsHistorique(APersonnelsHistorique) {}

    // A staff member (current or former) by name and function, after the subject with
    // AAvecMatiere; anyone else as the service's text.
    QString StrAuteurEvaluation(uint8_t AHistorique, uint32_t AEvaluation, bool AAvecMatiere) const;
    QString StrMatiereEvaluation(uint8_t AHistorique, uint32_t AEvaluation) const;
    // "subject - teachers", the separator kept when either side is empty.
    QString StrServiceEvaluation(uint8_t AHistorique, uint32_t AEvaluation) const;
    // The validation date in APattern, or the short numeric date with its year.
    QString StrDateEvaluation(uint8_t AHistorique, uint32_t AEvaluation,
                              const QString &APattern) const;

private:
    // The label of the service's subject when both live.
    QString MatiereDuService(uint32_t AService) const;

    TXiEvaluation &FEvaluations;
    TXiEvaluationHistorique &FHistoriques;
    TXiService &FServices;
    TXiMatiere &FMatieres;
    TRequetesVisuProfesseur &FProfesseurs;
    TRequetesVisuProfesseurHistorique &FProfesseursHistorique;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuPersonnelHistorique &FPersonnelsHistorique;
};
