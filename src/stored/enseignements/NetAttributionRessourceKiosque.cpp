#include "stored/enseignements/NetAttributionRessourceKiosque.h"

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/RessourceNumeriqueKiosque.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetAttributionRessourceKiosque, RS_GenreRessource, "RessourceAttributionKiosque")

namespace {

// The genres whose resource is an article of a table; the profiles are not.
constexpr TEnsembleGenresVuz KGenresAvecTable =
    GenresVuz(GRAK_Matiere, GRAK_Niveau, GRAK_Professeur, GRAK_Eleve);
constexpr TEnsembleGenresVuz KGenresProfils = GenresVuz(GRAK_ProfilProfesseur, GRAK_ProfilEleve);

QString RefusGenre() {
    return TNetViVur::MessageGenreSansTable(
        ChargerChaineRessourceTraduite(NetAttributionRessourceKiosque_RS_GenreRessource));
}

} // namespace

void TNetAttributionRessourceKiosque::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetAttributionRessourceKiosque &ANet,
    TypeAttributionRessourceKiosque &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroRessourceNumeriqueKiosque =
        TraduireIdentEnNumero(b ? b->XiRessourceNumeriqueKiosque : nullptr,
                              ANet.IdentRessourceNumeriqueKiosque, true, this, AErreurs);
    AArticle.GenreRessource = ANet.GenreRessource;
    const uint32_t genre = uint32_t(ANet.GenreRessource);
    AArticle.NumeroRessource = 0;
    if (KGenresAvecTable.Contient(genre))
        AArticle.NumeroRessource =
            TraduireIdentEnNumero(TableDeGenre<TypeGenreRessourceAttributionKiosque>(genre),
                                  ANet.IdentRessource, false, this, AErreurs);
    else if (!KGenresProfils.Contient(genre))
        AjouterErreurDeserialisation(this, AErreurs, RefusGenre());
}

void TNetAttributionRessourceKiosque::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeAttributionRessourceKiosque &AArticle,
    TypeNetAttributionRessourceKiosque &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentRessourceNumeriqueKiosque =
        TraduireNumeroEnIdent(b ? b->XiRessourceNumeriqueKiosque : nullptr,
                              AArticle.NumeroRessourceNumeriqueKiosque, true, this, AErreurs);
    ANet.GenreRessource = AArticle.GenreRessource;
    const uint32_t genre = uint32_t(AArticle.GenreRessource);
    ANet.IdentRessource = 0;
    if (KGenresAvecTable.Contient(genre))
        ANet.IdentRessource =
            TraduireNumeroEnIdent(TableDeGenre<TypeGenreRessourceAttributionKiosque>(genre),
                                  AArticle.NumeroRessource, false, this, AErreurs);
    else if (!KGenresProfils.Contient(genre))
        AjouterErreurSerialisation(this, AErreurs, RefusGenre());
}

TNetXi *TInstanciateurAttributionRessourceKiosque::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAttributionRessourceKiosque>(),
                               TXiAttributionRessourceKiosque::ClassType(),
                               QStringLiteral("ATTRIBUTIONRESSOURCEKIOSQUE"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
