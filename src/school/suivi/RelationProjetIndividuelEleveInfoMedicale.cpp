/*
 * Links individual projects to the medical information they cite, with at most one row per pair.
 * The constructor creates the indexes and proposes them for the references, which
 * DeclarerReferencements then ties to the two tables. Reads go through the (project, information)
 * index: a full pair finds one row, a project alone finds its rows, and the information numbers
 * are read from those.
 */
#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationProjetIndividuelEleveInfoMedicale_Base::
    TXiRelationProjetIndividuelEleveInfoMedicale_Base(TXiInfoMedicale &AInfos,
                                                      TXiProjetIndividuelEleve &AProjets)
    : TXiClientServeur(u"TXiRelationProjetIndividuelEleveInfoMedicale"_s), FInfos(AInfos),
      FProjets(AProjets) {
    // The project leads the key so that this one index serves both the exact pair and the listing
    // by project.
    FIndexProjetInfo =
        CreerIndex(true, {u"NumeroProjetIndividuelEleve"_s, u"NumeroInfoMedicale"_s});
    FIndexInfo = CreerIndex(false, {u"NumeroInfoMedicale"_s});
    Referencements().ProposerIndex(*FIndexProjetInfo);
    Referencements().ProposerIndex(*FIndexInfo);
}

void TXiRelationProjetIndividuelEleveInfoMedicale_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroInfoMedicale"_s}, &FInfos, false);
    DeclarerReferencement({u"NumeroProjetIndividuelEleve"_s}, &FProjets, false);
}

uint32_t
TXiRelationProjetIndividuelEleveInfoMedicale::NumeroRelation(uint32_t AProjetIndividuelEleve,
                                                             uint32_t AInfoMedicale) const {
    // Filled by position, in the struct's field order: reordering those fields would silently swap
    // the key, since all are uint32_t. Ident stays 0 because the index does not use it.
    const TypeRelationProjetIndividuelEleveInfoMedicale cle{0, AProjetIndividuelEleve,
                                                            AInfoMedicale};
    return FIndexProjetInfo->NumeroDeCle(&cle);
}

void TXiRelationProjetIndividuelEleveInfoMedicale::RelationsDeProjetIndividuelEleve(
    TCardinalDynArray &ARelations, uint32_t AProjetIndividuelEleve) const {
    ARelations =
        NumerosDeChamp(*FIndexProjetInfo,
                       &TypeRelationProjetIndividuelEleveInfoMedicale::NumeroProjetIndividuelEleve,
                       AProjetIndividuelEleve, 1);
}

void TXiRelationProjetIndividuelEleveInfoMedicale::InfosMedicalesDeProjetIndividuelEleve(
    TCardinalDynArray &AInfos, uint32_t AProjetIndividuelEleve) const {
    TCardinalDynArray relations;
    RelationsDeProjetIndividuelEleve(relations, AProjetIndividuelEleve);
    // The caller's array may hold earlier results; without this they would stay in front of the
    // new ones.
    AInfos.clear();
    // The key orders a project's links by information: already ascending.
    for (const uint32_t n : relations) AInfos.append(Get(n)->NumeroInfoMedicale);
}
