/*
 * Supplies the texts of the standard satisfaction questionnaire and its predefined questions, and
 * separates both from what users wrote. Questionnaires and questions have separate enums, but
 * their texts share one resource group. In each enum ordinal 0 is the user's origin, which has no
 * text of its own, and the label functions use the ordinal as the position in a table of
 * resources.
 */
#include "school/stages/OrigineCreationQuestionnaireStage.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_Standard, "Standard")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_Acceuil, "L'accueil à l'arrivée")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_PresentationVisite,
              "Les informations fournies en début de PFMP, y compris les consignes de sécurité "
              "(présentation de l'entreprise, de l'équipe, visite de l'entreprise...)")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_DisponibiliteEtEcoute,
              "La disponibilité et l'écoute du tuteur")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_AccompagnementTuteur,
              "L'accompagnement du tuteur (exemples : les conseils apportés, la clarté des "
              "consignes...)")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_IntegrationEquipe,
              "L'intégration dans l'équipe en tant que stagiaire")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_EspaceDeTravail,
              "L'espace de travail lié aux activités quotidiennes")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_Contacts,
              "Les contacts avec les autres salariés")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_RelationsHierarchiques,
              "Les relations avec les supérieurs hiérarchiques")
TAV_RESSOURCE(Type_OrigineCreationQuestionnaireStage, RS_AmbianceGenerale,
              "L'ambiance générale de travail")

bool EstQuestionnairePredefini(TypeOrigineCreationQuestionnaireStage AOrigine) {
    // An equality test is enough while there is a single predefined questionnaire; a second one
    // would need a range test, as for the questions below.
    return AOrigine == OCQS_Standard;
}

QString LibelleOrigineQuestionnaire(TypeOrigineCreationQuestionnaireStage AOrigine) {
    // Slot 0 is null because a user's questionnaire has no predefined text.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationQuestionnaireStage_RS_Standard};
    return TexteRessourceDe(libelles, AOrigine);
}

bool EstQuestionPredefinie(TypeOrigineCreationQuestionStage AOrigine) {
    // Depends on the enum order: the first and last predefined questions bound ordinals 1 to 9, so
    // a new one must go between them or move the upper bound.
    return AOrigine >= OCQUS_Acceuil && AOrigine <= OCQUS_AmbianceGenerale;
}

QString LibelleOrigineQuestion(TypeOrigineCreationQuestionStage AOrigine) {
    // Must list the texts in enum order, one per ordinal. OCQUS_Contacts, for instance, is 7 and
    // finds its text in the eighth slot, since the null entry takes slot 0.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationQuestionnaireStage_RS_Acceuil,
        &Type_OrigineCreationQuestionnaireStage_RS_PresentationVisite,
        &Type_OrigineCreationQuestionnaireStage_RS_DisponibiliteEtEcoute,
        &Type_OrigineCreationQuestionnaireStage_RS_AccompagnementTuteur,
        &Type_OrigineCreationQuestionnaireStage_RS_IntegrationEquipe,
        &Type_OrigineCreationQuestionnaireStage_RS_EspaceDeTravail,
        &Type_OrigineCreationQuestionnaireStage_RS_Contacts,
        &Type_OrigineCreationQuestionnaireStage_RS_RelationsHierarchiques,
        &Type_OrigineCreationQuestionnaireStage_RS_AmbianceGenerale};
    return TexteRessourceDe(libelles, AOrigine);
}
