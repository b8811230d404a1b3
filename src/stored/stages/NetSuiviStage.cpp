/*
 * Converts the follow-up entries of an internship between memory and file. Plain values are
 * copied, ordinary links go through the References rows, and the person concerned goes through
 * Genres, because the table to search depends on the kind of person. The letter template is
 * handled by hand, as it has a special value meaning all. The two conversions mirror each other
 * and share both lists.
 */
#include "stored/stages/NetSuiviStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/MaitreDeStage.h"
#include "school/stages/Stage.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetSuiviStage, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypeSuiviStage, TypeNetSuiviStage> TNetSuiviStage::References[5] = {
    {&TypeSuiviStage::NumeroStage, &TypeNetSuiviStage::IdentStage, &TableVuz<&TBaseViVur::XiStage>,
     true},
    {&TypeSuiviStage::NumeroObjetDossier, &TypeNetSuiviStage::IdentObjetDossier,
     &TableVuz<&TBaseViVur::XiObjetDossier>, true},
    {&TypeSuiviStage::NumeroLieuDossier, &TypeNetSuiviStage::IdentLieuDossier,
     &TableVuz<&TBaseViVur::XiLieuDossier>, false},
    {&TypeSuiviStage::NumeroSMSTypeEntreprise, &TypeNetSuiviStage::IdentSMSTypeEntreprise,
     &TableVuz<&TBaseViVur::XiSMSType>, false},
    {&TypeSuiviStage::NumeroMaitreDeStage, &TypeNetSuiviStage::IdentMaitreDeStage,
     &TableVuz<&TBaseViVur::XiMaitreDeStage>, false}};
// One number can refer to a member of staff, a teacher or an internship supervisor. GenreIndividu
// tells which, and so which table translates the number; only these three kinds are listed as
// accepted. The resource gives the name of the field for messages.
const TReferenceGenreVuz<TypeSuiviStage, TypeNetSuiviStage> TNetSuiviStage::Genres[1] = {
    {&TypeSuiviStage::NumeroIndividu, &TypeNetSuiviStage::IdentIndividu,
     &GenreDeVuz<TypeSuiviStage, &TypeSuiviStage::GenreIndividu>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     GenresVuz(GIA_Personnel, GIA_Professeur, GIA_MaitreDeStage), &NetSuiviStage_RS_GenreIndividu,
     true, false, true}};

void TNetSuiviStage::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSuiviStage &ANet,
                                        TypeSuiviStage &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Date = ANet.Date;
    AArticle.Commentaire = ANet.Commentaire;
    // Must be set before the call on Genres below, which takes the kind from the article to find
    // the right table.
    AArticle.GenreIndividu = ANet.GenreIndividu;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, References);
    // The value for all letters is not the identifier of a row, so it is kept as it is; sending it
    // through the translation would look for a letter that does not exist. Any other value is an
    // optional link.
    AArticle.NumeroLettreType =
        ANet.IdentLettreType == KLettreTypeSuiviStageTous
            ? KLettreTypeSuiviStageTous
            : TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiLettreType : nullptr,
                                    ANet.IdentLettreType, false, this, AErreurs);
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle, Genres);
}

void TNetSuiviStage::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSuiviStage &AArticle,
                                      TypeNetSuiviStage &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Date = AArticle.Date;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.PublicationWeb = AArticle.PublicationWeb;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, References);
    // Keeps the same special value unchanged on the way out, so that an entry for all letters is
    // read back as one.
    ANet.IdentLettreType =
        AArticle.NumeroLettreType == KLettreTypeSuiviStageTous
            ? KLettreTypeSuiviStageTous
            : TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiLettreType : nullptr,
                                    AArticle.NumeroLettreType, false, this, AErreurs);
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, Genres);
}

TNetXi *TInstanciateurSuiviStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // One layout serves all versions; only the lowest version holding the table changes with the
    // product, 20 or 10 for those listed.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSuiviStage>(), TXiSuiviStage::ClassType(), QStringLiteral("SUIVISTAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
