/*
 * Builds the table of yearly appreciations and answers lookups on it. The base constructor creates
 * the indexes, and DeclarerReferencements ties the number fields to the tables of pupils, subject
 * families, levels and services. The derived class then fills a key, whole or partial, and lets an
 * index give the numbers of the matching rows; such a number is what the text lookup takes.
 */
#include "school/notation/AppreciationAnnuelle.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeAppreciationA = TypeAppreciationAnnuelle;

TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base(TXiEleve &AEleves,
                                                           TXiMetaMatiere &AMetaMatieres,
                                                           TXiNiveau &ANiveaux,
                                                           TXiService &AServices)
    : TXiClientServeur(u"TXiAppreciationAnnuelle"_s), FEleves(AEleves),
      FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
    const QString eleve = u"NumeroEleve"_s, niveau = u"NumeroNiveau"_s,
                  meta = u"NumeroMetaMatiere"_s, service = u"NumeroService"_s;
    // Unique index: two rows may not share pupil, level, subject family and service.
    FIndexCle = CreerIndex(true, {eleve, niveau, meta, service});
    FIndexEleveNiveauMeta = CreerIndex(false, {eleve, niveau, meta});
    FIndexService = CreerIndex(false, {service});
    // Serves two lookups through its leading fields, pupil alone and pupil with service, so the
    // order of the fields must stay.
    FIndexEleveServiceMeta = CreerIndex(false, {eleve, service, meta});
    FIndexMetaMatiere = CreerIndex(false, {meta});
    FIndexNiveau = CreerIndex(false, {niveau});
}

void TXiAppreciationAnnuelle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // False goes with the fields a row must fill, true with those that may stay 0.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
}

uint32_t TXiAppreciationAnnuelle::NumeroAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau,
                                                             uint32_t AMetaMatiere,
                                                             uint32_t AService) const {
    // Positional, in the order of the record's fields: the subject family comes before the level
    // here, the reverse of the parameters. Swapping them would still compile and look up the wrong
    // row.
    const TypeAppreciationA cle{0, AEleve, AMetaMatiere, ANiveau, AService, false, {}};
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiAppreciationAnnuelle::AppreciationsAnnuellesDEleve(uint32_t AEleve) const {
    // The 1 limits the match to the pupil, first field of the index; the remaining fields give the
    // order of the result.
    return NumerosDeChamp(*FIndexEleveServiceMeta, &TypeAppreciationA::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiAppreciationAnnuelle::AppreciationsAnnuellesDEleveEtService(uint32_t AEleve,
                                                               uint32_t AService) const {
    const TypeAppreciationA cle{0, AEleve, 0, 0, AService, false, {}};
    // The 2 compares pupil and service and leaves out the subject family, whose 0 in the key is
    // just a filler.
    return FIndexEleveServiceMeta->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiAppreciationAnnuelle::AppreciationsAnnuellesDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiere, &TypeAppreciationA::NumeroMetaMatiere, AMetaMatiere);
}

TCardinalDynArray TXiAppreciationAnnuelle::AppreciationsAnnuellesDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeAppreciationA::NumeroNiveau, ANiveau);
}

TCardinalDynArray
TXiAppreciationAnnuelle::AppreciationsAnnuellesDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexService, &TypeAppreciationA::NumeroService, AService);
}

QString TXiAppreciationAnnuelle::LibelleAppreciationAnnuelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAppreciationA::Libelle);
}
