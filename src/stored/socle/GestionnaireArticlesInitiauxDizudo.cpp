/*
 * Makes a table's fixed rows so that one refused row does not stop the others. ArticleFixe does
 * its look-ups and creation inside Essayer, which turns a failure into an error under the
 * manager's tag. The errors gather in FErreurs until PrendreErreurs empties it, so a row made
 * after that call is reported only by the next one.
 */
#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "stored/socle/NetViVur.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(GestionnaireArticlesInitiauxDizudo, RS_Echec, "Articles initiaux %s : %s")

TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo(TBaseXi *ABase,
                                                                         const QString &ATag)
    : FBaseViVur(dynamic_cast<TBaseViVur *>(ABase)), FTag(ATag) {}

void TGestionnaireArticlesInitiauxDizudo::Destroy() {
    FErreurs = nullptr;
    TGestionnaireArticlesInitiaux::Destroy();
}

TPtr<IErreur> TGestionnaireArticlesInitiauxDizudo::PrendreErreurs() {
    TPtr<IErreur> e = FErreurs;
    // Emptied so that a second taker does not report the same errors again.
    FErreurs = nullptr;
    return e;
}

void TGestionnaireArticlesInitiauxDizudo::AjouterErreur(const QString &AMessage) {
    AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                 GestionnaireArticlesInitiauxDizudo_RS_Echec),
                                             FTag, AMessage)),
                       FErreurs);
}

uint32_t TGestionnaireArticlesInitiauxDizudo::Essayer(const std::function<uint32_t()> &AFaire) {
    try {
        return AFaire();
    } catch (const std::exception &e) {
        // Grave errors go on up; a refused row is reported and the others are made.
        AjouterErreur(MessageExceptionVerification(e));
        return 0;
    }
}

uint32_t TGestionnaireArticlesInitiauxDizudo::ArticleFixe(
    bool AVerificationSeule, const std::function<uint32_t()> &AParOrigine,
    const std::function<uint32_t()> &AParLibelle,
    const std::function<void(uint32_t)> &ADonnerOrigine, const std::function<uint32_t()> &ACreer) {
    // The whole search runs under Essayer: if ADonnerOrigine throws, the result is 0 although the
    // label found a row.
    return Essayer([&]() -> uint32_t {
        if (const uint32_t n = AParOrigine()) return n;
        if (AParLibelle)
            if (const uint32_t n = AParLibelle()) {
                // With 0 by origin and 7 by label, row 7 is given the origin and 7 is returned;
                // when only checking, 7 is returned and the row stays unchanged.
                if (!AVerificationSeule && ADonnerOrigine) ADonnerOrigine(n);
                return n;
            }
        return AVerificationSeule ? 0 : ACreer();
    });
}

void DeclarerGestionnaireArticlesInitiaux(
    TNetBase &ABase, TNetXi *ANet, TClass AClasseXi,
    const TPtr<TGestionnaireArticlesInitiauxDizudo> &AGestionnaire) {
    if (!ABase.BaseXi()) return;
    ABase.BaseXi()->DeclarerGestionnaireArticlesInitiaux(
        AClasseXi, TPtr<IGestionnaireArticlesInitiaux>(AGestionnaire.get()));
    // A null ANet, or a form not derived from TNetViVur, fails the cast and is handed nothing
    // here.
    if (auto *net = dynamic_cast<TNetViVur *>(ANet)) net->SetGestionnaire(AGestionnaire);
}
