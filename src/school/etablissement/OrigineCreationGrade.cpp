/*
 * Turns the origin of a teacher grade into its starting label through a table indexed by ordinal.
 */
#include "school/etablissement/OrigineCreationGrade.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationGrade, RS_PEGC, "PEGC")
TAV_RESSOURCE(Type_OrigineCreationGrade, RS_AGREGE, "AGREGE")
TAV_RESSOURCE(Type_OrigineCreationGrade, RS_AE, "AE")

QString LibelleOrigineCreationGrade(TypeOrigineCreationGrade AOrigine) {
    // Null holds slot 0 for OCG_Utilisateur, so OCG_Pre_AGREGE, ordinal 2, gives "AGREGE".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationGrade_RS_PEGC, &Type_OrigineCreationGrade_RS_AGREGE,
        &Type_OrigineCreationGrade_RS_AE};
    return TexteRessourceDe(libelles, AOrigine);
}
