/*
 * Converts a post's support to and from text. Reading compares with fixed literals, while writing
 * takes the resource strings declared below.
 */
#include "school/personnels/Support.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(Type_Support, RS_Principal, "Principal")
TAV_RESSOURCE(Type_Support, RS_Secondaire, "Secondaire")
TAV_RESSOURCE(Type_Support, RS_Gele, "Gelé")

TypeSupport SupportDeStr(const QString &ATexte) {
    const auto egal = [&](const QString &AAutre) {
        int32_t r = 0;
        ComparerTexte(ATexte, AAutre, r);
        return r == 0;
    };
    // The short and long forms are both tried, so "p" and "PRINCIPAL" give Principal. Gele has no
    // test of its own: "Gelé", an empty text or " P" with its space all end there.
    if (egal(u"P"_s) || egal(u"Principal"_s)) return Principal;
    if (egal(u"S"_s) || egal(u"Secondaire"_s)) return Secondaire;
    return Gele;
}

QString StrSupport(TypeSupport ASupport) {
    // Indexed by the ordinal of TypeSupport, so the entries must keep the order of the
    // enumeration.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_Support_RS_Principal, &Type_Support_RS_Secondaire, &Type_Support_RS_Gele};
    return TexteRessourceDe(libelles, ASupport);
}
