#include "stored/suivi/NetInfosLivretScolaireEleve.h"

#include "data/net/NetBase.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetInfosLivretScolaireEleve, RS_IndividuAuteur, "IndividuAuteur")

namespace {

// The three comments in their stored order.
std::array<TInfosAvisCommentaire *, 3> Commentaires(TypeInfosLivretScolaireEleve &AArticle) {
    return {&AArticle.InfosAvisCommentaireCE, &AArticle.InfosAvisCommentaireEngagement,
            &AArticle.InfosAvisCommentaireInvestissement};
}

// A staff member or a teacher through the table of the genre; the administration names
// nobody; another genre names nobody and is refused.
template <class FTraduire>
uint32_t AuteurCommentaire(const TNetViVur &ATable, TPtr<IErreur> &AErreurs,
                           TypeGenreIndividuAuteur AGenre, uint32_t AValeur, bool AEcriture,
                           FTraduire ATraduire) {
    if (AGenre == GIA_Administratif) return 0;
    if (AGenre != GIA_Personnel && AGenre != GIA_Professeur) {
        const QString texte = TNetViVur::MessageGenreSansTable(
            ChargerChaineRessourceTraduite(NetInfosLivretScolaireEleve_RS_IndividuAuteur));
        if (AEcriture)
            AjouterErreurSerialisation(&ATable, AErreurs, texte);
        else
            AjouterErreurDeserialisation(&ATable, AErreurs, texte);
        return 0;
    }
    return ATraduire(ATable.TableDeGenre<TypeGenreIndividuAuteur>(AGenre), AValeur);
}

} // namespace

void TNetInfosLivretScolaireEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInfosLivretScolaireEleve &ANet,
                                                      TypeInfosLivretScolaireEleve &AArticle,
                                                      uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    AArticle.NumeroNiveau =
        TraduireIdentEnNumero(b ? b->XiNiveau : nullptr, ANet.IdentNiveau, true, this, AErreurs);
    AArticle.NumeroAvisChefDetablissement =
        TraduireIdentEnNumero(b ? b->XiAvisChefDEtablissement : nullptr,
                              ANet.IdentAvisChefDetablissement, false, this, AErreurs);
    const auto commentaires = Commentaires(AArticle);
    for (size_t i = 0; i < commentaires.size(); ++i) {
        const TInfosAvisCommentaire &stocke = ANet.TableauAvisCommentaire[i];
        TInfosAvisCommentaire &c = *commentaires[i];
        c.GenreIndividu = stocke.GenreIndividu;
        c.Commentaire = stocke.Commentaire;
        c.DateCommentaire = stocke.DateCommentaire;
        c.NumeroIndividu = AuteurCommentaire(
            *this, AErreurs, stocke.GenreIndividu, stocke.NumeroIndividu, false,
            [&](const TXiClientServeur_ *ATableGenre, uint32_t AIdent) {
                return TraduireIdentEnNumero(ATableGenre, AIdent, true, this, AErreurs);
            });
    }
}

void TNetInfosLivretScolaireEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                    const TypeInfosLivretScolaireEleve &AArticle,
                                                    TypeNetInfosLivretScolaireEleve &ANet, uint8_t,
                                                    uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentNiveau = TraduireNumeroEnIdent(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau, true,
                                             this, AErreurs);
    ANet.IdentAvisChefDetablissement =
        TraduireNumeroEnIdent(b ? b->XiAvisChefDEtablissement : nullptr,
                              AArticle.NumeroAvisChefDetablissement, false, this, AErreurs);
    TypeInfosLivretScolaireEleve article = AArticle;
    const auto commentaires = Commentaires(article);
    for (size_t i = 0; i < commentaires.size(); ++i) {
        const TInfosAvisCommentaire &c = *commentaires[i];
        TInfosAvisCommentaire &stocke = ANet.TableauAvisCommentaire[i];
        stocke.GenreIndividu = c.GenreIndividu;
        stocke.Commentaire = c.Commentaire;
        stocke.DateCommentaire = c.DateCommentaire;
        stocke.NumeroIndividu = AuteurCommentaire(
            *this, AErreurs, c.GenreIndividu, c.NumeroIndividu, true,
            [&](const TXiClientServeur_ *ATableGenre, uint32_t ANumero) {
                return TraduireNumeroEnIdent(ATableGenre, ANumero, true, this, AErreurs);
            });
    }
}

TNetXi *TInstanciateurInfosLivretScolaireEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInfosLivretScolaireEleve>(),
                               TXiInfosLivretScolaireEleve::ClassType(),
                               QStringLiteral("INFOSLIVRETSCOLAIREELEVE"), TypeVersion{23, 0, 0, 0},
                               ATaille, AOption, false);
}
