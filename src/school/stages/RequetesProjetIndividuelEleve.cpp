/*
 * Turns a project's number into two sets of numbers, one through the relation with medical
 * informations and one through the relation between documents and events. Both methods empty the
 * caller's set before filling it, so results from an earlier call do not pile up.
 */
#include "school/stages/RequetesProjetIndividuelEleve.h"

#include "school/eleves/InfoMedicale.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"
#include "school/types/GenresVieScolaire.h"

void TRequetesProjetIndividuelEleve::InfosMedicalesDuProjet(TypeEnsembleCardinal &AInfos,
                                                            uint32_t AProjetIndividuelEleve,
                                                            bool AAvecConfidentielles) const {
    AInfos.Clear();
    TCardinalDynArray infos;
    FInfosDesProjets.InfosMedicalesDeProjetIndividuelEleve(infos, AProjetIndividuelEleve);
    for (const uint32_t n : infos)
        if (AAvecConfidentielles || !FInfos.EstConfidentiel(n)) AInfos.Add(n);
}

void TRequetesProjetIndividuelEleve::DocumentsDuProjet(TypeEnsembleCardinal &ADocuments,
                                                       uint32_t AProjetIndividuelEleve) const {
    ADocuments.Clear();
    // The relation is searched by event number and kind together, so the kind goes with the
    // project's number.
    for (const uint32_t n : FDocumentsDesEvenements.DocumentsDeEvenement(
             AProjetIndividuelEleve, GEVS_ProjetIndividuelEleve))
        ADocuments.Add(n);
}
