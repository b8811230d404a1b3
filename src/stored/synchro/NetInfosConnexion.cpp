#include "stored/synchro/NetInfosConnexion.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetInfosConnexion, RS_JetonIllisible, "Jeton de connexion illisible")

namespace {
const QString KLibelleIndividu = QStringLiteral("IndividuAuteur");
// Every kind of individual is accepted: one without a table (the administration) names
// nobody. A value outside the kinds is the genre's error.
bool SansIndividu(const TNetViVur &ATable, TypeGenreIndividuAuteur AGenre) {
    return AGenre <= GIA_Utilisateur && !ATable.TableDeGenre<TypeGenreIndividuAuteur>(AGenre);
}
} // namespace

void TNetInfosConnexion::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetInfosConnexion &ANet,
                                            TypeInfosConnexion &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    AArticle.NumeroIndividu =
        SansIndividu(*this, ANet.GenreIndividu)
            ? 0
            : TraduireIdentGenreEnNumero<TypeGenreIndividuAuteur>(
                  ANet.GenreIndividu, ANet.IdentIndividu, false, KLibelleIndividu, AErreurs);
    AArticle.DerniereConnexion = ANet.DerniereConnexion;
    AArticle.AdresseIP = ANet.AdresseIP;
    AArticle.Jeton = TypeLoginChiffre();
    if (!ANet.Jeton.isEmpty()) try {
            AArticle.Jeton.SetValeurHexa(ANet.Jeton);
        } catch (const Exception &) {
            AjouterErreurFille(
                NouvelleErreur(ChargerChaineRessourceTraduite(NetInfosConnexion_RS_JetonIllisible)),
                AErreurs);
        }
    AArticle.Parametres = ANet.Parametres;
}

void TNetInfosConnexion::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeInfosConnexion &AArticle,
                                          TypeNetInfosConnexion &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.IdentIndividu = SansIndividu(*this, AArticle.GenreIndividu)
                             ? 0
                             : TraduireNumeroGenreEnIdent<TypeGenreIndividuAuteur>(
                                   AArticle.GenreIndividu, AArticle.NumeroIndividu, false,
                                   KLibelleIndividu, AErreurs);
    ANet.DerniereConnexion = AArticle.DerniereConnexion;
    ANet.AdresseIP = AArticle.AdresseIP;
    ANet.Jeton = AArticle.Jeton.FValeurChiffree.isEmpty() ? QString() : AArticle.Jeton.ValeurHexa();
    ANet.Parametres = AArticle.Parametres;
}

TNetXi *TInstanciateurInfosConnexion::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInfosConnexion>(), TXiInfosConnexion::ClassType(),
                               QStringLiteral("INFOSCONNEXION"), TypeVersion{26, 0, 0, 0}, ATaille,
                               AOption, false);
}
