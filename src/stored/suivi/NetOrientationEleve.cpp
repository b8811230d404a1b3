/*
 * Converts pupil orientation rows between the stored record and the in-memory article, and
 * registers their table with a base. Plain values are assigned as they are, while links to other
 * tables are idents in the record and row numbers in the article, so each goes through a
 * translation call with the linked table. Except for the origin of entry, the two conversions
 * mirror each other field by field, so a field added to one needs its counterpart in the other.
 */
#include "stored/suivi/NetOrientationEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetOrientationEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetOrientationEleve &ANet,
                                              TypeOrientationEleve &AArticle, uint8_t) {
    // The base may be null; each call below then passes a null table instead of dereferencing it,
    // so the translation is called either way.
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    // The true flag goes with the pupil, the one required link; the calls below pass false for the
    // optional ones.
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    AArticle.GenreOrientation = ANet.GenreOrientation;
    AArticle.Ordre = ANet.Ordre;
    AArticle.NumeroOrientation = TraduireIdentEnNumero(
        b ? b->XiOrientation : nullptr, ANet.IdentOrientation, false, this, AErreurs);
    AArticle.NumeroSpecialite = TraduireIdentEnNumero(b ? b->XiSpecialite : nullptr,
                                                      ANet.IdentSpecialite, false, this, AErreurs);
    AArticle.NumeroEtablissement = TraduireIdentEnNumero(
        b ? b->XiEtablissement : nullptr, ANet.IdentEtablissement, false, this, AErreurs);
    AArticle.NumeroOption =
        TraduireIdentEnNumero(b ? b->XiOption : nullptr, ANet.IdentOption, false, this, AErreurs);
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.NumeroZone =
        TraduireIdentEnNumero(b ? b->XiZone : nullptr, ANet.IdentZone, false, this, AErreurs);
    AArticle.AvisConseil = ANet.AvisConseil;
    AArticle.AvisDetaille = ANet.AvisDetaille;
    AArticle.AcceptationDesParents = ANet.AcceptationDesParents;
}

void TNetOrientationEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeOrientationEleve &AArticle,
                                            TypeNetOrientationEleve &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    // Each link uses the same table and the same flag as in ConvertirDepuisNet; a change on one
    // side has to be made on the other to keep the round trip intact.
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.GenreOrientation = AArticle.GenreOrientation;
    ANet.Ordre = AArticle.Ordre;
    ANet.IdentOrientation = TraduireNumeroEnIdent(
        b ? b->XiOrientation : nullptr, AArticle.NumeroOrientation, false, this, AErreurs);
    ANet.IdentSpecialite = TraduireNumeroEnIdent(b ? b->XiSpecialite : nullptr,
                                                 AArticle.NumeroSpecialite, false, this, AErreurs);
    ANet.IdentEtablissement = TraduireNumeroEnIdent(
        b ? b->XiEtablissement : nullptr, AArticle.NumeroEtablissement, false, this, AErreurs);
    ANet.IdentOption = TraduireNumeroEnIdent(b ? b->XiOption : nullptr, AArticle.NumeroOption,
                                             false, this, AErreurs);
    ANet.Commentaire = AArticle.Commentaire;
    ANet.IdentZone =
        TraduireNumeroEnIdent(b ? b->XiZone : nullptr, AArticle.NumeroZone, false, this, AErreurs);
    ANet.AvisConseil = AArticle.AvisConseil;
    // No article field feeds this one, so it is set explicitly; otherwise the record would hold
    // whatever ANet carried on entry.
    ANet.OrigineSaisie = OSO_Aucune;
    ANet.AvisDetaille = AArticle.AvisDetaille;
    ANet.AcceptationDesParents = AArticle.AcceptationDesParents;
}

TNetXi *TInstanciateurOrientationEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetOrientationEleve>(),
                               TXiOrientationEleve::ClassType(), QStringLiteral("ORIENTATIONELEVE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
