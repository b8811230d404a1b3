#include "queries/personnes/RequetesVisuAuthentifiant.h"

namespace {

QString AuthentifiantMasque() { return QStringLiteral("*****"); }

// A blank row's value was never enciphered: deciphering it would raise, where a display text
// of a missing row is empty.
QString AuthentifiantEnClair(const TypeValeurChiffree &AValeur) {
    return AValeur.FValeurChiffree.isEmpty() ? QString() : AValeur.ValeurEnClair();
}

} // namespace

QString TRequetesVisuAuthentifiant::StrLogin(const TypeAuthentifiant &AAuthentifiant,
                                             bool AVisible) const {
    return AVisible ? AuthentifiantEnClair(AAuthentifiant.Login) : AuthentifiantMasque();
}

QString TRequetesVisuAuthentifiant::StrMotDePasse(const TypeAuthentifiant &AAuthentifiant,
                                                  bool ARespecterMasque) const {
    if (ARespecterMasque && AAuthentifiant.MasquerMDP) return AuthentifiantMasque();
    return AuthentifiantEnClair(AAuthentifiant.MotDePasse);
}
