#include "school/familles/RelationEleveSousItem.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationEleveSousItem;

TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base(
    TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux, TXiPersonnel &APersonnels,
    TXiPersonnelHistorique &APersonnelsHistoriques, TXiProfesseur &AProfesseurs,
    TXiProfesseurHistorique &AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence &ARelationsPilier, TXiSousItem &ASousItems)
    : TXiClientServeur(u"TXiRelationEleveSousItem"_s), FEleves(AEleves), FNiveaux(ANiveaux),
      FPersonnels(APersonnels), FPersonnelsHistoriques(APersonnelsHistoriques),
      FProfesseurs(AProfesseurs), FProfesseursHistoriques(AProfesseursHistoriques),
      FRelationsPilier(ARelationsPilier), FSousItems(ASousItems) {
    const QString eleve = u"NumeroEleve"_s, sousItem = u"NumeroSousItem"_s,
                  relation = u"NumeroRelationElevePilier"_s;
    FIndexEleve = CreerIndex(true, {eleve, sousItem, relation});
    FIndexRelationPilier = CreerIndex(false, {relation, sousItem, eleve});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexSousItem = CreerIndex(false, {sousItem});
}

void TXiRelationEleveSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroRelationElevePilier"_s}, &FRelationsPilier, false);
    DeclarerReferencement({u"NumeroSousItem"_s}, &FSousItems, false);
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

void TXiRelationEleveSousItem::ValeursParDefautDe(TypeRelation &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.GenreIndividu = GIA_Administratif;
    ARecord.NumeroIndividu = 0;
}

uint32_t TXiRelationEleveSousItem::RelationEleveSousItem(uint32_t AEleve, uint32_t ASousItem,
                                                         uint32_t ARelationPilier) const {
    TypeRelation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroSousItem = ASousItem;
    cle.NumeroRelationElevePilier = ARelationPilier;
    return FIndexEleve->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveSousItem::RelationsEleveSousItemDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeRelation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationEleveSousItem::RelationsEleveSousItemDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeRelation::NumeroNiveauDAcquisition, ANiveau);
}

TCardinalDynArray
TXiRelationEleveSousItem::RelationsEleveSousItemDAuteur(uint32_t ANumeroIndividu,
                                                        TypeGenreIndividuAuteur AGenre) const {
    TypeRelation cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiRelationEleveSousItem::RelationsEleveSousItemDeRelationPilier(uint32_t ARelationPilier) const {
    return NumerosDeChamp(*FIndexRelationPilier, &TypeRelation::NumeroRelationElevePilier,
                          ARelationPilier, 1);
}

TCardinalDynArray
TXiRelationEleveSousItem::RelationsEleveSousItemDeSousItem(uint32_t ASousItem) const {
    return NumerosDeChamp(*FIndexSousItem, &TypeRelation::NumeroSousItem, ASousItem);
}

TCardinalDynArray
TXiRelationEleveSousItem::RelationsEleveSousItemDEleveEtNiveau(uint32_t AEleve,
                                                               uint32_t ANiveau) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsEleveSousItemDEleve(AEleve))
        if (Get(n)->NumeroNiveauDAcquisition == ANiveau) r.append(n);
    return r;
}

TypeEnsembleCardinal TXiRelationEleveSousItem::RelationsEleveSousItemDAuteurEntreDates(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre, TDateTime ADebut,
    TDateTime AFin) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsEleveSousItemDAuteur(ANumeroIndividu, AGenre)) {
        const TDateTime date = Get(n)->Date;
        if (ADebut <= date && date <= AFin) r.Add(n);
    }
    return r;
}

uint32_t TXiRelationEleveSousItem::RelationPilierDeRelationEleveSousItem(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroRelationElevePilier);
}

uint32_t TXiRelationEleveSousItem::NiveauDeRelationEleveSousItem(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroNiveauDAcquisition);
}

TDateTime TXiRelationEleveSousItem::DateDeRelationEleveSousItem(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::Date);
}

uint32_t TXiRelationEleveSousItem::SousItemDeRelationEleveSousItem(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroSousItem);
}
