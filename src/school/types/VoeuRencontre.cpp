/*
 * Turns a meeting wish into its translated label, alone or followed by who entered it. The second
 * function builds on the first, and the texts are resources loaded at each call.
 */
#include "school/types/VoeuRencontre.h"

#include "core/socle/ChaineRessource.h"

// The group and the name given here are joined by an underscore to form the identifier used below,
// such as Type_VoeuRencontre_RS_Facultatif.
TAV_RESSOURCE(Type_VoeuRencontre, RS_Facultatif, "Rencontre facultative")
TAV_RESSOURCE(Type_VoeuRencontre, RS_Souhaite, "Rencontre souhaitée")
TAV_RESSOURCE(Type_VoeuRencontre, RS_Indispensable, "Rencontre prioritaire")
TAV_RESSOURCE(Type_VoeuRencontre, RS_PasRencontre, "Pas de rencontre")
TAV_RESSOURCE(Type_VoeuRencontre, RS_OrigineParent,
              "saisie par le parent ou validé par la vie scolaire")
TAV_RESSOURCE(Type_VoeuRencontre, RS_OrigineProfesseur,
              "saisie par le professeur ou validé par la vie scolaire")

QString LibelleVoeuRencontre(TypeVoeuRencontre AVoeu) {
    switch (AVoeu) {
    case Facultatif: return ChargerChaineRessourceTraduite(Type_VoeuRencontre_RS_Facultatif);
    case Souhaite: return ChargerChaineRessourceTraduite(Type_VoeuRencontre_RS_Souhaite);
    case Indispensable: return ChargerChaineRessourceTraduite(Type_VoeuRencontre_RS_Indispensable);
    case PasRencontre: return ChargerChaineRessourceTraduite(Type_VoeuRencontre_RS_PasRencontre);
    }
    // Reached only by a number outside the enumeration. The switch has no default, so a compiler
    // can warn when a new wish lacks its label.
    return QString();
}

QString LibelleVoeuRencontreAvecOrigine(TypeVoeuRencontre AVoeu, bool AAvecOrigine,
                                        int32_t AOrigine) {
    const QString libelle = LibelleVoeuRencontre(AVoeu);
    // AOrigine is not read in this case.
    if (!AAvecOrigine) return libelle;
    return libelle + QStringLiteral(", ") +
           ChargerChaineRessourceTraduite(AOrigine == 1 ? Type_VoeuRencontre_RS_OrigineProfesseur
                                                        : Type_VoeuRencontre_RS_OrigineParent);
}
