/*
 * Turns the set of ways a letter was sent into one translated phrase, keeping just the media that
 * the caller's flags let through.
 */
#include "school/viescolaire/MediaLettreEnvoyee.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_MediaLettreEnvoyee, RS_Lettre, "Courrier")
TAV_RESSOURCE(Type_MediaLettreEnvoyee, RS_Courriel, "e-mail")
TAV_RESSOURCE(Type_MediaLettreEnvoyee, RS_Roviroz, "Roviroz")
TAV_RESSOURCE(Type_MediaLettreEnvoyee, RS_PDF, "PDF")
TAV_RESSOURCE(Type_MediaLettreEnvoyee, RS_Et, "et")

QString TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee &AMedias,
                                                             bool ALettre, bool ACourriel,
                                                             bool ARoviroz, bool APDF) {
    // The rows fix the order of the text, which is not that of the ordinals: PDF comes second here
    // but last in the enumeration.
    const struct {
        TypeMediaMessage Media;
        bool Compte;
        const TChaineRessource &Texte;
    } ordre[] = {
        {MLE_Lettre, ALettre, Type_MediaLettreEnvoyee_RS_Lettre},
        {MLE_PDF, APDF, Type_MediaLettreEnvoyee_RS_PDF},
        {MLE_Courriel, ACourriel, Type_MediaLettreEnvoyee_RS_Courriel},
        {MLE_Roviroz, ARoviroz, Type_MediaLettreEnvoyee_RS_Roviroz},
    };
    QString resultat;
    for (const auto &m : ordre) {
        if (!m.Compte || !AMedias.Contient(m.Media)) continue;
        // The joining word goes in front of each text but the first: letter and PDF, both flagged,
        // give "Courrier et PDF" before translation.
        if (!resultat.isEmpty())
            resultat += QLatin1Char(' ') +
                        ChargerChaineRessourceTraduite(Type_MediaLettreEnvoyee_RS_Et) +
                        QLatin1Char(' ');
        resultat += ChargerChaineRessourceTraduite(m.Texte);
    }
    return resultat;
}
