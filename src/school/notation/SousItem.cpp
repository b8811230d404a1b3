/*
 * Keeps the sub-items of competences and finds them by label, code, identifier or place within
 * their competence. The base class builds the indexes and declares the link to the competence
 * table; the derived class queries those indexes with partly filled key rows. Pillar, level and
 * referential are not stored on a sub-item but asked of its competence, and lists by level first
 * get the competences, then gather the sub-items of each.
 */
#include "school/notation/SousItem.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence &ACompetences)
    : TXiClientServeur(u"TXiSousItem"_s), FCompetences(ACompetences) {
    // Labels differing by case only are two labels; the "^" key still finds either.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    const QString competence = u"NumeroCompetence"_s;
    FIndexCompetence = CreerIndex(false, {competence});
    // The label compares with case, so "Lire" and "lire" can both exist in one competence, but a
    // second "Lire" there would break the key.
    FIndexLibelleCompetence = CreerIndex(true, {u"Libelle"_s, competence});
    // The mode is chosen row by row: many rows may have an empty code while the other codes stay
    // unique. The lambda holds this, so the index must not be used once the table is gone.
    FIndexCode = CreerIndexAvecMode(
        AdapterModeIndex<TypeSousItem>([this](const TypeSousItem &A) { return ModeIndexCode(A); }),
        {u"Code"_s});
    // Serves the exact lookup by place, the ordered list of a competence and, through that list,
    // its highest order.
    FIndexCompetenceOrdre = CreerIndex(true, {competence, u"Ordre"_s});
    FIndexIdSousItem = CreerIndex(true, {u"IdSousItem"_s});
    FIndexOrdre = CreerIndex(false, {u"Ordre"_s});
    // Not unique, because labels that differ only by case are equal under this key.
    FIndexCompetenceLibelleSansCasse = CreerIndex(false, {competence, u"Libelle^"_s});
    FIndexOrigine = CreerIndex(false, {u"OrigineCreation"_s});
}

void TXiSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCompetence"_s}, &FCompetences, true);
}

TypeModeIndexation TXiSousItem_Base::ModeIndexCode(const TypeSousItem &ARecord) const {
    return ARecord.Code.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                  : TypeModeIndexation::modeUnique;
}

void TXiSousItem::ValeursParDefautDe(TypeSousItem &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Code.clear();
    ARecord.OrigineCreation = OCCOM_Utilisateur;
}

uint32_t TXiSousItem::SousItemDeLibelleEtCompetence(const QString &ALibelle,
                                                    uint32_t ANumeroCompetence) const {
    // Only the fields of the index key need a value; the others play no part in the search.
    TypeSousItem cle{};
    cle.Libelle = ALibelle;
    cle.NumeroCompetence = ANumeroCompetence;
    return FIndexLibelleCompetence->NumeroDeCle(&cle);
}

uint32_t TXiSousItem::SousItemDeCode(const QString &ACode) const {
    TypeSousItem cle{};
    cle.Code = ACode;
    // Rows without a code are not in the index, so there is nothing to search. Asking
    // ModeIndexCode keeps this lookup in step with the index if a subclass overrides the rule.
    if (ModeIndexCode(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexCode->NumeroDeCle(&cle);
}

uint32_t TXiSousItem::SousItemDeCompetenceEtOrdre(uint32_t ANumeroCompetence,
                                                  int32_t AOrdre) const {
    TypeSousItem cle{};
    cle.NumeroCompetence = ANumeroCompetence;
    cle.Ordre = AOrdre;
    return FIndexCompetenceOrdre->NumeroDeCle(&cle);
}

uint32_t TXiSousItem::SousItemDIdSousItem(const QString &AIdSousItem) const {
    return NumeroDeChamp(*FIndexIdSousItem, &TypeSousItem::IdSousItem, AIdSousItem);
}

TCardinalDynArray TXiSousItem::SousItemsDeCompetence(uint32_t ANumeroCompetence) const {
    // Matching the competence alone leaves the rows sorted by the next key field, Ordre;
    // OrdreMaxDeCompetence depends on this.
    return NumerosDeChamp(*FIndexCompetenceOrdre, &TypeSousItem::NumeroCompetence,
                          ANumeroCompetence, 1);
}

TCardinalDynArray TXiSousItem::SousItemsDeCompetenceParLibelle(uint32_t ANumeroCompetence) const {
    return NumerosDeChamp(*FIndexCompetenceLibelleSansCasse, &TypeSousItem::NumeroCompetence,
                          ANumeroCompetence, 1);
}

int32_t TXiSousItem::OrdreMaxDeCompetence(uint32_t ANumeroCompetence) const {
    const TCardinalDynArray n = SousItemsDeCompetence(ANumeroCompetence);
    // The last row has the highest order: orders 1, 2 and 5 give 5.
    return n.isEmpty() ? 0 : GetOrdre(n.last());
}

int32_t TXiSousItem::GetOrdre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSousItem::Ordre);
}

uint32_t TXiSousItem::GetNumeroCompetence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSousItem::NumeroCompetence);
}

uint32_t TXiSousItem::ElementPilierDeSousItem(uint32_t ANumero) const {
    return FCompetences.GetNumeroElementPilier(GetNumeroCompetence(ANumero));
}

TypeReferentiel TXiSousItem::ReferentielDeSousItem(uint32_t ANumero) const {
    return FCompetences.ReferentielDeCompetence(GetNumeroCompetence(ANumero));
}

TypeReferentielEtendu TXiSousItem::ReferentielEtenduDeSousItem(uint32_t ANumero) const {
    return FCompetences.ReferentielEtenduDeCompetence(GetNumeroCompetence(ANumero));
}

uint32_t TXiSousItem::PalierDeSousItem(uint32_t ANumero) const {
    return FCompetences.PalierDeCompetence(GetNumeroCompetence(ANumero));
}

TCardinalDynArray
TXiSousItem::SousItemsDesCompetences(const TCardinalDynArray &ACompetences) const {
    TCardinalDynArray r;
    // The lists are joined without merging: label order starts again at each competence, and a
    // competence given twice gives its sub-items twice.
    for (const uint32_t competence : ACompetences)
        r.append(SousItemsDeCompetenceParLibelle(competence));
    return r;
}

TCardinalDynArray TXiSousItem::SousItemsDePilierEtPalier(uint32_t ANumeroPilier,
                                                         uint32_t ANumeroPalier) const {
    return SousItemsDesCompetences(
        FCompetences.CompetencesDePilierEtPalier(ANumeroPilier, ANumeroPalier));
}

TCardinalDynArray TXiSousItem::SousItemsDeReferentielEtPalier(const TypeReferentiel &AReferentiel,
                                                              uint32_t ANumeroPalier) const {
    return SousItemsDesCompetences(
        FCompetences.CompetencesDeReferentielEtPalier(AReferentiel, ANumeroPalier));
}

bool TXiSousItem::EstSousItemBO2011(uint32_t ANumero) const {
    const TypeSousItem *s = Get(ANumero);
    return s && s->IdSousItem.startsWith(u"BO2011"_s);
}
