/*
 * Supplies the display label of each predefined medical information: vaccines, allergens, dietary
 * restrictions and learning disabilities. The texts are declared first as resources, then a table
 * of pointers puts them in the order of TypeOrigineCreationInfoMedicale. The lookup is a plain
 * index by ordinal, so the enumeration, the resources and the table have to change together.
 */
#include "school/eleves/OrigineCreationInfoMedicale.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// Each declaration defines an object whose name joins the two first arguments with an underscore,
// as the table below spells them. A resource left out of that table is never returned by
// LibelleInfoMedicalePredefinie. The order of the declarations doesn't matter to the lookup; only
// the order of the table does.
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Vaccin_Tetanos, "Tétanos")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Vaccin_BCG, "BCG")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Vaccin_HepatiteB, "Hépatite B")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Vaccin_ROR, "ROR")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Vaccin_DTPolio, "DTPolio")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Arachide, "Arachide")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Oeuf, "Oeuf")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Lait, "Lait")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Soja, "Soja")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Poisson, "Poisson")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Gluten, "Gluten")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_FruitsCoques, "Fruits à coques")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Crustaces, "Crustacés")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Acariens, "Acariens")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Graminees, "Graminées")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Pollens, "Pollens")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Aspirine, "Aspirine")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Chlore, "Chlore")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Peniciline, "Pénicilline")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Allergene_Cortisone, "Cortisone")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Restriction_Casher, "Casher")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Restriction_Halal, "Halâl")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Restriction_Vegetarien, "Végétarien")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Handicap_Dyslexie, "Dyslexie")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Handicap_Dyspraxie, "Dyspraxie")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Handicap_Dysphasie, "Dysphasie")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Handicap_Dysgraphie, "Dysgraphie")
TAV_RESSOURCE(Type_OrigineCreationInfoMedicale, RS_Handicap_Dyscalculie, "Dyscalculie")

QString LibelleInfoMedicalePredefinie(TypeOrigineCreationInfoMedicale AOrigine) {
    // One entry per ordinal, 29 in all: the null at 0 for the user's origin, vaccines at 1 to 5,
    // allergens at 6 to 20, restrictions at 21 to 23 and disabilities at 24 to 28.
    // OCIFM_Pre_Restriction_Casher, ordinal 21, thus reaches "Casher". An entry inserted or
    // dropped in the middle would still compile, but would shift the label of every origin after
    // it.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_OrigineCreationInfoMedicale_RS_Vaccin_Tetanos,
        &Type_OrigineCreationInfoMedicale_RS_Vaccin_BCG,
        &Type_OrigineCreationInfoMedicale_RS_Vaccin_HepatiteB,
        &Type_OrigineCreationInfoMedicale_RS_Vaccin_ROR,
        &Type_OrigineCreationInfoMedicale_RS_Vaccin_DTPolio,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Arachide,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Oeuf,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Lait,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Soja,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Poisson,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Gluten,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_FruitsCoques,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Crustaces,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Acariens,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Graminees,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Pollens,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Aspirine,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Chlore,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Peniciline,
        &Type_OrigineCreationInfoMedicale_RS_Allergene_Cortisone,
        &Type_OrigineCreationInfoMedicale_RS_Restriction_Casher,
        &Type_OrigineCreationInfoMedicale_RS_Restriction_Halal,
        &Type_OrigineCreationInfoMedicale_RS_Restriction_Vegetarien,
        &Type_OrigineCreationInfoMedicale_RS_Handicap_Dyslexie,
        &Type_OrigineCreationInfoMedicale_RS_Handicap_Dyspraxie,
        &Type_OrigineCreationInfoMedicale_RS_Handicap_Dysphasie,
        &Type_OrigineCreationInfoMedicale_RS_Handicap_Dysgraphie,
        &Type_OrigineCreationInfoMedicale_RS_Handicap_Dyscalculie};
    // The ordinal is used directly as the position, with no offset, because the table keeps an
    // entry for OCIFM_Utilisateur.
    return TexteRessourceDe(libelles, size_t(AOrigine));
}
