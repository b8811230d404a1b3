#include "stored/communication/NetDepotDocumentCasier.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/DocumentCasier.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetDepotDocumentCasier, RS_Destinataire, "destinataire")

namespace {

// Every field but the genre, which the layout gives; the recipient through the table of
// the genre just set.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeDestinataireDocsCasiers AGenre, TypeDepotDocumentCasier &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroDocumentCasier = TraduireIdentEnNumero(
        b ? b->XiDocumentCasier : nullptr, ANet.IdentDocumentCasier, true, &ATable, AErreurs);
    AArticle.GenreDestinataire = AGenre;
    AArticle.StatutDocument = ANet.StatutDocument;
    AArticle.NumeroDestinataire = ATable.TraduireIdentGenreEnNumero<TypeDestinataireDocsCasiers>(
        AGenre, ANet.IdentDestinataire, true,
        ChargerChaineRessourceTraduite(NetDepotDocumentCasier_RS_Destinataire), AErreurs);
}

} // namespace

TypeDestinataireDocsCasiers DestinataireDepuisAvant27(TypeDestinataireDocsCasiersAvant27 AGenre) {
    switch (AGenre) {
    case DDCAv27_Classe: return DDC_Classe;
    case DDCAv27_Groupe: return DDC_Groupe;
    case DDCAv27_MaitreDeStage: return DDC_MaitreDeStage;
    case DDCAv27_Personnel: return DDC_Personnel;
    case DDCAv27_Professeur: return DDC_Professeur;
    }
    return DDC_Niveau;
}

TypeDestinataireDocsCasiers DestinataireDepuisAvant26(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Personnel: return DDC_Personnel;
    case GIA_Professeur: return DDC_Professeur;
    case GIA_MaitreDeStage: return DDC_MaitreDeStage;
    default: return DDC_Classe;
    }
}

void TNetDepotDocumentCasier::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetDepotDocumentCasier &ANet,
                                                 TypeDepotDocumentCasier &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, ANet.GenreDestinataire, AArticle);
    AArticle.Date = ANet.Date;
}

void TNetDepotDocumentCasier::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                               const TypeDepotDocumentCasier &AArticle,
                                               TypeNetDepotDocumentCasier &ANet, uint8_t,
                                               uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentDocumentCasier = TraduireNumeroEnIdent(
        b ? b->XiDocumentCasier : nullptr, AArticle.NumeroDocumentCasier, true, this, AErreurs);
    ANet.GenreDestinataire = AArticle.GenreDestinataire;
    ANet.IdentDestinataire = TraduireNumeroGenreEnIdent<TypeDestinataireDocsCasiers>(
        AArticle.GenreDestinataire, AArticle.NumeroDestinataire, true,
        ChargerChaineRessourceTraduite(NetDepotDocumentCasier_RS_Destinataire), AErreurs);
    ANet.StatutDocument = AArticle.StatutDocument;
    ANet.Date = AArticle.Date;
}

void TNetDepotDocumentCasierAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetDepotDocumentCasierAvant27 &ANet,
    TypeDepotDocumentCasier &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, DestinataireDepuisAvant27(ANet.GenreDestinataireAv27),
               AArticle);
    AArticle.Date = ANet.Date;
}

void TNetDepotDocumentCasierAvant26::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetDepotDocumentCasierAvant26 &ANet,
    TypeDepotDocumentCasier &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, DestinataireDepuisAvant26(ANet.GenreDestinataire), AArticle);
    // The layout had no date: the document's, or none when the document is gone.
    const TXiDocumentCasier *documents = BaseViVur() ? BaseViVur()->XiDocumentCasier : nullptr;
    const TypeDocumentCasier *document =
        documents && AArticle.NumeroDocumentCasier
            ? static_cast<const TypeDocumentCasier *>(
                  documents->Contenu(AArticle.NumeroDocumentCasier))
            : nullptr;
    AArticle.Date = document ? document->Date : 0;
}

TNetXi *TInstanciateurDepotDocumentCasier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetDepotDocumentCasierAvant26>()},
                                             {{27}, ClasseNetXi<TNetDepotDocumentCasierAvant27>()}},
                                            ClasseNetXi<TNetDepotDocumentCasier>()),
                               TXiDepotDocumentCasier::ClassType(),
                               QStringLiteral("DEPOTDOCUMENTCASIER"), TypeVersion{25, 0, 0, 0},
                               ATaille, AOption, false);
}
