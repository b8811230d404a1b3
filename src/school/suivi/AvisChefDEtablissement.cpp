/*
 * Keeps the table of the school head's opinions, with the long and short texts of the predefined
 * ones. The origin stored in each row drives the behaviour: a predefined origin makes the row
 * unique in the origin index and bars changing or deleting it, while the other rows stay out of
 * that index and follow the base class's rules. EstOriginePredefinie is the one test behind both
 * effects.
 */
#include "school/suivi/AvisChefDEtablissement.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_NonRempli, "Avis non rempli")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_TresFavorable, "Très favorable")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_Favorable, "Favorable")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_AssezFavorable, "Assez favorable")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_DoitFaireSesPreuves,
              "Doit faire ses preuves à l'examen")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CasSoumisAuJury, "Cas soumis au jury")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_Defavorable, "Défavorable")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtNonRempli, "Non rempli")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtTresFavorable, "T. fav.")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtFavorable, "Fav.")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtAssezFavorable, "Ass. fav.")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtDoitFaireSesPreuves, "Faire ses preuves")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtCasSoumisAuJury, "Jury")
TAV_RESSOURCE(TableVuz_AvisChefDEtablissement, RS_CourtDefavorable, "Déf.")

TypeOrigineCreationAvisChefDEtablissement
ConvertirOrigineAvisChefDEtablissementAvant27(TypeOrigineCreationAvisChefDEtablissementAvant_27 A) {
    // Only the old "not filled" value is remapped, to a user's opinion. The others keep their
    // ordinal through the cast, so the old and new enumerations must agree on those values.
    if (A == OCACDE_NonRempliAvant27) return OCACDE_Utilisateur;
    return TypeOrigineCreationAvisChefDEtablissement(A);
}

QString LibelleOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement A) {
    // The origin picks its text by position, so the entries must stay in the order of the
    // enumeration.
    static constexpr const TChaineRessource *libelles[] = {
        &TableVuz_AvisChefDEtablissement_RS_NonRempli,
        &TableVuz_AvisChefDEtablissement_RS_TresFavorable,
        &TableVuz_AvisChefDEtablissement_RS_Favorable,
        &TableVuz_AvisChefDEtablissement_RS_AssezFavorable,
        &TableVuz_AvisChefDEtablissement_RS_DoitFaireSesPreuves,
        &TableVuz_AvisChefDEtablissement_RS_CasSoumisAuJury,
        &TableVuz_AvisChefDEtablissement_RS_Defavorable};
    return TexteRessourceDe(libelles, A);
}

QString LibelleCourtOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement A) {
    // Same order as the long texts, so that one origin gives a matching pair, such as "Cas soumis
    // au jury" and "Jury".
    static constexpr const TChaineRessource *libelles[] = {
        &TableVuz_AvisChefDEtablissement_RS_CourtNonRempli,
        &TableVuz_AvisChefDEtablissement_RS_CourtTresFavorable,
        &TableVuz_AvisChefDEtablissement_RS_CourtFavorable,
        &TableVuz_AvisChefDEtablissement_RS_CourtAssezFavorable,
        &TableVuz_AvisChefDEtablissement_RS_CourtDoitFaireSesPreuves,
        &TableVuz_AvisChefDEtablissement_RS_CourtCasSoumisAuJury,
        &TableVuz_AvisChefDEtablissement_RS_CourtDefavorable};
    return TexteRessourceDe(libelles, A);
}

namespace {
bool EstOriginePredefinie(TypeOrigineCreationAvisChefDEtablissement A) {
    // A range test: it relies on the predefined origins being contiguous in the enumeration. A
    // value inserted between these two bounds would count as predefined.
    return A >= OCACDE_TresFavorable && A <= OCACDE_Defavorable;
}
} // namespace

TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base()
    : TXiClientServeur(u"TXiAvisChefDEtablissement"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrdre = CreerIndex(false, {u"Ordre"_s});
    // The indexing mode is decided row by row through ModeIndexOrigine, not once for the whole
    // index. The lambda captures this, so it is tied to the life of the table.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeAvisChefDEtablissement>(
            [this](const TypeAvisChefDEtablissement &A) { return ModeIndexOrigine(A); }),
        {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiAvisChefDEtablissement::ModeIndexOrigine(const TypeAvisChefDEtablissement &ARecord) const {
    // Two rows with the same predefined origin would collide, whereas any number of user rows can
    // share OCACDE_Utilisateur because they are not indexed. NumeroDOrigine therefore cannot find
    // a user row.
    return EstOriginePredefinie(ARecord.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                         : TypeModeIndexation::modeNonIndexe;
}

void TXiAvisChefDEtablissement::ValeursParDefautDe(TypeAvisChefDEtablissement &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCACDE_Utilisateur;
}

bool TXiAvisChefDEtablissement::EstPredefini(uint32_t ANumero) const {
    const TypeAvisChefDEtablissement *r = Get(ANumero);
    // An unknown number counts as not predefined, which leaves the decision to the base class in
    // the two methods below.
    return r && EstOriginePredefinie(r->OrigineCreation);
}

bool TXiAvisChefDEtablissement::EstModifiable(uint32_t ANumero) const {
    return !EstPredefini(ANumero) && TXiAvisChefDEtablissement_Base::EstModifiable(ANumero);
}

bool TXiAvisChefDEtablissement::EstSupprimable(uint32_t ANumero) const {
    return !EstPredefini(ANumero) && TXiAvisChefDEtablissement_Base::EstSupprimable(ANumero);
}

uint32_t TXiAvisChefDEtablissement::NumeroDOrigine(
    TypeOrigineCreationAvisChefDEtablissement AOrigine) const {
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function, and the call with two arguments would not compile.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TypeOrigineCreationAvisChefDEtablissement
TXiAvisChefDEtablissement::GetOrigine(uint32_t ANumero) const {
    // OCACDE_NonRempli is also the answer when no row is found, so callers cannot tell the two
    // cases apart from the result.
    return ChampOu(Get(ANumero), &TypeAvisChefDEtablissement::OrigineCreation, OCACDE_NonRempli);
}
