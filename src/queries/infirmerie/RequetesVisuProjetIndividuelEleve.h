#pragma once

#include "school/eleves/InfoMedicale.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/stages/RequetesProjetIndividuelEleve.h"
#include "school/suivi/DocJointEleve.h"
#include "school/suivi/ProjetIndividuel.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include <QString>

#include <cstdint>

class TXiEleve;

// The texts of a pupil's individual projects: the project's name, the medical information
// its projects cite and the documents attached to one.
class TRequetesVisuProjetIndividuelEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuProjetIndividuelEleve, TRequetesViVUR)
public:
    TRequetesVisuProjetIndividuelEleve(TXiEleve &, TXiProjetIndividuel &AProjets,
                                       TXiProjetIndividuelEleve &AProjetsEleves,
                                       TRequetesProjetIndividuelEleve &ARequetesProjets,
                                       TXiInfoMedicale &AInfos, TXiDocJointEleve &ADocuments)
        : FProjets(AProjets), FProjetsEleves(AProjetsEleves), FRequetesProjets(ARequetesProjets),
          FInfos(AInfos), FDocuments(ADocuments) {}

    QString StrProjetDeRelation(uint32_t AProjetEleve) const;
    // The labels of the medical information the pupil's projects cite, by number, joined by
    // ", " (an empty label after a text still adds it); confidential ones only when asked.
    QString StrInfosMedicalesDEleve(uint32_t AEleve, bool AAvecConfidentiel) const;
    // The published titles of the documents attached to the project, joined the same way.
    QString StrDocumentsDeProjet(uint32_t AProjetEleve) const;

private:
    TXiProjetIndividuel &FProjets;
    TXiProjetIndividuelEleve &FProjetsEleves;
    TRequetesProjetIndividuelEleve &FRequetesProjets;
    TXiInfoMedicale &FInfos;
    TXiDocJointEleve &FDocuments;
};
