/*
 * Gives the long and short texts of the predefined civilities. Each function indexes its own table
 * by the origin's ordinal, so both tables must follow the order of TypeOrigineCreationCivilite.
 * Ordinal 4, for example, gives "Monsieur et Madame" in one and "M. et Mme" in the other.
 */
#include "school/eleves/OrigineCreationCivilite.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Vide, "")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Monsieur, "Monsieur")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Mademoiselle, "Mademoiselle")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Madame, "Madame")
TAV_RESSOURCE(Type_OrigineCreationCivilite, Rs_MonsieurMadame, "Monsieur et Madame")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Mr, "M.")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Mlle, "Mlle")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_Mme, "Mme")
TAV_RESSOURCE(Type_OrigineCreationCivilite, RS_MrEtMme, "M. et Mme")

QString LibelleOrigineCreationCivilite(TypeOrigineCreationCivilite AOrigine) {
    // Position 0 is the user's origin and points to an empty text, which keeps Monsieur at ordinal
    // 1.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_OrigineCreationCivilite_RS_Vide, &Type_OrigineCreationCivilite_RS_Monsieur,
        &Type_OrigineCreationCivilite_RS_Mademoiselle, &Type_OrigineCreationCivilite_RS_Madame,
        &Type_OrigineCreationCivilite_Rs_MonsieurMadame};
    return TexteRessourceDe(libelles, AOrigine);
}

QString NomOrigineCreationCivilite(TypeOrigineCreationCivilite AOrigine) {
    // The user's origin has no resource at all here; the null entry still has to hold position 0.
    static constexpr const TChaineRessource *noms[] = {
        nullptr, &Type_OrigineCreationCivilite_RS_Mr, &Type_OrigineCreationCivilite_RS_Mlle,
        &Type_OrigineCreationCivilite_RS_Mme, &Type_OrigineCreationCivilite_RS_MrEtMme};
    return TexteRessourceDe(noms, AOrigine);
}
