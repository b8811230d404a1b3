#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiEleve;
class TXiInfoMedicale;
class TXiProjetIndividuel;
class TXiProjetIndividuelEleve;
class TXiRelationDocJointEleveEvenementVS;
class TXiRelationProjetIndividuelEleveInfoMedicale;

// What a pupil's individual project cites (medical informations) or carries (documents).
class TRequetesProjetIndividuelEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesProjetIndividuelEleve, TRequetesViVUR)
public:
    TRequetesProjetIndividuelEleve(TXiEleve &AEleves, TXiProjetIndividuelEleve &AProjetsEleves,
                                   TXiProjetIndividuel &AProjets,
                                   TXiRelationProjetIndividuelEleveInfoMedicale &AInfosDesProjets,
                                   TXiRelationDocJointEleveEvenementVS &ADocumentsDesEvenements,
                                   TXiInfoMedicale &AInfos)
        : FEleves(AEleves), FProjetsEleves(AProjetsEleves), FProjets(AProjets),
          FInfosDesProjets(AInfosDesProjets), FDocumentsDesEvenements(ADocumentsDesEvenements),
          FInfos(AInfos) {}

    // Without AAvecConfidentielles the confidential ones are left out; a number the
    // informations' table does not hold counts as not confidential.
    void InfosMedicalesDuProjet(TypeEnsembleCardinal &AInfos, uint32_t AProjetIndividuelEleve,
                                bool AAvecConfidentielles) const;
    // The documents linked to the project as an individual-project event.
    void DocumentsDuProjet(TypeEnsembleCardinal &ADocuments, uint32_t AProjetIndividuelEleve) const;

private:
    TXiEleve &FEleves;
    TXiProjetIndividuelEleve &FProjetsEleves;
    TXiProjetIndividuel &FProjets;
    TXiRelationProjetIndividuelEleveInfoMedicale &FInfosDesProjets;
    TXiRelationDocJointEleveEvenementVS &FDocumentsDesEvenements;
    TXiInfoMedicale &FInfos;
};
