#include "stored/suivi/NetMemoEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetMemoEleve, RS_GenreIndividu, "IndividuAuteur")

template <class TNet>
const TReferenceVuz<TypeMemoEleve, TNet> TDescriptionNetMemoEleve<TNet>::References[1] = {
    {&TypeMemoEleve::NumeroEleve, &TNet::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true}};
template <class TNet>
const TReferenceGenreVuz<TypeMemoEleve, TNet> TDescriptionNetMemoEleve<TNet>::Genres[1] = {
    {&TypeMemoEleve::NumeroIndividu, &TNet::IdentIndividu,
     &GenreDeVuz<TypeMemoEleve, &TypeMemoEleve::GenreIndividu>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     GenresVuz(GIA_Administratif, GIA_Personnel, GIA_Professeur), &NetMemoEleve_RS_GenreIndividu,
     false}};

template <class TNet>
void TDescriptionNetMemoEleve<TNet>::CopierValeurs(const TypeNetMemoEleve &ADe,
                                                   TypeMemoEleve &AVers) {
    CopierCommun(ADe, AVers);
    AVers.Publications = ADe.Publications;
    AVers.Categorie = ADe.Categorie;
}

template <class TNet>
void TDescriptionNetMemoEleve<TNet>::CopierValeurs(const TypeMemoEleve &ADe,
                                                   TypeNetMemoEleve &AVers) {
    CopierCommun(ADe, AVers);
    AVers.Publications = ADe.Publications;
    AVers.Categorie = ADe.Categorie;
}

template <class TNet>
void TDescriptionNetMemoEleve<TNet>::CopierValeurs(const TypeNetMemoEleveAvant2017 &ADe,
                                                   TypeMemoEleve &AVers) {
    CopierCommun(ADe, AVers);
    DefinirPublicationEnseignant(AVers.Publications, ADe.PublicationEnseignant);
    AVers.Categorie = CME_DirIzirorar;
}

template struct TDescriptionNetMemoEleve<TypeNetMemoEleve>;
template struct TDescriptionNetMemoEleve<TypeNetMemoEleveAvant2017>;

TNetXi *TInstanciateurMemoEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017, 0, 0, 0}, ClasseNetXi<TNetMemoEleveAvant2017>()}},
                     ClasseNetXi<TNetMemoEleve>()),
        TXiMemoEleve::ClassType(), QStringLiteral("MEMOELEVE"), TypeVersion{24, 0, 0, 0}, ATaille,
        AOption, false);
}
