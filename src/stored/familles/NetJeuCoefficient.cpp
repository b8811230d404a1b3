/*
 * Converts coefficient sets between the stored record, which points to the class and the marking
 * period by ident, and the in-memory record, which points to them by number, and creates the
 * JEUCOEFFICIENT table. Both conversions copy the ident and the label as they are and send the two
 * links through a translation that looks in the tables of the current base. The creation method
 * takes its minimum version from the product of the base.
 */
#include "stored/familles/NetJeuCoefficient.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

void TNetJeuCoefficient::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetJeuCoefficient &ANet,
                                            TypeJeuCoefficient &AArticle, uint8_t) {
    // The base may be null, so each use of b below is guarded and a null table goes to the
    // translation instead.
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroClasse =
        TraduireIdentEnNumero(b ? b->XiClasse : nullptr, ANet.IdentClasse, true, this, AErreurs);
    AArticle.NumeroPeriodeNotation = TraduireIdentEnNumero(b ? b->XiPeriodeNotation : nullptr,
                                                           ANet.IdentPeriode, true, this, AErreurs);
    AArticle.Libelle = ANet.Libelle;
}

void TNetJeuCoefficient::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeJeuCoefficient &AArticle,
                                          TypeNetJeuCoefficient &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentClasse = TraduireNumeroEnIdent(b ? b->XiClasse : nullptr, AArticle.NumeroClasse, true,
                                             this, AErreurs);
    ANet.IdentPeriode = TraduireNumeroEnIdent(b ? b->XiPeriodeNotation : nullptr,
                                              AArticle.NumeroPeriodeNotation, true, this, AErreurs);
    ANet.Libelle = AArticle.Libelle;
}

TNetXi *TInstanciateurJeuCoefficient::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A timetable base at 19 is below its minimum of {20, 0, 0, 0}, one at 20 reaches it.
    return ABase.CreerNetTable(ClasseNetXi<TNetJeuCoefficient>(), TXiJeuCoefficient::ClassType(),
                               QStringLiteral("JEUCOEFFICIENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
