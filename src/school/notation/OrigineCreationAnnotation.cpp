/*
 * Turns the origin of an annotation into a full or short label and tells whether it is one of the
 * predefined Italian grades. Both label functions use the numeric value of the origin as an index
 * into a table of resources, so the two tables must follow the enum and stay parallel.
 */
#include "school/notation/OrigineCreationAnnotation.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_NonPrecise, "Non précisé")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Insuffisant, "Insuffisant")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Suffisant, "Suffisant")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Bon, "Bon")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_TresBon, "Très bon")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Distingue, "Distingué")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Beaucoup, "Beaucoup")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_Excellent, "Excellent")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbNonPrecise, "NP")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbInsuffisant, "Ins.")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbSuffisant, "Suf.")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbBon, "Bon")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbTresBon, "TB")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbDistingue, "Dis.")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbBeaucoup, "Bea.")
TAV_RESSOURCE(Type_OrigineCreationAnnotation, RS_AbExcellent, "Exc.")

QString LibelleOrigineAnnotation(TypeOrigineCreationAnnotation AOrigine, bool AAvecNonPrecise) {
    // The position is the key: a new origin in the enum needs an entry at the same place here and
    // in the abbreviations, or later origins take the wrong label.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_OrigineCreationAnnotation_RS_NonPrecise,
        &Type_OrigineCreationAnnotation_RS_Insuffisant,
        &Type_OrigineCreationAnnotation_RS_Suffisant,
        &Type_OrigineCreationAnnotation_RS_Bon,
        &Type_OrigineCreationAnnotation_RS_TresBon,
        &Type_OrigineCreationAnnotation_RS_Distingue,
        &Type_OrigineCreationAnnotation_RS_Beaucoup,
        &Type_OrigineCreationAnnotation_RS_Excellent};
    // The user's origin is the one treated as not specified; without the flag it gives an empty
    // text and the table is not read.
    if (AOrigine == TypeOrigineCreationAnnotation::OCA_Utilisateur && !AAvecNonPrecise) return {};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}

QString AbreviationOrigineAnnotation(TypeOrigineCreationAnnotation AOrigine) {
    // There is no flag to leave out the first entry here, so it gives "NP".
    static constexpr const TChaineRessource *abreviations[] = {
        &Type_OrigineCreationAnnotation_RS_AbNonPrecise,
        &Type_OrigineCreationAnnotation_RS_AbInsuffisant,
        &Type_OrigineCreationAnnotation_RS_AbSuffisant,
        &Type_OrigineCreationAnnotation_RS_AbBon,
        &Type_OrigineCreationAnnotation_RS_AbTresBon,
        &Type_OrigineCreationAnnotation_RS_AbDistingue,
        &Type_OrigineCreationAnnotation_RS_AbBeaucoup,
        &Type_OrigineCreationAnnotation_RS_AbExcellent};
    return TexteRessourceDe(abreviations, size_t(AOrigine));
}

bool EstOrigineAnnotationPredefinie(TypeOrigineCreationAnnotation AOrigine) {
    using enum TypeOrigineCreationAnnotation;
    // Relies on the Italian values being contiguous in the enum. A value added between the bounds
    // counts as predefined; one added after OCA_Italie_Excellent does not until the bound is
    // moved.
    return AOrigine >= OCA_Italie_Insuffisant && AOrigine <= OCA_Italie_Excellent;
}
