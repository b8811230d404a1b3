/*
 * Turns a delegate kind into its translated label, testing only for DCR_Titulaire, so a stored
 * byte past the enumeration still gets a label, that of the substitute.
 */
#include "school/conseils/GenreDelegueClasseResponsable.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_GenreDelegueClasseResponsable, RS_Titulaire, "Titulaire")
TAV_RESSOURCE(Type_GenreDelegueClasseResponsable, RS_Suppleant, "Suppléant")

QString LibelleGenreDelegue(TypeGenreDelegueClasseResponsable AGenre) {
    return ChargerChaineRessourceTraduite(AGenre == DCR_Titulaire
                                              ? Type_GenreDelegueClasseResponsable_RS_Titulaire
                                              : Type_GenreDelegueClasseResponsable_RS_Suppleant);
}
