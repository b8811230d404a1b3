/*
 * Copies public holidays between storage and memory, then, after the table's converters have run,
 * invalidates what other parts of the base computed from holidays.
 */
#include "stored/calendrier/NetJourFerie.h"

#include "stored/socle/ChoixForme.h"

#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/net/NetBase.h"

// The inherited step runs first and its error is kept for the return. The invalidation does not
// look at that error, so results computed before are dropped even after a failed step. Each query
// object is tested because it may be absent.
TPtr<IErreur> TNetJourFerie::TraiterConvertisseursPostTable() {
    TPtr<IErreur> r = TNetViVur::TraiterConvertisseursPostTable();
    if (TBaseViVur *b = BaseViVur()) {
        if (b->RequetesDatesCycles) b->RequetesDatesCycles->Invalider();
        if (b->RequetesDomaines) b->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }
    return r;
}

// The error parameter is unnamed because a holiday has no reference that could fail to resolve.
void TNetJourFerie::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetJourFerie &ANet,
                                       TypeJourFerie &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.DateDebut = ANet.DateDebut;
    AArticle.DateFin = ANet.DateFin;
    AArticle.Libelle = ANet.Libelle;
}

void TNetJourFerie::ConvertirVersNet(TPtr<IErreur> &, const TypeJourFerie &AArticle,
                                     TypeNetJourFerie &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.DateDebut = AArticle.DateDebut;
    ANet.DateFin = AArticle.DateFin;
    ANet.Libelle = AArticle.Libelle;
}

TNetXi *TInstanciateurJourFerie::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The minimum of 20 is listed for one product; the others have no entry here.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetJourFerie>(), TXiJourFerie::ClassType(), QStringLiteral("JOURFERIE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
