#include "school/requetes/RequetesAuthentifiant.h"

#include "core/crypto/ChiffrementSecrets.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"
#include "school/tables/Codage.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t NombreCandidatsLogin = 1000;
constexpr int32_t NombreTiragesLogin = 1000;

QString MotDePasseMasque() { return u"*****"_s; }

// Upper-cased, without the characters of "-_,'".
QString NomPourLogin(const QString &ANom) {
    QString r = Majuscules(ANom);
    r.removeIf([](QChar C) { return QStringView(u"-_,'").contains(C); });
    return r;
}

// Accented letters lose their accents, other characters without equivalent become "?".
QString EnAscii(const QString &ATexte) {
    return QString::fromLatin1(EncodageDePageDeCode(PageDeCodeAscii)->Encoder(ATexte));
}

// A copy compared without case or accents: the login index's own comparison, which no row
// found through the index can fail.
TypeLoginChiffre SansCasseNiAccents(const TypeLoginChiffre &ALogin) {
    TypeLoginChiffre r = ALogin;
    r.FModeComparaison = OptionComparaisonSansCasse | OptionComparaisonSansAccents;
    return r;
}

} // namespace

void TRequetesAuthentifiant::LoginDePersonne(TypeLoginChiffre &ALogin, uint32_t APersonne) const {
    LoginDePersonneGenre(ALogin, APersonne, GAut_Dizudo);
}

void TRequetesAuthentifiant::MotDePasseDePersonne(TypeMotDePasseChiffre &AMotDePasse,
                                                  uint32_t APersonne) const {
    MotDePasseDePersonneGenre(AMotDePasse, APersonne, GAut_Dizudo);
}

bool TRequetesAuthentifiant::EstMotDePasseMasque(uint32_t APersonne) const {
    TypeAuthentifiant a;
    LireAuthentifiantDizudo(a, APersonne);
    return a.MasquerMDP;
}

void TRequetesAuthentifiant::MotDePasseAffiche(TypeMotDePasseChiffre &AMotDePasse,
                                               uint32_t APersonne) const {
    TypeAuthentifiant a;
    LireAuthentifiantDizudo(a, APersonne);
    if (a.MasquerMDP)
        AMotDePasse.Affecter(MotDePasseMasque());
    else
        AMotDePasse = a.MotDePasse;
}

int32_t TRequetesAuthentifiant::LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) {
    return AGenre == GAut_ENT ? 16 : 5;
}

void TRequetesAuthentifiant::LireAuthentifiant(TypeAuthentifiant &AAuthentifiant,
                                               uint32_t APersonne,
                                               TypeGenreAuthentifiant AGenre) const {
    const uint32_t n = NumeroAuthentifiant(APersonne, AGenre);
    if (n && FAuthentifiants.Lire(n, AAuthentifiant)) return;
    FAuthentifiants.ValeursParDefautDe(AAuthentifiant);
    AAuthentifiant.GenreAuthentifiant = AGenre;
    AAuthentifiant.GenreConnexion = FGenreConnexion;
}

void TRequetesAuthentifiant::LoginDePersonneGenre(TypeLoginChiffre &ALogin, uint32_t APersonne,
                                                  TypeGenreAuthentifiant AGenre) const {
    TypeAuthentifiant a;
    LireAuthentifiant(a, APersonne, AGenre);
    ALogin = a.Login;
}

void TRequetesAuthentifiant::MotDePasseDePersonneGenre(TypeMotDePasseChiffre &AMotDePasse,
                                                       uint32_t APersonne,
                                                       TypeGenreAuthentifiant AGenre) const {
    TypeAuthentifiant a;
    LireAuthentifiant(a, APersonne, AGenre);
    AMotDePasse = a.MotDePasse;
}

uint32_t TRequetesAuthentifiant::NumeroPersonneDeLogin(const TypeLoginChiffre &ALogin,
                                                       TypeGenreAuthentifiant AGenre) const {
    const uint32_t n = FAuthentifiants.AuthentifiantDeLoginExact(ALogin, AGenre, FGenreConnexion);
    return n ? NumeroPersonne(n, AGenre) : 0;
}

bool TRequetesAuthentifiant::EstLoginPrisParAutre(const TypeLoginChiffre &ALogin,
                                                  TypeGenreAuthentifiant AGenre, uint32_t APersonne,
                                                  uint32_t &AAuthentifiant) const {
    AAuthentifiant = FAuthentifiants.AuthentifiantDeLogin(ALogin, AGenre, FGenreConnexion);
    if (AAuthentifiant == 0) return false;
    if (APersonne == 0) return true;
    return AAuthentifiant != NumeroAuthentifiant(APersonne, AGenre);
}

bool TRequetesAuthentifiant::EstLoginLibre(TypeGenreAuthentifiant AGenre,
                                           const TypeLoginChiffre &ALogin,
                                           uint32_t APersonne) const {
    uint32_t authentifiant;
    return !EstLoginPrisParAutre(ALogin, AGenre, APersonne, authentifiant);
}

