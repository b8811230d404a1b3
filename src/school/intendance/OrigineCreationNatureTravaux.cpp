/*
 * Maps a nature of work's stored origin to its French label, through a table of string resources
 * indexed by the enum's ordinal.
 */
#include "school/intendance/OrigineCreationNatureTravaux.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationNatureTravaux, RS_EntretienGeneral, "Entretien général")
TAV_RESSOURCE(Type_OrigineCreationNatureTravaux, RS_EntretienTechnique, "Entretien")
TAV_RESSOURCE(Type_OrigineCreationNatureTravaux, RS_Nettoyage, "Nettoyage")
TAV_RESSOURCE(Type_OrigineCreationNatureTravaux, RS_Reparation, "Réparation")

QString LibelleOrigineCreationNatureTravaux(TypeOrigineCreationNatureTravaux AOrigine) {
    // Positions follow the ordinals, so OCNT_Nettoyage (3) picks RS_Nettoyage; slot 0 is null
    // because the user's origin has no label of its own.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationNatureTravaux_RS_EntretienGeneral,
        &Type_OrigineCreationNatureTravaux_RS_EntretienTechnique,
        &Type_OrigineCreationNatureTravaux_RS_Nettoyage,
        &Type_OrigineCreationNatureTravaux_RS_Reparation,
    };
    return TexteRessourceDe(libelles, AOrigine);
}
