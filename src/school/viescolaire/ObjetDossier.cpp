/*
 * Keeps the objects of pupil files, grouped by category and optionally by sub-category. The base
 * class builds the indexes and declares the link to the sub-categories; the derived class adds the
 * rules on reserved objects, the searches and the field getters. Searches fill a key record with
 * the fields an index compares, then ask that index. The getters accept a missing number, whereas
 * the checks for change and deletion raise an exception on it.
 */
#include "school/viescolaire/ObjetDossier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiObjetDossier_Base::TXiObjetDossier_Base(TXiSousCategorieObjetDossier &ASousCategories)
    : TXiClientServeur(u"TXiObjetDossier"_s), FSousCategories(ASousCategories) {
    // The category is part of the unique key, so two categories may each have an object with the
    // same label, but one category may not have it twice.
    FIndexCategorieLibelle = CreerIndex(true, {u"GenreCategorieDossier"_s, u"Libelle"_s});
    // The sub-category comes first so that it can be searched alone, as ObjetsDeSousCategorie
    // does.
    FIndexSousCategorieCategorie =
        CreerIndex(false, {u"NumeroSousCategorieObjetDossier"_s, u"GenreCategorieDossier"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexCategorieLibelleSansCasse =
        CreerIndex(false, {u"GenreCategorieDossier"_s, u"Libelle^"_s});
    FIndexCategorieHistorique = CreerIndex(false, {u"GenreCategorieDossier"_s, u"Historique"_s});
    Referencements().ProposerIndex(*FIndexSousCategorieCategorie);
}

void TXiObjetDossier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The constructor has already bound FSousCategories, which must outlive this table since just
    // a reference is kept.
    DeclarerReferencement({u"NumeroSousCategorieObjetDossier"_s}, &FSousCategories, true);
}

TXiObjetDossier::TXiObjetDossier(TXiSousCategorieObjetDossier &ASousCategories)
    : TXiObjetDossier_Base(ASousCategories), FObjetEnvoiCourrier(*this) {}

bool TXiObjetDossier::EstReserve(uint32_t ANumero) const {
    // GetExistant raises on a missing row, so both callers below fail there, before their base
    // class is asked.
    switch (GetExistant(ANumero).OrigineCreation) {
    case OCOD_Pre_Stage_EnvoieCourrier:
    case OCOD_Pre_Absenteisme_SignalementALaFamille:
    case OCOD_Pre_Absenteisme_SignalementAcademique: return true;
    default: return false;
    }
}

bool TXiObjetDossier::EstModifiable(uint32_t ANumero) const {
    return !EstReserve(ANumero) && TXiObjetDossier_Base::EstModifiable(ANumero);
}

bool TXiObjetDossier::EstSupprimable(uint32_t ANumero) const {
    return !EstReserve(ANumero) && TXiObjetDossier_Base::EstSupprimable(ANumero);
}

void TXiObjetDossier::ValeursParDefautDe(TypeObjetDossier &ARecord) const {
    // Must precede the assignments, which it would otherwise erase.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCOD_Utilisateur;
    ARecord.GenreCategorieDossier = CD_Comportement;
    ARecord.Couleur = CouleurParDefaut;
}

uint32_t TXiObjetDossier::NumeroDeCategorieEtLibelle(TypeGenreCategorieDossier ACategorie,
                                                     const QString &ALibelle) const {
    // Only the two fields that FIndexCategorieLibelle compares need a value; the rest of the key
    // stays zeroed.
    TypeObjetDossier cle{};
    cle.GenreCategorieDossier = ACategorie;
    cle.Libelle = ALibelle;
    return FIndexCategorieLibelle->NumeroDeCle(&cle);
}

uint32_t TXiObjetDossier::NumeroDeOrigineCreation(TypeOrigineCreationObjetDossier AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiObjetDossier::ObjetsDeSousCategorie(uint32_t ASousCategorie) const {
    // The final 1 limits the comparison to the first field of the index, so the objects of the
    // sub-category are found whatever their category.
    return NumerosDeChamp(*FIndexSousCategorieCategorie,
                          &TypeObjetDossier::NumeroSousCategorieObjetDossier, ASousCategorie, 1);
}

TCardinalDynArray TXiObjetDossier::ObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) const {
    // Comparing just the category leaves the label, the second field of this index, to order the
    // result.
    return NumerosDeChamp(*FIndexCategorieLibelle, &TypeObjetDossier::GenreCategorieDossier,
                          ACategorie, 1);
}

TCardinalDynArray
TXiObjetDossier::ObjetsActuelsDeCategorie(TypeGenreCategorieDossier ACategorie) const {
    TypeObjetDossier cle{};
    cle.GenreCategorieDossier = ACategorie;
    // Both fields of the index are compared here, so this value is what keeps the historical
    // objects out.
    cle.Historique = false;
    return FIndexCategorieHistorique->NumerosDeCle(&cle);
}

bool TXiObjetDossier::GetDossierObligatoire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObjetDossier::DossierObligatoire);
}

bool TXiObjetDossier::GetPublicationWeb(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObjetDossier::PublicationWeb);
}

bool TXiObjetDossier::GetHistorique(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObjetDossier::Historique);
}

TColor TXiObjetDossier::GetCouleur(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObjetDossier::Couleur, CouleurParDefaut);
}

TypeGenreCategorieDossier TXiObjetDossier::GetGenreCategorieDossier(uint32_t ANumero) const {
    // The fallback is not the category given to new records, CD_Comportement, so a caller can tell
    // a missing object from a default one.
    return ChampOu(Get(ANumero), &TypeObjetDossier::GenreCategorieDossier, CD_Aucun);
}
