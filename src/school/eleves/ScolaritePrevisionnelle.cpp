/*
 * Turns the forecast criteria and their assessments into text.
 */
#include "school/eleves/ScolaritePrevisionnelle.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(Type_ScolaritePrevisionnelle, RS_NiveauScolaire, "Niveau scolaire")
TAV_RESSOURCE(Type_ScolaritePrevisionnelle, RS_Comportement, "Comportement")
TAV_RESSOURCE(Type_ScolaritePrevisionnelle, RS_Absenteisme, "Absentéisme")

QString LibelleInfoPrevisionnelle(TypeInfoPrevisionnelle ACritere) {
    // Indexed by the ordinal of the criterion, so the order must follow TypeInfoPrevisionnelle:
    // ipComportement, at 1, takes the second label.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_ScolaritePrevisionnelle_RS_NiveauScolaire,
        &Type_ScolaritePrevisionnelle_RS_Comportement,
        &Type_ScolaritePrevisionnelle_RS_Absenteisme};
    return TexteRessourceDe(libelles, ACritere);
}

QString CodeEvalCritere(TypeEvalCritere AEvaluation, const QString &ASansEvaluation) {
    switch (AEvaluation) {
    // The caller chooses the text for a missing assessment.
    case ecNul: return ASansEvaluation;
    case ecA: return u"A"_s;
    case ecB: return u"B"_s;
    case ecC: return u"C"_s;
    }
    // Reached only by a value outside the four cases, such as a stored byte of 7.
    return QString();
}
