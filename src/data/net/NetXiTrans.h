#pragma once

#include "data/net/NetXi.h"

#include <QString>

#include <cstdint>

class TXiClientServeur_;

// The stored form that hears of its table's changes. The checked writes of the table
// already tell the base's listeners through the publisher, once per change: the
// notification hooks here are the layouts' own (an override calls the inherited one
// first), and the Signaler operations tell the listeners of a change made straight
// into the table (CreerArticle), which the publisher has not seen.
class TNetXiTrans : public TNetXi {
    TAV_CLASSE(TNetXiTrans, TNetXi)
public:
    using TNetXi::TNetXi;

    virtual void NotifierAvantCreation(const void *) {}
    virtual void NotifierApresCreation(uint32_t) {}
    virtual void NotifierAvantModification(uint32_t, const void *) {}
    virtual void NotifierApresModification(uint32_t) {}
    virtual void NotifierAvantSuppression(const TCardinalDynArray &) {}
    virtual void NotifierApresSuppression(const TCardinalDynArray &) {}
    // The change through the table's checked writes, between the two hooks.
    uint32_t CreerArticleNet(const void *AArticle);
    void ModifierArticleNet(uint32_t ANumero, const void *AArticle);
    void SupprimerArticleNet(const TCardinalDynArray &ANumeros);
    void SignalerCreationArticle(uint32_t ANumero);
    void SignalerModificationArticle(uint32_t ANumero);
};

// --- reference translation, for the conversions ---

// The number of the article of ATable holding AIdent. A non-zero identifier that is found
// gives its number; 0 not obligatory gives 0; any other case gives ADefaut when
// AUtiliserDefaut, else 0 and the child "<Article inexistant X | Table inexistante> -
// IDENT = n" under "Erreur conversion déserialisation <class of AProprietaire's table>".
uint32_t TraduireIdentEnNumero(const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire,
                               const TNetXi *AProprietaire, TPtr<IErreur> &AErreurs,
                               bool AUtiliserDefaut = false, uint32_t ADefaut = 0);
// The mirror, with "%s - Numero = %d" under "Erreur conversion sérialisation %s".
uint32_t TraduireNumeroEnIdent(const TXiClientServeur_ *ATable, uint32_t ANumero, bool AObligatoire,
                               const TNetXi *AProprietaire, TPtr<IErreur> &AErreurs,
                               bool AUtiliserDefaut = false, uint32_t ADefaut = 0);
// A fault of a conversion that is not a failed translation: under "Erreur conversion
// déserialisation <tag> (<class>)" / "Erreur conversion sérialisation <tag>".
void AjouterErreurDeserialisation(const TNetXi *ANet, TPtr<IErreur> &AErreurs,
                                  const QString &AMessage);
void AjouterErreurSerialisation(const TNetXi *ANet, TPtr<IErreur> &AErreurs,
                                const QString &AMessage);
