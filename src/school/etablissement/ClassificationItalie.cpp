/*
 * Converts the Italian classification to its text and back, using one list of resources for both
 * directions so that they cannot disagree.
 */
#include "school/etablissement/ClassificationItalie.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_Aucune, "Aucune")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_MM, "MM")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_PR, "PR")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_EI, "EI")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_SE, "SE")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_PQ, "PQ")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_Q3, "Q3")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_Q4, "Q4")
TAV_RESSOURCE(Type_ClassificationItalie, RS_CL_S4, "S4")

QString LibelleClassificationItalie(TypeClassificationItalie AClassification) {
    // The position in this list is the enumerator's value: CL_PR is 2 and takes the third text. A
    // value added or moved in the enumeration needs the same change here.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_ClassificationItalie_RS_CL_Aucune, &Type_ClassificationItalie_RS_CL_MM,
        &Type_ClassificationItalie_RS_CL_PR,     &Type_ClassificationItalie_RS_CL_EI,
        &Type_ClassificationItalie_RS_CL_SE,     &Type_ClassificationItalie_RS_CL_PQ,
        &Type_ClassificationItalie_RS_CL_Q3,     &Type_ClassificationItalie_RS_CL_Q4,
        &Type_ClassificationItalie_RS_CL_S4};
    return TexteRessourceDe(libelles, AClassification);
}

TypeClassificationItalie ClassificationItalieDeLibelle(const QString &ALibelle) {
    // Compares with the texts as they are loaded at the time of the call, and the first match
    // wins.
    for (int c = CL_Aucune; c <= CL_S4; ++c)
        if (LibelleClassificationItalie(TypeClassificationItalie(c)) == ALibelle)
            return TypeClassificationItalie(c);
    // The text "Aucune" and an unknown text give the same result.
    return CL_Aucune;
}
