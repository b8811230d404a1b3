/*
 * Translates references between stored identifiers and article numbers through a table already
 * chosen by the caller, and adds the initial-rows manager's errors to those of the table's
 * reading. The school base is looked up once, at construction, through the parameters' Base, which
 * must not be null.
 */
#include "stored/socle/NetViVur.h"

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetViVur, RS_GenreSansTable, "Article %s inexistant pour le genre")

TNetViVur::TNetViVur(const TParametresNetXi &AParametres, const TDescriptionEnregistrement *ANet,
                     const TDescriptionEnregistrement *AArticle)
    : TNetXiTrans(AParametres, ANet, AArticle),
      FBaseViVur(dynamic_cast<TBaseViVur *>(AParametres.Base->BaseXi())) {}

void TNetViVur::Destroy() {
    // Releases this form's hold on the manager before the inherited teardown; the action is not
    // owned, so its pointer is only cleared.
    FGestionnaire = nullptr;
    FActionIdPartenaire = nullptr;
    TNetXiTrans::Destroy();
}

TPtr<IErreur> TNetViVur::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = TNetXiTrans::TraiterConvertisseursPostTable();
    // Taking the errors empties the manager, so a repeated call does not add them twice.
    if (FGestionnaire) AjouterErreurFille(FGestionnaire->PrendreErreurs(), erreurs);
    return erreurs;
}

QString TNetViVur::MessageGenreSansTable(const QString &ALibelle) {
    return Format(ChargerChaineRessourceTraduite(NetViVur_RS_GenreSansTable), ALibelle);
}

uint32_t TNetViVur::TraduireIdentParTable(const TXiClientServeur_ *ATable, uint32_t AIdent,
                                          bool AObligatoire, const QString &ALibelle,
                                          TPtr<IErreur> &AErreurs) const {
    // Tested before AIdent and AObligatoire: without a table, even identifier 0 of an optional
    // reference is an error.
    if (!ATable) {
        AjouterErreurDeserialisation(this, AErreurs, MessageGenreSansTable(ALibelle));
        return 0;
    }
    return TraduireIdentEnNumero(ATable, AIdent, AObligatoire, this, AErreurs);
}

uint32_t TNetViVur::TraduireNumeroParTable(const TXiClientServeur_ *ATable, uint32_t ANumero,
                                           bool AObligatoire, const QString &ALibelle,
                                           TPtr<IErreur> &AErreurs) const {
    // As in reading, number 0 is refused too, but the error is recorded as a writing one.
    if (!ATable) {
        AjouterErreurSerialisation(this, AErreurs, MessageGenreSansTable(ALibelle));
        return 0;
    }
    return TraduireNumeroEnIdent(ATable, ANumero, AObligatoire, this, AErreurs);
}
