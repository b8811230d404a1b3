/*
 * Links medical files to medical informations and answers which informations a file holds, with
 * filters on kind, food and confidentiality. Each link stores two numbers, and the information's
 * own properties are read from the informations table. The queries rest on the order of the index
 * fields: the leading field selects the rows and the next one sorts them.
 */
#include "school/eleves/RelationDossierInfoMedical.h"

#include "data/tables/references/Referencement.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/InfoMedicale.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationDossierInfoMedical;

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiDossierMedical &ADossiers,
                                                             TXiInfoMedicale &AInfos)
    : TXiClientServeur(u"TXiRelationDossierInfoMedical"_s), FDossiers(ADossiers), FInfos(AInfos) {
    // The pair is unique, so an information appears once in a file. The reversed index serves
    // searches that start from the information.
    FIndexDossierInfo = CreerIndex(true, {u"NumeroDossierMedical"_s, u"NumeroInfoMedicale"_s});
    FIndexInfoDossier = CreerIndex(false, {u"NumeroInfoMedicale"_s, u"NumeroDossierMedical"_s});
    FIndexConfidentiel =
        CreerIndex(true, {u"Confidentiel"_s, u"NumeroDossierMedical"_s, u"NumeroInfoMedicale"_s});
    // These two begin with a referencing field; the index that begins with Confidentiel is not
    // proposed.
    Referencements().ProposerIndex(*FIndexDossierInfo);
    Referencements().ProposerIndex(*FIndexInfoDossier);
}

void TXiRelationDossierInfoMedical::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDossierMedical"_s}, &FDossiers, false);
    DeclarerReferencement({u"NumeroInfoMedicale"_s}, &FInfos, false);
}

uint32_t TXiRelationDossierInfoMedical::NumeroRelation(uint32_t ADossier, uint32_t AInfo) const {
    // Both fields of the index are set, so the fields left at zero play no part in the search.
    TypeLien cle{};
    cle.NumeroDossierMedical = ADossier;
    cle.NumeroInfoMedicale = AInfo;
    return FIndexDossierInfo->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationDossierInfoMedical::RelationsDeDossier(uint32_t ADossier) const {
    // Only the first of the two index fields is compared, so the rows come out by information
    // number.
    return NumerosDeChamp(*FIndexDossierInfo, &TypeLien::NumeroDossierMedical, ADossier, 1);
}

TCardinalDynArray TXiRelationDossierInfoMedical::RelationsDInfo(uint32_t AInfo) const {
    return NumerosDeChamp(*FIndexInfoDossier, &TypeLien::NumeroInfoMedicale, AInfo, 1);
}

bool TXiRelationDossierInfoMedical::EstConfidentielle(uint32_t ARelation) const {
    const TypeLien *r = Get(ARelation);
    if (!r) return false;
    // The link's flag is enough by itself. Otherwise only a handicap consults the information, so
    // a confidential information of another kind does not make its link confidential.
    if (r->Confidentiel) return true;
    return FInfos.EstDeType(r->NumeroInfoMedicale, IFM_Handicap) &&
           FInfos.EstConfidentiel(r->NumeroInfoMedicale);
}

TCardinalDynArray TXiRelationDossierInfoMedical::InfosDeDossier(uint32_t ADossier,
                                                                TypeGenreInfoMedicale AType,
                                                                bool AUniquementAlimentaire,
                                                                bool ATrier,
                                                                bool AAvecConfidentiel) const {
    TCardinalDynArray infos;
    for (const uint32_t lien : RelationsDeDossier(ADossier)) {
        // The number has just come from the index, so the row is taken to exist.
        const uint32_t info = Get(lien)->NumeroInfoMedicale;
        if (!FInfos.EstDeType(info, AType)) continue;
        // Tested on the link rather than on the information, since the same information may be
        // confidential in one file and not in another.
        if (!AAvecConfidentiel && EstConfidentielle(lien)) continue;
        if (AUniquementAlimentaire && !FInfos.EstAlimentaire(info)) continue;
        infos.append(info);
    }
    // The list is both source and destination of the sort. Without it the order stays that of
    // RelationsDeDossier.
    if (ATrier && infos.size() > 1) FInfos.IndexTypeLibelle().TrierNumeros(infos, infos, false);
    return infos;
}
