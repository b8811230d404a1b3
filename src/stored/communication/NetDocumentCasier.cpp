#include "stored/communication/NetDocumentCasier.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"
#include "school/etablissement/FichierExterne.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetDocumentCasier, RS_GenreIndividu, "IndividuAuteur")

namespace {

const TEnsembleGenresVuz KGenresIndividusCasier =
    GenresVuz(GIA_Personnel, GIA_Professeur, GIA_ProfesseurHistorique, GIA_PersonnelHistorique);

// The depositor: the administration is nobody.
template <class TNet>
const TReferenceGenreVuz<TypeDocumentCasier, TNet> KDepositaireCasier[1] = {
    {&TypeDocumentCasier::NumeroDepositaire, &TNet::IdentDepositaire,
     &GenreDeVuz<TypeDocumentCasier, &TypeDocumentCasier::GenreDepositaire>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresIndividusCasier,
     &NetDocumentCasier_RS_GenreIndividu, false, false, true}};

// The modifier: the administration is refused.
const TReferenceGenreVuz<TypeDocumentCasier, TypeNetDocumentCasier> KModifiantCasier[1] = {
    {&TypeDocumentCasier::NumeroModifiant, &TypeNetDocumentCasier::IdentModifiant,
     &GenreDeVuz<TypeDocumentCasier, &TypeDocumentCasier::GenreModifiant>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresIndividusCasier,
     &NetDocumentCasier_RS_GenreIndividu, false}};

const TXiClientServeur_ *MatieresCasier(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiMatiere : nullptr;
}

template <class TNet>
void LireDocumentCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                        TypeDocumentCasier &AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Date = AStocke.Date;
    AArticle.GenreDepositaire = AStocke.GenreDepositaire;
    AArticle.Memo = AStocke.Memo;
    LireLienExterneCasier(ANet, AErreurs, AStocke.LienExterne, AArticle.LienExterne);
    AArticle.NumeroMatiere =
        TraduireIdentEnNumero(MatieresCasier(ANet), AStocke.IdentMatiere, false, &ANet, AErreurs);
}

void CompleterAncienCasier(TypeDocumentCasier &AArticle) {
    AArticle.GenreDocument = AArticle.NumeroMatiere != 0 ? GDC_DocPedagogique : GDC_DocCasier;
    AArticle.Modifiable = false;
    AArticle.GenreModifiant = AArticle.GenreDepositaire;
    AArticle.NumeroModifiant = AArticle.NumeroDepositaire;
}

} // namespace

void TNetDocumentCasier::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetDocumentCasier &ANet,
                                            TypeDocumentCasier &AArticle, uint8_t) {
    LireDocumentCasier(*this, AErreurs, ANet, AArticle);
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle,
                           KDepositaireCasier<TypeNetDocumentCasier>);
    AArticle.GenreDocument = ANet.GenreDocument;
    AArticle.Modifiable = ANet.Modifiable;
    AArticle.GenreModifiant = ANet.GenreModifiant;
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle, KModifiantCasier);
}

void TNetDocumentCasier::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeDocumentCasier &AArticle,
                                          TypeNetDocumentCasier &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Date = AArticle.Date;
    ANet.GenreDepositaire = AArticle.GenreDepositaire;
    ANet.Memo = AArticle.Memo;
    EcrireLienExterneCasier(*this, AErreurs, AArticle.LienExterne, ANet.LienExterne);
    ANet.IdentMatiere =
        TraduireNumeroEnIdent(MatieresCasier(*this), AArticle.NumeroMatiere, false, this, AErreurs);
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet,
                             KDepositaireCasier<TypeNetDocumentCasier>);
    ANet.GenreDocument = AArticle.GenreDocument;
    ANet.Modifiable = AArticle.Modifiable;
    ANet.GenreModifiant = AArticle.GenreModifiant;
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, KModifiantCasier);
}

void TNetDocumentCasierAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetDocumentCasierAvant27 &ANet,
                                                   TypeDocumentCasier &AArticle, uint8_t) {
    LireDocumentCasier(*this, AErreurs, ANet, AArticle);
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle,
                           KDepositaireCasier<TypeNetDocumentCasierAvant27>);
    CompleterAncienCasier(AArticle);
}

void TNetDocumentCasierAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetDocumentCasierAvant26 &ANet,
                                                   TypeDocumentCasier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Date = ANet.Date;
    AArticle.GenreDepositaire = ANet.GenreDepositaire;
    AArticle.Memo = ANet.Memo;
    AArticle.LienExterne.NumeroFichierExterne =
        TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiFichierExterne : nullptr,
                              ANet.IdentFichierExterne, true, this, AErreurs);
    AArticle.LienExterne.NatureDocument = DJ_Fichier;
    AArticle.LienExterne.LibellePublie = ANet.LibelleAffiche;
    AArticle.NumeroMatiere = 0;
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle,
                           KDepositaireCasier<TypeNetDocumentCasierAvant26>);
    CompleterAncienCasier(AArticle);
}

TNetXi *TInstanciateurDocumentCasier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetDocumentCasierAvant26>()},
                      {{27, 0, 0, 0}, ClasseNetXi<TNetDocumentCasierAvant27>()}},
                     ClasseNetXi<TNetDocumentCasier>()),
        TXiDocumentCasier::ClassType(), QStringLiteral("DOCUMENTCASIER"), TypeVersion{25, 0, 0, 0},
        ATaille, AOption, false);
}
