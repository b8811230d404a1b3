#include "stored/professeurs/NetParcoursEducatif.h"

#include "data/net/NetBase.h"

namespace {
const QString LibelleRessourceParcours = QStringLiteral("Ressource");
const QString LibelleIndividuParcours = QStringLiteral("IndividuAuteur");

// A genre outside the enumeration is an error; the administration has no table and names
// nobody.
bool GenreIndividuConnu(TypeGenreIndividuAuteur AGenre) { return AGenre <= GIA_Utilisateur; }
} // namespace

TXiClientServeur_ *TNetParcoursEducatif::TableRessource(TypeGenreRessource AGenre) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::Eleve: return TableDeGenre<TypeGenreRessource>(uint32_t(AGenre));
    default: return nullptr;
    }
}

void TNetParcoursEducatif::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetParcoursEducatif &ANet,
                                              TypeParcoursEducatif &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreRessourceParcours = ANet.GenreRessourceParcours;
    AArticle.NumeroRessource =
        TraduireIdentParTable(TableRessource(ANet.GenreRessourceParcours), ANet.IdentRessource,
                              true, LibelleRessourceParcours, AErreurs);
    AArticle.GenreParcours = ANet.GenreParcours;
    AArticle.Date = ANet.Date;
    AArticle.Description = ANet.Description;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (!GenreIndividuConnu(ANet.GenreIndividu))
        TraduireIdentParTable(nullptr, ANet.IdentIndividu, false, LibelleIndividuParcours,
                              AErreurs);
    else if (const TXiClientServeur_ *t =
                 TableDeGenre<TypeGenreIndividuAuteur>(uint32_t(ANet.GenreIndividu)))
        AArticle.NumeroIndividu =
            TraduireIdentParTable(t, ANet.IdentIndividu, false, LibelleIndividuParcours, AErreurs);
}

void TNetParcoursEducatif::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeParcoursEducatif &AArticle,
                                            TypeNetParcoursEducatif &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreRessourceParcours = AArticle.GenreRessourceParcours;
    ANet.IdentRessource =
        TraduireNumeroParTable(TableRessource(AArticle.GenreRessourceParcours),
                               AArticle.NumeroRessource, true, LibelleRessourceParcours, AErreurs);
    ANet.GenreParcours = AArticle.GenreParcours;
    ANet.Date = AArticle.Date;
    ANet.Description = AArticle.Description;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.IdentIndividu = 0;
    if (!GenreIndividuConnu(AArticle.GenreIndividu))
        TraduireNumeroParTable(nullptr, AArticle.NumeroIndividu, false, LibelleIndividuParcours,
                               AErreurs);
    else if (const TXiClientServeur_ *t =
                 TableDeGenre<TypeGenreIndividuAuteur>(uint32_t(AArticle.GenreIndividu)))
        ANet.IdentIndividu = TraduireNumeroParTable(t, AArticle.NumeroIndividu, false,
                                                    LibelleIndividuParcours, AErreurs);
}

TNetXi *TInstanciateurParcoursEducatif::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetParcoursEducatif>(),
                               TXiParcoursEducatif::ClassType(), QStringLiteral("PARCOURSEDUCATIF"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
