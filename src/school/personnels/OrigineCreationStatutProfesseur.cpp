/*
 * Maps the origin of a teacher's status to its resource label by enum ordinal.
 */
#include "school/personnels/OrigineCreationStatutProfesseur.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationStatutProfesseur, RS_Provisoire, "Provisoire")
TAV_RESSOURCE(Type_OrigineCreationStatutProfesseur, RS_Definitif, "Définitif")

QString LibelleOrigineCreationStatutProfesseur(TypeOrigineCreationStatutProfesseur AOrigine) {
    // Kept in enum order behind a null for the user's origin: OCST_Pre_Definitif is 2 and picks
    // "Définitif".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationStatutProfesseur_RS_Provisoire,
        &Type_OrigineCreationStatutProfesseur_RS_Definitif};
    return TexteRessourceDe(libelles, AOrigine);
}
