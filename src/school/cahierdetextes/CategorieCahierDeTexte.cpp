/*
 * Keeps the categories of course contents, where predefined ones and those made by users share one
 * table. The origin of a row decides whether it enters the unique origin index, and whether it may
 * be changed or deleted. Labels have two indexes, one for strict and one for tolerant searches.
 */
#include "school/cahierdetextes/CategorieCahierDeTexte.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base()
    : TXiClientServeur(u"TXiCategorieCahierDeTexte"_s) {
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeCategorieCahierDeTexte>(
            [this](const TypeCategorieCahierDeTexte &A) { return EstIndexeeParOrigine(A); }),
        {u"OrigineCreation"_s});
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

TypeModeIndexation
TXiCategorieCahierDeTexte::EstIndexeeParOrigine(const TypeCategorieCahierDeTexte &ARecord) const {
    // Relies on the predefined origins being contiguous. Users' categories stay out because they
    // share one origin, and a second one would collide in a unique index.
    return ARecord.OrigineCreation >= OCCCDT_Pre_Cours && ARecord.OrigineCreation <= OCCCDT_Pre_AP
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

void TXiCategorieCahierDeTexte::ValeursParDefautDe(TypeCategorieCahierDeTexte &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCCCDT_Utilisateur;
}

bool TXiCategorieCahierDeTexte::EstModifiable(uint32_t ANumero) const {
    const TypeCategorieCahierDeTexte *r = Get(ANumero);
    return r &&
           (r->OrigineCreation == OCCCDT_Utilisateur || r->OrigineCreation == OCCCDT_Pre_Devoir ||
            r->OrigineCreation == OCCCDT_Pre_Evaluation);
}

bool TXiCategorieCahierDeTexte::EstSupprimable(uint32_t ANumero) const {
    const TypeCategorieCahierDeTexte *r = Get(ANumero);
    return r && r->OrigineCreation == OCCCDT_Utilisateur;
}

uint32_t TXiCategorieCahierDeTexte::NumeroCategoriePredefinie(
    TypeOrigineCreationCategorieCahierDeTexte AOrigine) const {
    // Users' categories are not in the origin index, and their origin would not designate a single
    // row.
    if (AOrigine == OCCCDT_Utilisateur) return 0;
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiCategorieCahierDeTexte::NumeroDeLibelle(const QString &ALibelle, bool ATolerant) const {
    // The label is the one column of both indexes, so the other fields of the key can stay zero.
    TypeCategorieCahierDeTexte cle{};
    cle.Libelle = ALibelle;
    return TUtilRechercheArticle<TypeCategorieCahierDeTexte>::TrouverNumeroDIndex(
        cle, *FIndexLibelle, *FIndexLibelleSansCasse, ATolerant);
}

QString TXiCategorieCahierDeTexte::GetLibelle(uint32_t ACategorie) const {
    return ChampOu(Get(ACategorie), &TypeCategorieCahierDeTexte::Libelle);
}