bool TRequetesAuthentifiant::LoginDejaUtilise(const TypeLoginChiffre &ALogin,
                                              TypeGenreAuthentifiant AGenre,
                                              uint32_t AAuthentifiantExclu) const {
    for (const uint32_t n :
         FAuthentifiants.AuthentifiantsDeLogin(SansCasseNiAccents(ALogin), AGenre))
        if (n != AAuthentifiantExclu) return true;
    return false;
}

void TRequetesAuthentifiant::RendreLoginUnique(TypeLoginChiffre &ALogin, const QString &ABase,
                                               TypeGenreAuthentifiant AGenre,
                                               uint32_t APersonne) const {
    const uint32_t exclu = APersonne ? NumeroAuthentifiant(APersonne, AGenre) : 0;
    for (int32_t i = 0; i < NombreCandidatsLogin; ++i) {
        const TypeLoginChiffre candidat =
            TypeLoginChiffre::Create(i == 0 ? ABase : ABase + QString::number(i));
        if (!LoginDejaUtilise(candidat, AGenre, exclu)) {
            ALogin = candidat;
            return;
        }
    }
    throw Exception(u"Impossible de générer un identifiant unique."_s);
}

void TRequetesAuthentifiant::CalculerLogin(TypeLoginChiffre &ALogin, uint32_t APersonne,
                                           TypeModeCalculLogin AMode,
                                           TypeGenreAuthentifiant AGenre) const {
    QString nom, prenom;
    NomEtPrenom(APersonne, nom, prenom);
    CalculerLoginDeNom(ALogin, nom, prenom, APersonne, AMode, AGenre);
}

void TRequetesAuthentifiant::CalculerLoginDeNom(TypeLoginChiffre &ALogin, QString ANom,
                                                QString APrenom, uint32_t APersonne,
                                                TypeModeCalculLogin AMode,
                                                TypeGenreAuthentifiant AGenre) const {
    if (AMode == MCL_Aleatoire) {
        CalculerLoginAleatoire(ALogin, AGenre);
        return;
    }
    const int32_t longueur = LongueurMinimaleLogin(AGenre);
    QString nom = NomPourLogin(ANom);
    QString prenom = NomPourLogin(APrenom);
    QString base;
    switch (AMode) {
    case MCL_Nom:
        nom = nom.trimmed();
        prenom = prenom.trimmed();
        base = nom.size() >= longueur ? nom : nom + prenom.left(longueur - nom.size());
        break;
    case MCL_3LettresNomEt2LettresPrenom: base = nom.left(3) + prenom.left(2); break;
    case MCL_InitialeNomEtPrenomEntier: base = prenom.left(1) + nom; break;
    case MCL_Aleatoire: break;
    }
    while (base.size() < longueur) base += QChar(u'0' + TCustomCodage::TirageUniforme(9));
    RendreLoginUnique(ALogin, EnAscii(base), AGenre, APersonne);
}

void TRequetesAuthentifiant::CalculerLoginAleatoire(TypeLoginChiffre &ALogin,
                                                    TypeGenreAuthentifiant AGenre) const {
    const TypesPwdChar possibles =
        AGenre == GAut_ENT ? TypesPwdChar{tcNum, tcMaj} : TypesPwdChar{tcMaj};
    TypeLoginChiffre tire;
    for (int32_t i = 0; i < NombreTiragesLogin; ++i) {
        QString clair =
            TCustomCodage::GetRandomString(LongueurMinimaleLogin(AGenre), true, possibles, {});
        tire = TypeLoginChiffre::Create(clair);
        EffacerTexte(clair);
        if (!LoginDejaUtilise(tire, AGenre, 0)) break;
    }
    ALogin = tire;
}

void TRequetesAuthentifiant::LoginParDefaut(TypeLoginChiffre &ALogin, const QString &ANom,
                                            const QString &APrenom, TypeGenreAuthentifiant AGenre,
                                            uint32_t APersonne) const {
    switch (AGenre) {
    case GAut_Dizudo: CalculerLoginDeNom(ALogin, ANom, APrenom, APersonne, MCL_Nom, AGenre); break;
    case GAut_ENT: CalculerLoginAleatoire(ALogin, AGenre); break;
    case GAut_CAS: ALogin = TypeLoginChiffre::Create(QString()); break;
    case GAut_Velmar:
        CalculerLoginDeNom(ALogin, ANom, QString(), APersonne, MCL_Nom, AGenre);
        break;
    case GAut_IManuel:
    case GAut_ImportENT: break;
    }
}

void TRequetesAuthentifiant::MotDePasseParDefaut(TypeMotDePasseChiffre &AMotDePasse,
                                                 TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: GenererMotDePasse(AMotDePasse, 0); break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Velmar: AMotDePasse = TypeMotDePasseChiffre::Create(QString()); break;
    case GAut_IManuel:
    case GAut_ImportENT: break;
    }
}
