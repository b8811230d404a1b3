#include "school/eleves/Authentifiant.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Locale.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
constexpr uint32_t ModeSansCasseNiAccents =
    OptionComparaisonSansCasse | OptionComparaisonSansAccents;

TypeAuthentifiant Cle(const TypeLoginChiffre &ALogin, TypeGenreAuthentifiant AGenre,
                      TypeGenreConnexion AConnexion) {
    TypeAuthentifiant r{};
    r.Login = ALogin;
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    return r;
}
} // namespace

TXiAuthentifiant_Base::TXiAuthentifiant_Base() : TXiClientServeur(u"TXiAuthentifiant"_s) {
    FIndexGenres = CreerIndex(false, {u"GenreAuthentifiant"_s, u"GenreConnexion"_s});
    DefinirComparateurChamp(*this, u"Login"_s, &ComparerLoginsSansCasseNiAccents);
    FIndexLogin = CreerIndex(true, {u"Login"_s, u"GenreAuthentifiant"_s, u"GenreConnexion"_s});
}

void TXiAuthentifiant::ValeursParDefautDe(TypeAuthentifiant &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.MasquerMDP = false;
    ARecord.Login = TypeLoginChiffre::Create(QString());
    ARecord.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    ARecord.GenreModifMDP = TMMDP_Initialisation;
    ARecord.DateModifMDP = Maintenant();
}

uint32_t TXiAuthentifiant::AuthentifiantDeLogin(const TypeLoginChiffre &ALogin,
                                                TypeGenreAuthentifiant AGenre,
                                                TypeGenreConnexion AConnexion) const {
    const TypeAuthentifiant cle = Cle(ALogin, AGenre, AConnexion);
    return FIndexLogin->NumeroDeCle(&cle);
}

bool TXiAuthentifiant::MemeLoginQue(uint32_t ANumero, const TypeLoginChiffre &ALogin) const {
    if (ALogin.FModeComparaison == ModeSansCasseNiAccents) return true;
    const auto *r = Get(ANumero);
    return r && TypeLoginChiffre::Comparer(r->Login, ALogin, ALogin.FModeComparaison) == 0;
}

uint32_t TXiAuthentifiant::AuthentifiantDeLoginExact(const TypeLoginChiffre &ALogin,
                                                     TypeGenreAuthentifiant AGenre,
                                                     TypeGenreConnexion AConnexion) const {
    const uint32_t n = AuthentifiantDeLogin(ALogin, AGenre, AConnexion);
    return n && MemeLoginQue(n, ALogin) ? n : 0;
}

TCardinalDynArray TXiAuthentifiant::AuthentifiantsDeLogin(const TypeLoginChiffre &ALogin,
                                                          TypeGenreAuthentifiant AGenre) const {
    const TypeAuthentifiant cle = Cle(ALogin, AGenre, GConnex_PersonnelProfs);
    TCardinalDynArray r;
    for (const uint32_t n : FIndexLogin->NumerosDeCle(&cle, 2))
        if (MemeLoginQue(n, ALogin)) r.append(n);
    return r;
}
