/*
 * Converts levels of the European framework to display text and back through one table of six
 * labels. Both directions work from the distance to TNECE_Niveau1, so the table must keep the
 * order of the enum. Only the words around a label are translated; the labels themselves are
 * fixed.
 */
#include "school/notation/NiveauEquivalenceCE.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <array>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(Type_NiveauEquivalenceCE, RS_AucunNiveau, "Aucun")
TAV_RESSOURCE(Type_NiveauEquivalenceCE, RS_Niveau, "Niveau %s")

namespace {
// Levels 1 to 6.
const std::array<QString, 6> Libelles{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};

constexpr bool AUnLibelle(TypeNiveauEquivalenceCE ANiveau) {
    return ANiveau >= TNECE_Niveau1 && ANiveau <= TNECE_Niveau6;
}
} // namespace

QString LibelleNiveauEquivalenceCE(TypeNiveauEquivalenceCE ANiveau, bool AAvecAucun,
                                   bool AAvecPrefixe) {
    if (!AUnLibelle(ANiveau))
        return AAvecAucun ? ChargerChaineRessourceTraduite(Type_NiveauEquivalenceCE_RS_AucunNiveau)
                          : QString();
    // The range test above keeps the index within 0 to 5: TNECE_Niveau3 gives 3 - 1 = 2, which is
    // B1.
    const QString libelle = Libelles[ANiveau - TNECE_Niveau1];
    if (!AAvecPrefixe) return libelle;
    return Format(ChargerChaineRessourceTraduite(Type_NiveauEquivalenceCE_RS_Niveau), libelle);
}

TypeNiveauEquivalenceCE NiveauEquivalenceCEDeLibelle(const QString &ATexte) {
    for (size_t i = 0; i < Libelles.size(); ++i)
        if (Libelles[i] == ATexte) return TypeNiveauEquivalenceCE(TNECE_Niveau1 + i);
    return TNECE_Aucun;
}
