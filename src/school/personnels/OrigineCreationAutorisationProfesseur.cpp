/*
 * Maps the origin of a teacher rights profile to its resource text, using the enum ordinal as an
 * index into an array of resource pointers.
 */
#include "school/personnels/OrigineCreationAutorisationProfesseur.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationAutorisationProfesseur, RS_LibelleAutorisationProfesseur1,
              "Profil 1")
TAV_RESSOURCE(Type_OrigineCreationAutorisationProfesseur, RS_LibelleAutorisationProfesseur2,
              "Profil 2")
TAV_RESSOURCE(Type_OrigineCreationAutorisationProfesseur, RS_LibelleProfesseurDocumentaliste,
              "Professeur documentaliste")

QString
LibelleOrigineCreationAutorisationProfesseur(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    // The order must follow the enum: ordinal 3, OCAPr_Pre_Documentaliste, picks "Professeur
    // documentaliste". The null at index 0 keeps the user's origin without a name.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_OrigineCreationAutorisationProfesseur_RS_LibelleAutorisationProfesseur1,
        &Type_OrigineCreationAutorisationProfesseur_RS_LibelleAutorisationProfesseur2,
        &Type_OrigineCreationAutorisationProfesseur_RS_LibelleProfesseurDocumentaliste};
    return TexteRessourceDe(libelles, AOrigine);
}
