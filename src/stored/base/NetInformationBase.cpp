/*
 * Converts the rows of the base's journal between their stored and working forms. Instancier picks
 * the form from the base's version; the one for bases below 26 also translates the operation's old
 * ordinal when a row is read.
 */
#include "stored/base/NetInformationBase.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetInformationBase, RS_OperationInconnue, "Operation : opération inconnue %d")

namespace {

// Copies in either direction every field but Operation, whose stored type differs between the two
// forms and which each caller sets itself. A field added to the records must be added here too.
template <class A, class B> void CopierChampsInfoBase(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Date = ADe.Date;
    AVers.ResultatOperation = ADe.ResultatOperation;
    AVers.ComplementInfo = ADe.ComplementInfo;
    AVers.ApplicationInfo = ADe.ApplicationInfo;
    AVers.BaseInfo = ADe.BaseInfo;
}

} // namespace

// Makes room for the values inserted at 3 and 93: 2 stays 2, 3 becomes 4, 91 becomes 92, 92
// becomes 94 and 96 becomes 98. From 97 on it returns false and leaves AOperation unchanged.
bool OperationInformationBaseAvant26(uint8_t AAncienne, TypeInfoBaseOperation &AOperation) {
    constexpr int KDernieresAvant26 = 96;
    if (AAncienne > KDernieresAvant26) return false;
    AOperation = TypeInfoBaseOperation(AAncienne <= 2    ? AAncienne
                                       : AAncienne <= 91 ? AAncienne + 1
                                                         : AAncienne + 2);
    return true;
}

void TNetInformationBase::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetInformationBase &ANet,
                                             TypeInformationBase &AArticle, uint8_t) {
    CopierChampsInfoBase(ANet, AArticle);
    AArticle.Operation = ANet.Operation;
}

void TNetInformationBase::ConvertirVersNet(TPtr<IErreur> &, const TypeInformationBase &AArticle,
                                           TypeNetInformationBase &ANet, uint8_t, uint32_t) {
    CopierChampsInfoBase(AArticle, ANet);
    ANet.Operation = AArticle.Operation;
}

void TNetInformationBaseVuzAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetInformationBaseVuzAvant26 &ANet,
                                                       TypeInformationBase &AArticle, uint8_t) {
    CopierChampsInfoBase(ANet, AArticle);
    if (!OperationInformationBaseAvant26(ANet.Operation, AArticle.Operation)) {
        // The row is kept with its other fields, and the error carries the ordinal that was read.
        AArticle.Operation = IBO_NonDefini;
        AjouterErreurDeserialisation(
            this, AErreurs,
            Format(ChargerChaineRessourceTraduite(NetInformationBase_RS_OperationInconnue),
                   int(ANet.Operation)));
    }
}

// A base at 25 gets the old form and one at 26 the current form, both under the same tag.
TNetXi *TInstanciateurInformationBase::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetInformationBaseVuzAvant26>()}},
                     ClasseNetXi<TNetInformationBase>()),
        TXiInformationBase::ClassType(), QStringLiteral("INFORMATIONBASE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
