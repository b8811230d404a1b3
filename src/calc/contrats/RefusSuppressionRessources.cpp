/*
 * Registers the meta-information of the deletion refusals, so that a peer receiving a serialised
 * refusal can rebuild it as its own class. The list is written by hand: a class added to the
 * header needs its own call here, since nothing derives the calls from the declarations.
 */
#include "calc/contrats/RefusSuppressionRessources.h"

#include "core/socle/TracerModule.h"

void DeclarerRefusSuppressionRessources() {
    TracerModule(QStringLiteral("Initialisation du module RefusSuppressionRessources."));
    EErreurSuppressionProfesseurAvecNotes::DeclarerMetaInfoClasse();
    EErreurSuppressionClasseAvecNotes::DeclarerMetaInfoClasse();
    EErreurClasseIncompatibleFiliere::DeclarerMetaInfoClasse();
    EErreurSuppressionGroupeAvecNotes::DeclarerMetaInfoClasse();
    EErreurSuppressionGroupeNonAncien::DeclarerMetaInfoClasse();
    EErreurSuppressionPartiesAvecNotes::DeclarerMetaInfoClasse();
    EErreurSuppressionPartiesSystem::DeclarerMetaInfoClasse();
    EErreurSuppressionPartitionAvecNotes::DeclarerMetaInfoClasse();
    EErreurSuppressionPersonnel::DeclarerMetaInfoClasse();
    // These two went unregistered: a peer could not rebuild them and lost the refusal.
    EErreurSuppressionMateriel::DeclarerMetaInfoClasse();
    EErreurSuppressionMatiereAvecNotes::DeclarerMetaInfoClasse();
}
