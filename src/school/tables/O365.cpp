/*
 * Sets up the accounts table's two keys, with only the email one unique, and the values of a new
 * account.
 */
#include "school/tables/O365.h"

using namespace Qt::StringLiterals;

TXiO365_Base::TXiO365_Base() : TXiClientServeur(u"TXiO365"_s) {
    FIndexEtat = CreerIndex(false, {u"Etat"_s});
    FIndexEmail = CreerIndex(true, {u"Email"_s});
}

void TXiO365::ValeursParDefautDe(TypeO365 &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    ARecord.Synchronise = true;
}
