/*
 * Implements the users table: its keys, its reference to the Office 365 accounts, the protection
 * of some users and the searches by login or name. The constructor installs the login comparer
 * before creating the indexes. Searches fill a blank record with the key fields and ask an index
 * for the row number, where 0 means none.
 */
#include "school/tables/Utilisateur.h"

#include "core/socle/Locale.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
constexpr uint32_t ModeCleLogin = OptionComparaisonSansCasse | OptionComparaisonSansAccents;

// Without regard to case or accents whatever the two logins' own modes, so that the key
// never holds two logins that differ by case or accents only ("Élise" and "elise").
int32_t ComparerClesLogin(const void *A, const void *B) {
    return TypeLoginChiffre::ComparerSansCasseNiAccents(*static_cast<const TypeLoginChiffre *>(A),
                                                        *static_cast<const TypeLoginChiffre *>(B));
}
} // namespace

TXiUtilisateur_Base::TXiUtilisateur_Base(TXiClientServeur_ &AO365)
    : TXiClientServeur(u"TXiUtilisateur"_s), FO365(AO365) {
    // Must come before CreerIndex on this field, or the login key would be built with the type's
    // own comparer.
    DefinirComparateurChamp(*this, u"LoginUtilisateur"_s, &ComparerClesLogin);
    FIndexLogin = CreerIndex(true, {u"LoginUtilisateur"_s});
    FIndexNomPrenom = CreerIndex(true, {u"Nom"_s, u"Prenom"_s});
    FIndexGenre = CreerIndex(false, {u"GenreUtilisateur"_s});
    FIndexO365 = CreerIndex(false, {u"NumeroO365"_s});
    FIndexCAS = CreerIndex(false, {u"IdentifiantCAS"_s});
    Referencements().ProposerIndex(*FIndexO365);
}

void TXiUtilisateur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument lets the number be 0, for a user without an account.
    DeclarerReferencement({u"NumeroO365"_s}, &FO365, true);
}

bool TXiUtilisateur::EstModifiable(uint32_t ANumero) const {
    // Protection only adds refusals: a row the inherited rule locks stays locked.
    return TXiUtilisateur_Base::EstModifiable(ANumero) && !FProteges.Contains(ANumero);
}

bool TXiUtilisateur::EstSupprimable(uint32_t ANumero) const {
    return TXiUtilisateur_Base::EstSupprimable(ANumero) && !FProteges.Contains(ANumero);
}

void TXiUtilisateur::ValeursParDefautDe(TypeUtilisateur &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.LoginUtilisateur = TypeLoginChiffre::Create(QString());
    ARecord.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    ARecord.AdminPotentiel = true;
    ARecord.Synchronise = true;
    ARecord.GenreUtilisateur = GU_Standard;
}

uint32_t TXiUtilisateur::NumeroDeLogin(const TypeLoginChiffre &ALogin) const {
    TypeUtilisateur cle{};
    cle.LoginUtilisateur = ALogin;
    const uint32_t n = FIndexLogin->NumeroDeCle(&cle);
    // The key is unique and ignores case and accents, so it yields one candidate at most. A login
    // asking for exactly that mode is answered at once; a stricter one needs a second comparison,
    // and no other row could satisfy it.
    if (n == 0 || ALogin.FModeComparaison == ModeCleLogin) return n;
    return TypeLoginChiffre::Comparer(Get(n)->LoginUtilisateur, ALogin, ALogin.FModeComparaison) ==
                   0
               ? n
               : 0;
}

uint32_t TXiUtilisateur::NumeroDeLogin(const QString &ALogin) const {
    return NumeroDeLogin(TypeLoginChiffre::Create(ALogin));
}

uint32_t TXiUtilisateur::NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const {
    TypeUtilisateur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->NumeroDeCle(&cle);
}

QString TXiUtilisateur::NomAffiche(uint32_t ANumero) const {
    const TypeUtilisateur *u = Get(ANumero);
    if (!u) return QString();
    // Only Nom is tested, so a user with just a Prenom is shown by login. Without a Civilite the
    // joined text starts with a space, which trimmed() removes: " Durand Anne" becomes "Durand
    // Anne".
    if (u->Nom.isEmpty()) return u->LoginUtilisateur.ValeurEnClair();
    return (u->Civilite + u' ' + u->Nom + u' ' + u->Prenom).trimmed();
}
