/*
 * Keeps parameters by name and gives their values back by exact kind. The Get methods go through
 * Requis, which throws when the name is absent or the kind differs; the TryGet methods go through
 * Essayer, which answers false in both cases. No conversion is made between kinds, even where the
 * C++ value type is the same. The static builders make a dictionary of one entry through the same
 * Ajouter as the constructor.
 */
#include "data/parametres/DictionnaireParametres.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(DictionnaireParametres, RS_ParametreAbsent, "Paramètre \"%s\" absent")
TAV_RESSOURCE(DictionnaireParametres, RS_ParametreMauvaisType,
              "Paramètre \"%s\" : %s attendu, %s trouvé")

TDictionnaireParametres::TDictionnaireParametres(
    std::span<const TPtr<TCustomParametre>> AParametres) {
    // Later entries win: of two parameters with the same name, the second is kept.
    for (const TPtr<TCustomParametre> &p : AParametres) Ajouter(p);
}

void TDictionnaireParametres::Ajouter(const TPtr<TCustomParametre> &AParametre) {
    // The key is the name at the time of insertion, so a parameter renamed afterwards is still
    // found under its former name. The entry points to the caller's parameter, not to a duplicate
    // of it.
    if (AParametre) FParametres.insert(AParametre->Nom(), AParametre);
}

// Gives nullptr for a missing name and for another kind alike. The pointer is borrowed from the
// entry, so it must not outlive it.
template <class P> const P *TDictionnaireParametres::ParametreDe(const QString &ANom) const {
    const auto i = FParametres.constFind(ANom);
    return i == FParametres.constEnd() ? nullptr : dynamic_cast<const P *>(i.value().get());
}

// Does its own lookup instead of calling ParametreDe, because the two failures have different
// messages and the second one names the class found.
template <class P>
typename P::TypeValeur TDictionnaireParametres::Requis(const QString &ANom) const {
    const auto i = FParametres.constFind(ANom);
    if (i == FParametres.constEnd())
        throw EExceptionParametreDictionnaire(Format(
            ChargerChaineRessourceTraduite(DictionnaireParametres_RS_ParametreAbsent), ANom));
    // The cast tests the parameter's class, not whether the value would fit: a TParametreInteger
    // holding 5 makes GetCardinal throw instead of returning 5.
    const P *p = dynamic_cast<const P *>(i.value().get());
    if (!p)
        throw EExceptionParametreDictionnaire(
            Format(ChargerChaineRessourceTraduite(DictionnaireParametres_RS_ParametreMauvaisType),
                   ANom, P::ClassType()->ClassName(), i.value()->ClassName()));
    return p->Valeur();
}

template <class P>
bool TDictionnaireParametres::Essayer(const QString &ANom, typename P::TypeValeur &AValeur) const {
    const P *p = ParametreDe<P>(ANom);
    // Written on success only, so a caller can put its default in AValeur before the call.
    if (p) AValeur = p->Valeur();
    return p != nullptr;
}

uint32_t TDictionnaireParametres::GetCardinal(const QString &ANom) const {
    return Requis<TParametreCardinal>(ANom);
}
int32_t TDictionnaireParametres::GetInteger(const QString &ANom) const {
    return Requis<TParametreInteger>(ANom);
}
bool TDictionnaireParametres::GetBooleen(const QString &ANom) const {
    return Requis<TParametreBooleen>(ANom);
}
double TDictionnaireParametres::GetDouble(const QString &ANom) const {
    return Requis<TParametreDouble>(ANom);
}
// Returns a double like GetDouble, yet neither accepts the other's parameters.
double TDictionnaireParametres::GetDateTime(const QString &ANom) const {
    return Requis<TParametreDateTime>(ANom);
}
int64_t TDictionnaireParametres::GetInt64(const QString &ANom) const {
    return Requis<TParametreInt64>(ANom);
}
QString TDictionnaireParametres::GetString(const QString &ANom) const {
    return Requis<TParametreString>(ANom);
}
QByteArray TDictionnaireParametres::GetBytes(const QString &ANom) const {
    return Requis<TParametreBytes>(ANom);
}

// False does not prove that the name is free, since it may hold another kind; Contient tells the
// two cases apart.
bool TDictionnaireParametres::TryGetBooleen(const QString &ANom, bool &AValeur) const {
    return Essayer<TParametreBooleen>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetCardinal(const QString &ANom, uint32_t &AValeur) const {
    return Essayer<TParametreCardinal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDouble(const QString &ANom, double &AValeur) const {
    return Essayer<TParametreDouble>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDateTime(const QString &ANom, double &AValeur) const {
    return Essayer<TParametreDateTime>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetString(const QString &ANom, QString &AValeur) const {
    return Essayer<TParametreString>(ANom, AValeur);
}

namespace {
// P must be given explicitly, as it cannot be deduced from the value: a double would suit both
// TParametreDouble and TParametreDateTime.
template <class P>
TDictionnaireParametres UneEntree(const QString &ANom, const typename P::TypeValeur &AValeur) {
    TDictionnaireParametres d;
    // NouveauParametre has set the name by the time Ajouter reads it as the key.
    d.Ajouter(NouveauParametre<P>(ANom, AValeur));
    return d;
}
} // namespace

TDictionnaireParametres TDictionnaireParametres::DeString(const QString &ANom,
                                                          const QString &AValeur) {
    return UneEntree<TParametreString>(ANom, AValeur);
}
TDictionnaireParametres TDictionnaireParametres::DeDateTime(const QString &ANom, double AValeur) {
    return UneEntree<TParametreDateTime>(ANom, AValeur);
}
TDictionnaireParametres TDictionnaireParametres::DeCardinal(const QString &ANom, uint32_t AValeur) {
    return UneEntree<TParametreCardinal>(ANom, AValeur);
}
