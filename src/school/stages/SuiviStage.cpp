/*
 * Keeps the table of what was done about each internship. The constructor builds the indexes,
 * DeclarerReferencements links each entry to its internship, object, place, templates, tutor and
 * author, and the queries list the entries that use a given row of those tables. The author is the
 * special case: its number has a meaning only together with the genre that says which table it
 * belongs to.
 */
#include "school/stages/SuiviStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSuiviStage_Base::TXiSuiviStage_Base(TXiLettreType &ALettresTypes, TXiLieuDossier &ALieux,
                                       TXiMaitreDeStage &AMaitresDeStage, TXiObjetDossier &AObjets,
                                       TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                                       TXiSMSType &ASMSTypes, TXiStage &AStages)
    : TXiClientServeur(u"TXiSuiviStage"_s), FLettresTypes(ALettresTypes), FLieux(ALieux),
      FMaitresDeStage(AMaitresDeStage), FObjets(AObjets), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FSMSTypes(ASMSTypes), FStages(AStages) {
    FIndexStageDate = CreerIndex(false, {u"NumeroStage"_s, u"Date"_s});
    // The "!" reverses the date, which is what puts the latest entry first within each object in
    // SuivisDeStage.
    FIndexStageObjetDate =
        CreerIndex(false, {u"NumeroStage"_s, u"NumeroObjetDossier"_s, u"!Date"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexLieu = CreerIndex(false, {u"NumeroLieuDossier"_s});
    FIndexMaitreDeStage = CreerIndex(false, {u"NumeroMaitreDeStage"_s});
    FIndexObjet = CreerIndex(false, {u"NumeroObjetDossier"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSTypeEntreprise"_s});
    // FIndexStageObjetDate is not proposed: FIndexStageDate already starts with NumeroStage and
    // serves that reference.
    for (auto *index : {FIndexStageDate, FIndexLettreType, FIndexLieu, FIndexMaitreDeStage,
                        FIndexObjet, FIndexIndividu, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiSuiviStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    // KLettreTypeSuiviStageTous is stored in a field that otherwise holds a row number. It has to
    // be declared as a mark without a target, or it would look like a link to a missing letter
    // template.
    Referencements().DeclarerMarqueSansCible(u"NumeroLettreType"_s, KLettreTypeSuiviStageTous);
    DeclarerReferencement({u"NumeroLieuDossier"_s}, &FLieux, true);
    DeclarerReferencement({u"NumeroMaitreDeStage"_s}, &FMaitresDeStage, true);
    DeclarerReferencement({u"NumeroSMSTypeEntreprise"_s}, &FSMSTypes, true);
    DeclarerReferencement({u"NumeroObjetDossier"_s}, &FObjets, false);
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
    // The genre selects the author's table, so number 12 as GIA_Personnel and number 12 as
    // GIA_Professeur are two different people. The list gives the four genres accepted here.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_MaitreDeStage});
}

void TXiSuiviStage::ValeursParDefautDe(TypeSuiviStage &ARecord) const {
    ViderArticle(&ARecord);
    // Set after the clearing, which would otherwise reset it to false.
    ARecord.PublicationWeb = true;
}

TCardinalDynArray TXiSuiviStage::SuivisDeStage(uint32_t AStage) const {
    // Matches on the internship only, the first of three key fields; object and reversed date give
    // the order.
    return NumerosDeChamp(*FIndexStageObjetDate, &TypeSuiviStage::NumeroStage, AStage, 1);
}

TCardinalDynArray TXiSuiviStage::SuivisDeLettreType(uint32_t ANumero) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeSuiviStage::NumeroLettreType, ANumero);
}

TCardinalDynArray TXiSuiviStage::SuivisDeLieuDossier(uint32_t ANumero) const {
    return NumerosDeChamp(*FIndexLieu, &TypeSuiviStage::NumeroLieuDossier, ANumero);
}

TCardinalDynArray TXiSuiviStage::SuivisDeObjetDossier(uint32_t ANumero) const {
    return NumerosDeChamp(*FIndexObjet, &TypeSuiviStage::NumeroObjetDossier, ANumero);
}

TCardinalDynArray TXiSuiviStage::SuivisDeSMSTypeEntreprise(uint32_t ANumero) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeSuiviStage::NumeroSMSTypeEntreprise, ANumero);
}

TCardinalDynArray TXiSuiviStage::SuivisDeIndividu(uint32_t AIndividu,
                                                  TypeGenreIndividuAuteur AGenre) const {
    TypeSuiviStage cle{};
    // Genre and number are both needed: the number alone could match authors from several tables.
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

uint32_t TXiSuiviStage::GetNumeroStage(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSuiviStage::NumeroStage);
}

uint32_t TXiSuiviStage::GetNumeroObjetDossier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSuiviStage::NumeroObjetDossier);
}

TDateTime TXiSuiviStage::GetDate(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSuiviStage::Date);
}
