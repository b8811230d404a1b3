/*
 * Converts the availabilities for meetings between their stored records and the rows in memory,
 * and creates their table. Links are stored as idents and held in memory as row numbers, so both
 * directions translate them and report failures through AErreurs.
 */
#include "stored/agenda/NetDisponibiliteRencontre.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {
const QString LibelleElement = QStringLiteral("SessionRencontre");
} // namespace

void TNetDisponibiliteRencontre::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetDisponibiliteRencontre &ANet,
                                                    TypeDisponibiliteRencontre &AArticle, uint8_t) {
    // The base can be null; the session's translation then gets a null table instead of
    // dereferencing it.
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.GenreElement = ANet.GenreElement;
    AArticle.Indisponibilites = ANet.Indisponibilites;
    AArticle.NumeroSessionRencontre = TraduireIdentEnNumero(
        b ? b->XiSessionRencontre : nullptr, ANet.IdentSessionRencontre, true, this, AErreurs);
    // The genre selects the table in which the ident is looked up, so the same ident can mean
    // different rows under two genres. This is why the genre is stored beside it.
    AArticle.NumeroElement = TraduireIdentGenreEnNumero<TypeGenreRencontre>(
        ANet.GenreElement, ANet.IdentElement, true, LibelleElement, AErreurs);
}

void TNetDisponibiliteRencontre::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                  const TypeDisponibiliteRencontre &AArticle,
                                                  TypeNetDisponibiliteRencontre &ANet, uint8_t,
                                                  uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.GenreElement = AArticle.GenreElement;
    ANet.Indisponibilites = AArticle.Indisponibilites;
    ANet.IdentSessionRencontre = TraduireNumeroEnIdent(
        b ? b->XiSessionRencontre : nullptr, AArticle.NumeroSessionRencontre, true, this, AErreurs);
    // Mirrors the reading: same genre, same required flag and same label, so that what is written
    // can be read back.
    ANet.IdentElement = TraduireNumeroGenreEnIdent<TypeGenreRencontre>(
        AArticle.GenreElement, AArticle.NumeroElement, true, LibelleElement, AErreurs);
}

TNetXi *TInstanciateurDisponibiliteRencontre::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The minimum version depends on the base's product: 20 for the two listed here.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDisponibiliteRencontre>(), TXiDisponibiliteRencontre::ClassType(),
        QStringLiteral("DISPONIBILITERENCONTRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
