/*
 * Gives the display text of each kind of meeting item, through resources defined here and
 * translated when the label is asked for.
 */
#include "school/types/GenreRencontre.h"

#include "core/socle/ChaineRessource.h"

// The labels are plurals, fit to head a list rather than to name one item.
TAV_RESSOURCE(Type_GenreRencontre, RS_Session, "Sessions rencontre")
TAV_RESSOURCE(Type_GenreRencontre, RS_Professeur, "Professeurs")
TAV_RESSOURCE(Type_GenreRencontre, RS_Responsable, "Élèves/Responsables")
TAV_RESSOURCE(Type_GenreRencontre, RS_Rencontre, "Rencontres")

QString LibelleGenreRencontre(TypeGenreRencontre AGenre) {
    switch (AGenre) {
    case GR_Session: return ChargerChaineRessourceTraduite(Type_GenreRencontre_RS_Session);
    case GR_Professeur: return ChargerChaineRessourceTraduite(Type_GenreRencontre_RS_Professeur);
    case GR_Responsable: return ChargerChaineRessourceTraduite(Type_GenreRencontre_RS_Responsable);
    case GR_Rencontre: return ChargerChaineRessourceTraduite(Type_GenreRencontre_RS_Rencontre);
    // Any other value gives an empty text rather than an error.
    default: return QString();
    }
}
