/*
 * Holds message templates and finds them through indexes on recipient kind, category, label,
 * products and origin. Numbers added to the reserved set make both permission checks refuse the
 * row, whatever the base class answers. Single fields are read through Get, lists through the
 * index on kind, category and label.
 */
#include "school/viescolaire/SMSTypeCP.h"

#include "school/tables/TableEcole.h"
#include "school/viescolaire/ModeleMessage.h"

using namespace Qt::StringLiterals;

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base() : TXiClientServeur(u"TXiSMSTypeCP"_s) {
    FIndexGenreLibelle = CreerIndex(false, {u"_GenreDestinataire"_s, u"Libelle"_s});
    // The only unique index here: two templates may share a kind and a label as long as their
    // products differ.
    FIndexGenreLibelleProduits =
        CreerIndex(true, {u"_GenreDestinataire"_s, u"Libelle"_s, u"ProduitsUtilisateurs"_s});
    FIndexCategorieLibelle = CreerIndex(false, {u"_Categorie"_s, u"Libelle"_s});
    FIndexCategorieLibelleProduits =
        CreerIndex(false, {u"_Categorie"_s, u"Libelle"_s, u"ProduitsUtilisateurs"_s});
    // The label comes last so that the rows of one kind and category follow each other in name
    // order.
    FIndexGenreCategorieLibelle =
        CreerIndex(false, {u"_GenreDestinataire"_s, u"_Categorie"_s, u"Libelle"_s});
    FIndexOrigine = CreerIndex(false, {u"_OrigineCreation"_s});
}

bool TXiSMSTypeCP::EstModifiable(uint32_t ANumero) const {
    // The reserved set can only take a permission away: a row refused by the base class stays
    // refused.
    return TXiSMSTypeCP_Base::EstModifiable(ANumero) && !FReserves.Contains(ANumero);
}

bool TXiSMSTypeCP::EstSupprimable(uint32_t ANumero) const {
    return TXiSMSTypeCP_Base::EstSupprimable(ANumero) && !FReserves.Contains(ANumero);
}

uint32_t TXiSMSTypeCP::NumeroDeGenreLibelleProduits(int32_t AGenre, const QString &ALibelle,
                                                    const TypeProduitsMessage &AProduits) const {
    // Only the three fields of the index matter in this key; the others stay zero. The index being
    // unique, at most one row can match.
    TypeSMSTypeCP cle{};
    cle.GenreDestinataire_ = AGenre;
    cle.Libelle = ALibelle;
    cle.ProduitsUtilisateurs = AProduits;
    return FIndexGenreLibelleProduits->NumeroDeCle(&cle);
}

void TXiSMSTypeCP::AjouterSMSTypeReserve(uint32_t ANumero) {
    if (ANumero) FReserves.Add(ANumero);
}

TCardinalDynArray
TXiSMSTypeCP::SMSTypesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                         const TypeProduitsMessage &AMasque) const {
    return ModelesDeGenreEtCategorie(*FIndexGenreCategorieLibelle, AGenre, ACategorie, AMasque);
}

bool TXiSMSTypeCP::NonProposeParDefaut(uint32_t ANumero) const {
    const TypeSMSTypeCP *r = Get(ANumero);
    // False has two meanings, offered by default or no such row, so it does not prove that the
    // template exists.
    return r && !r->ProposeParDefaut;
}

QString TXiSMSTypeCP::LibelleSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSTypeCP::Libelle);
}

QString TXiSMSTypeCP::TexteSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSTypeCP::Texte);
}

int32_t TXiSMSTypeCP::GenreDestinataireSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSTypeCP::GenreDestinataire_);
}

int32_t TXiSMSTypeCP::CategorieSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSTypeCP::Categorie_);
}
