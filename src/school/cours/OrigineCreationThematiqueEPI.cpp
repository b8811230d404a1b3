/*
 * Gives each predefined theme its French label. The labels are declared as resource strings, and
 * one function picks among them through a table indexed by the origin's ordinal.
 */
#include "school/cours/OrigineCreationThematiqueEPI.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_SAN, "Corps, santé, bien-être et sécurité")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_ART, "Culture et création artistiques")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_EDD,
              "Transition écologique et développement durable")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_ICC, "Information, communication, citoyenneté")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_LGA, "Langues et cultures de l'Antiquité")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_LGE,
              "Langues et cultures étrangères ou, le cas échéant, régionales")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_PRO, "Monde économique et professionnel")
TAV_RESSOURCE(Type_OrigineCreationThematiqueEPI, RS_STS, "Sciences, technologie et société")

QString LibelleOrigineCreationThematiqueEPI(TypeOrigineCreationThematiqueEPI AOrigine) {
    // The ordinal is the index, so the entries must stand in the enumeration's order: OCTEPI_EDD
    // is 3 and finds RS_EDD in the fourth slot. The null first slot keeps the place of
    // OCTEPI_Utilisateur; without it each label would shift by one.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationThematiqueEPI_RS_SAN,
        &Type_OrigineCreationThematiqueEPI_RS_ART,
        &Type_OrigineCreationThematiqueEPI_RS_EDD,
        &Type_OrigineCreationThematiqueEPI_RS_ICC,
        &Type_OrigineCreationThematiqueEPI_RS_LGA,
        &Type_OrigineCreationThematiqueEPI_RS_LGE,
        &Type_OrigineCreationThematiqueEPI_RS_PRO,
        &Type_OrigineCreationThematiqueEPI_RS_STS};
    // Neither the null slot nor the range is tested before this call, so both empty answers come
    // from the helper.
    return TexteRessourceDe(libelles, AOrigine);
}
