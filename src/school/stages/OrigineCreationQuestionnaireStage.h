#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a satisfaction questionnaire of internships: the user or the standard one.
// Ordinals are the stored values.
enum TypeOrigineCreationQuestionnaireStage : uint8_t { OCQS_Utilisateur, OCQS_Standard };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationQuestionnaireStage, u"OCQS_Utilisateur",
                          u"OCQS_Standard")

// Who made a question: the user or one of the nine predefined questions.
enum TypeOrigineCreationQuestionStage : uint8_t {
    OCQUS_Utilisateur,
    OCQUS_Acceuil,
    OCQUS_PresentationVisite,
    OCQUS_DisponibiliteEtEcoute,
    OCQUS_AccompagnementTuteur,
    OCQUS_IntegrationEquipe,
    OCQUS_EspaceDeTravail,
    OCQUS_Contacts,
    OCQUS_RelationsHierarchiques,
    OCQUS_AmbianceGenerale
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationQuestionStage, u"OCQUS_Utilisateur", u"OCQUS_Acceuil",
                          u"OCQUS_PresentationVisite", u"OCQUS_DisponibiliteEtEcoute",
                          u"OCQUS_AccompagnementTuteur", u"OCQUS_IntegrationEquipe",
                          u"OCQUS_EspaceDeTravail", u"OCQUS_Contacts",
                          u"OCQUS_RelationsHierarchiques", u"OCQUS_AmbianceGenerale")

bool EstQuestionnairePredefini(TypeOrigineCreationQuestionnaireStage AOrigine);
// Empty for the user's.
QString LibelleOrigineQuestionnaire(TypeOrigineCreationQuestionnaireStage AOrigine);
bool EstQuestionPredefinie(TypeOrigineCreationQuestionStage AOrigine);
// Empty for the user's.
QString LibelleOrigineQuestion(TypeOrigineCreationQuestionStage AOrigine);
