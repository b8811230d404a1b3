/*
 * Translates the reasons for a failed placement into text, one at a time or as a joined list. A
 * set is first expanded by ToArray in ordinal order, then each reason is looked up in a table of
 * resources, trimmed and appended. The table is indexed by ordinal, so it has to stay in step with
 * the enumeration.
 */
#include "school/previsionnel/RaisonEchecRepartitionEleve.h"

#include "core/socle/ChaineRessource.h"

#include <array>

TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_AucuneClasseDeMef,
              "Le MEF de l'élève n'est associé à aucune classe prévisionnelle")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_EleveSansMEFPrev,
              "L'élève n'a pas de MEF prévisionnel")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_EffectifMaxMEF,
              "Effectif maximum du MEF atteint")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_EffectifMaxOption,
              "Effectif maximum d'une option atteint")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_ClasseVerrouillee, "Classe verrouillée")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_EleveVerrouille, "L'élève est verrouillé")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_IncompatibiliteOption,
              "Options de la classe incompatibles")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_IncompatibiliteSexe,
              "Mixité de la classe incompatible")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_IncompatibiliteRedoublement,
              "Redoublants interdits")
TAV_RESSOURCE(Type_RaisonEchecRepartitionEleve, RS_InterdictionEleve,
              "Élève interdit dans la classe")

namespace {

// Derived from the last enumerator: 9 + 1 = 10. A reason added after rereInterdictionEleve must
// take its place here, or the table, the range check and ToArray would all stop short of it.
constexpr int NombreRaisons = int(rereInterdictionEleve) + 1;

// One entry per reason, in the enumeration's order: ordinal 4, rereClasseVerrouillee, picks the
// fifth entry. A missing entry would still compile, shift the labels after it and leave a null
// pointer at the end, which ToString would dereference.
constexpr std::array<const TChaineRessource *, NombreRaisons> Libelles = {
    &Type_RaisonEchecRepartitionEleve_RS_AucuneClasseDeMef,
    &Type_RaisonEchecRepartitionEleve_RS_EleveSansMEFPrev,
    &Type_RaisonEchecRepartitionEleve_RS_EffectifMaxMEF,
    &Type_RaisonEchecRepartitionEleve_RS_EffectifMaxOption,
    &Type_RaisonEchecRepartitionEleve_RS_ClasseVerrouillee,
    &Type_RaisonEchecRepartitionEleve_RS_EleveVerrouille,
    &Type_RaisonEchecRepartitionEleve_RS_IncompatibiliteOption,
    &Type_RaisonEchecRepartitionEleve_RS_IncompatibiliteSexe,
    &Type_RaisonEchecRepartitionEleve_RS_IncompatibiliteRedoublement,
    &Type_RaisonEchecRepartitionEleve_RS_InterdictionEleve,
};

// Blanks and control characters: every code up to 32, not the wider Unicode spaces.
QString SansBlancsAuxBouts(const QString &ATexte) {
    // The bounds close in from both ends as a half-open range: for two blanks, "ab" and one blank,
    // debut stops at 2 and fin at 4, so two characters are kept. In a text made only of blanks
    // debut meets fin and the result is empty. A no-break space, code 160, stays.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 32) ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 32) --fin;
    return ATexte.mid(debut, fin - debut);
}

} // namespace

QString TypeRaisonEchecRepartitionEleveHelper::ToString(TypeRaisonEchecRepartitionEleve ARaison) {
    const int ordinal = int(ARaison);
    // The enumeration's type is a byte and can hold values past the last reason, such as 10, which
    // would index beyond the table.
    if (ordinal < 0 || ordinal >= NombreRaisons) return {};
    return ChargerChaineRessourceTraduite(*Libelles[size_t(ordinal)]);
}

TRaisonsEchecRepartitionEleveDynArray
TypeRaisonsEchecRepartitionEleveHelper::ToArray(const TypeRaisonsEchecRepartitionEleve &ARaisons) {
    TRaisonsEchecRepartitionEleveDynArray r;
    // Probing the ten known ordinals, rather than reading the set's raw bits, is what fixes the
    // order and leaves the high bits out.
    for (int o = 0; o < NombreRaisons; ++o)
        if (const auto raison = TypeRaisonEchecRepartitionEleve(o); ARaisons.Contient(raison))
            r.append(raison);
    return r;
}

QString
TypeRaisonsEchecRepartitionEleveHelper::ToString(const TypeRaisonsEchecRepartitionEleve &ARaisons,
                                                 const QString &ASeparateur) {
    QString r;
    bool premier = true;
    for (const TypeRaisonEchecRepartitionEleve raison : ToArray(ARaisons)) {
        const QString libelle =
            SansBlancsAuxBouts(TypeRaisonEchecRepartitionEleveHelper::ToString(raison));
        // Skipped before the separator is added, so an empty label leaves no doubled or dangling
        // separator.
        if (libelle.isEmpty()) continue;
        r = premier ? libelle : r + ASeparateur + libelle;
        // Cleared only once a label has been kept, so the separator goes between kept labels even
        // when the first reasons were skipped.
        premier = false;
    }
    return r;
}
