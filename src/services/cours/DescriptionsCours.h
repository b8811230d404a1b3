#pragma once

#include "calc/contrats/DescriptionsRefusCours.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/GenreIndividuAuteur.h"

#include "core/serialisation/InfoType.h"

// The course services' values that cross their calls whole, hence their descriptions.
TAV_INFO_TYPE_ENUMERATION(TypeOptionSuppressionCours, u"cAutoriserSuppressionVerrouilles",
                          u"cSupprimerAussiSurDomaineCloture", u"cPourCompactage",
                          u"cConserverSubstituts", u"cRaiseSiErreur")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsSuppressionCours, TypeOptionSuppressionCours,
                       cAutoriserSuppressionVerrouilles, cRaiseSiErreur)
TAV_INFO_TYPE_ENUMERATION(TypeOptionDeposeCours, u"cAutoriserDeposeVerrouilles",
                          u"cExtraireCoursDepose", u"cSubstitutsGarantisViables",
                          u"cAutoriserDeposeCloture", u"cAutoriserDeposeFils",
                          u"cEtendreDeposeCoursNonFractionnable", u"cConserverAnnulationsDepose",
                          u"cConserverMemosDepose", u"cVirerVerrouJaune",
                          u"cSubstitutsGarantisViables_HACK")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsDeposeCours, TypeOptionDeposeCours, cAutoriserDeposeVerrouilles,
                       cSubstitutsGarantisViables_HACK)
TAV_INFO_TYPE_ENREGISTREMENT(TypeIndividuAuteur, TAV_CHAMP(Genre), TAV_CHAMP(Numero))
TAV_INFO_TYPE_ENUMERATION(TypeModeAuto, u"cModeManuel", u"cModeAutomatique")
