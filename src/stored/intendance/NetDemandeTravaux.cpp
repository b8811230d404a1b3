/*
 * Converts work requests between their article and two stored layouts, with and without a remark.
 * Plain fields go through one shared copy, while the nature and the requester go through reference
 * tables that translate stored identifiers into record numbers and back. The place is handled by
 * hand, since its genre and number form a single value in the article. Both layouts are read
 * through LireDemande, and only the current one has a writing conversion here.
 */
#include "stored/intendance/NetDemandeTravaux.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetDemandeTravaux, RS_IndividuAuteur, "IndividuAuteur")
TAV_RESSOURCE(NetDemandeTravaux, RS_LieuIntendance, "LieuIntendance")

namespace {

using TDemande = TypeDemandeTravaux;

// Templated on the layout because a member pointer belongs to one struct, and each layout has its
// own IdentNature.
template <class TNet>
const TReferenceVuz<TDemande, TNet> KNatureDemande[] = {
    {&TDemande::NumeroNature, &TNet::IdentNature, TableVuz<&TBaseViVur::XiNatureTravaux>, false}};

// The genre is taken from the article, not from the stored row. The + 1 counts GIA_Utilisateur
// itself among the accepted genres.
template <class TNet>
const TReferenceGenreVuz<TDemande, TNet> KDemandeurDemande[] = {
    {&TDemande::NumeroDemandeur, &TNet::IdentDemandeur,
     &GenreDeVuz<TDemande, &TDemande::GenreDemandeur>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     TEnsembleGenresVuz::Premiers(GIA_Utilisateur + 1), &NetDemandeTravaux_RS_IndividuAuteur, true,
     false, true}};

constexpr TEnsembleGenresVuz KGenresLieu = GenresVuz(GLI_Salle, GLI_LieuDossier);

QString RefusLieu() {
    return TNetViVur::MessageGenreSansTable(
        ChargerChaineRessourceTraduite(NetDemandeTravaux_RS_LieuIntendance));
}

// Serves both directions, as the two types use the same names for these fields. The remark is left
// out because the older layout has no such member, and the place because its shape differs.
template <class A, class B> void CopierChampsDemande(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.DateDemande = ADe.DateDemande;
    AVers.GenreDemandeur = ADe.GenreDemandeur;
    AVers.Detail = ADe.Detail;
    AVers.DateProgrammation = ADe.DateProgrammation;
    AVers.Etat = ADe.Etat;
    AVers.DateRealisation = ADe.DateRealisation;
    AVers.Commentaire = ADe.Commentaire;
}

template <class TNet>
void LireDemande(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                 TDemande &AArticle) {
    // Must come before the references: the requester's table is chosen from
    // AArticle.GenreDemandeur, which this copy sets.
    CopierChampsDemande(AStocke, AArticle);
    LireReferencesVuz(ANet, AErreurs, AStocke, AArticle, KNatureDemande<TNet>);
    LireReferencesGenreVuz(ANet, AErreurs, AStocke, AArticle, KDemandeurDemande<TNet>);
    // Tested before any table is looked up, so an unknown genre never reaches TableDeGenreVuz
    // below. The other fields are already filled by then, and only the place is lost.
    if (!KGenresLieu.Contient(uint32_t(AStocke.GenreLieu))) {
        AjouterErreurDeserialisation(&ANet, AErreurs, RefusLieu());
        // Number 0 with a genre of the list stands for no place, so the article does not carry the
        // refused genre.
        AArticle.Lieu = TypeLieuIntendance::Create(GLI_Salle, 0);
        return;
    }
    // The genre selects the table in which the identifier is looked up: identifier 7 under
    // GLI_Salle is a room, and under another genre a different record.
    AArticle.Lieu = TypeLieuIntendance::Create(
        AStocke.GenreLieu,
        TraduireIdentEnNumero(TableDeGenreVuz<TypeGenreLieuIntendance>(ANet, AStocke.GenreLieu),
                              AStocke.IdentLieu, false, &ANet, AErreurs));
}

} // namespace

void TNetDemandeTravaux::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetDemandeTravaux &ANet,
                                            TypeDemandeTravaux &AArticle, uint8_t) {
    LireDemande(*this, AErreurs, ANet, AArticle);
    AArticle.Remarque = ANet.Remarque;
}

void TNetDemandeTravaux::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeDemandeTravaux &AArticle,
                                          TypeNetDemandeTravaux &ANet, uint8_t, uint32_t) {
    CopierChampsDemande(AArticle, ANet);
    ANet.Remarque = AArticle.Remarque;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KNatureDemande<TypeNetDemandeTravaux>);
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet,
                             KDemandeurDemande<TypeNetDemandeTravaux>);
    // Stored before the test, so a refused genre stays in the row beside identifier 0, and reading
    // that row back reports the refusal again.
    ANet.GenreLieu = AArticle.Lieu.Genre;
    if (!KGenresLieu.Contient(uint32_t(AArticle.Lieu.Genre))) {
        AjouterErreurSerialisation(this, AErreurs, RefusLieu());
        ANet.IdentLieu = 0;
        return;
    }
    ANet.IdentLieu =
        TraduireNumeroEnIdent(TableDeGenreVuz<TypeGenreLieuIntendance>(*this, AArticle.Lieu.Genre),
                              AArticle.Lieu.Numero, false, this, AErreurs);
}

void TNetDemandeTravauxAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetDemandeTravauxAvant2017 &ANet,
                                                     TypeDemandeTravaux &AArticle, uint8_t) {
    LireDemande(*this, AErreurs, ANet, AArticle);
    // The older row has no remark to copy, and clearing it keeps the result independent of what
    // the article held before.
    AArticle.Remarque.clear();
}

TNetXi *TInstanciateurDemandeTravaux::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A base at 2016 gets the layout without the remark, a base at 2017 the current one. The empty
    // braces set no minimum version.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{2017}, ClasseNetXi<TNetDemandeTravauxAvant2017>()}},
                                            ClasseNetXi<TNetDemandeTravaux>()),
                               TXiDemandeTravaux::ClassType(), QStringLiteral("DEMANDETRAVAUX"), {},
                               ATaille, AOption, false);
}
