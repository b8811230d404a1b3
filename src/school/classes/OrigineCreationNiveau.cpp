/*
 * Turns the origin of a level into its label. The texts are declared as resources, a table lines
 * them up with the ordinals of TypeOrigineCreationNiveau, and the function reads the table at the
 * origin's position.
 */
#include "school/classes/OrigineCreationNiveau.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau6EME, "6EME")
TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau5EME, "5EME")
TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau4EME, "4EME")
TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau3EME, "3EME")
TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau2NDE, "2NDE")
TAV_RESSOURCE(TableVuz_Niveau, RS_Niveau1ERE, "1ERE")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauTERMINALE, "TERMINALE")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauULIS, "ULIS")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCAP1, "CAP1")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCAP2, "CAP2")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauNonRenseigne, "Non désigné")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCP, "CP")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCE1, "CE1")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCE2, "CE2")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCM1, "CM1")
TAV_RESSOURCE(TableVuz_Niveau, RS_NiveauCM2, "CM2")

namespace {
// The position is the ordinal: OCN_Pre_6EME is 1 and finds "6EME", OCN_Util_NonDesigne is 11 and
// finds "Non désigné". An entry inserted or moved here without the same change in the enumeration
// shifts every label after it.
constexpr const TChaineRessource *Libelles[] = {
    nullptr,
    &TableVuz_Niveau_RS_Niveau6EME,
    &TableVuz_Niveau_RS_Niveau5EME,
    &TableVuz_Niveau_RS_Niveau4EME,
    &TableVuz_Niveau_RS_Niveau3EME,
    &TableVuz_Niveau_RS_Niveau2NDE,
    &TableVuz_Niveau_RS_Niveau1ERE,
    &TableVuz_Niveau_RS_NiveauTERMINALE,
    &TableVuz_Niveau_RS_NiveauULIS,
    &TableVuz_Niveau_RS_NiveauCAP1,
    &TableVuz_Niveau_RS_NiveauCAP2,
    &TableVuz_Niveau_RS_NiveauNonRenseigne,
    &TableVuz_Niveau_RS_NiveauCP,
    &TableVuz_Niveau_RS_NiveauCE1,
    &TableVuz_Niveau_RS_NiveauCE2,
    &TableVuz_Niveau_RS_NiveauCM1,
    &TableVuz_Niveau_RS_NiveauCM2,
};
} // namespace

// OCN_Utilisateur lands on the null entry at position 0, which stands for the empty label.
QString LibelleOrigineCreationNiveau(TypeOrigineCreationNiveau AOrigine) {
    return TexteRessourceDe(Libelles, AOrigine);
}
