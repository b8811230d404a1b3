/*
 * Stores failed single sign-on logins and finds them again by kind, login and profile. Both write
 * paths, creation and modification, first pass the row through IdentifiantBorne, which shortens an
 * overlong login, and then call the base class. A login used for a search should go through
 * IdentifiantRecu too, otherwise an overlong one would not match its shortened stored form.
 */
#include "school/eleves/JournalisationEchecCAS.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiJournalisationEchecCASCP_Base::TXiJournalisationEchecCASCP_Base()
    : TXiClientServeur(u"TXiJournalisationEchecCAS"_s) {
    FIndexIdentifiant =
        CreerIndex(false, {u"GenreErreur"_s, u"IdentifiantCAS"_s, u"ProfilUtilisateurCas"_s});
    FIndexEtat =
        CreerIndex(false, {u"GenreErreur"_s, u"EtatErreurCAS"_s, u"ProfilUtilisateurCas"_s});
    FIndexCode = CreerIndex(false, {u"EtatErreurCAS"_s, u"CodeErreur"_s});
}

TypeLoginChiffre TXiJournalisationEchecCASCP::IdentifiantRecu(const QString &ALogin) {
    // A login of 300 characters keeps its first 256; a shorter one is returned whole by left().
    return TypeLoginChiffre::Create(ALogin.left(LongueurMaxIdentifiantCAS));
}

void TXiJournalisationEchecCASCP::ValeursParDefautDe(TypeJournalisationEchecCASCP &ARecord) const {
    ViderArticle(&ARecord);
    // Must follow ViderArticle, which would otherwise clear it again.
    ARecord.IdentifiantCAS = TypeLoginChiffre::Create(QString());
}

namespace {
// The row as given, or a copy whose login is cut to the bound.
const TypeJournalisationEchecCASCP *IdentifiantBorne(const void *ARecord,
                                                     TypeJournalisationEchecCASCP &ACopie) {
    const auto *r = static_cast<const TypeJournalisationEchecCASCP *>(ARecord);
    // With no enciphered value there is nothing to decipher or to cut.
    if (r->IdentifiantCAS.FValeurChiffree.isEmpty()) return r;
    const QString login = r->IdentifiantCAS.ValeurEnClair();
    if (login.size() <= LongueurMaxIdentifiantCAS) return r;
    // The caller's row is const, so the cut is made in a copy that the caller of this function
    // owns; the returned pointer is valid as long as that copy.
    ACopie = *r;
    ACopie.IdentifiantCAS = TXiJournalisationEchecCASCP::IdentifiantRecu(login);
    return &ACopie;
}
} // namespace

uint32_t TXiJournalisationEchecCASCP::CreerArticle(const void *ARecord) {
    TypeJournalisationEchecCASCP copie;
    return TXiJournalisationEchecCASCP_Base::CreerArticle(IdentifiantBorne(ARecord, copie));
}

bool TXiJournalisationEchecCASCP::ModifierArticle(uint32_t ANumero, const void *ARecord) {
    TypeJournalisationEchecCASCP copie;
    return TXiJournalisationEchecCASCP_Base::ModifierArticle(ANumero,
                                                             IdentifiantBorne(ARecord, copie));
}

TCardinalDynArray
TXiJournalisationEchecCASCP::EchecsDeIdentifiant(TypeGenreErreurCAS AGenre,
                                                 const TypeLoginChiffre &ALogin,
                                                 TypeProfilUtilisateurCas AProfil) const {
    TypeJournalisationEchecCASCP cle{};
    cle.GenreErreur = AGenre;
    cle.IdentifiantCAS = ALogin;
    cle.ProfilUtilisateurCas = AProfil;
    // The 3 matches the three fields filled above, which are those of this index.
    return FIndexIdentifiant->NumerosDeCle(&cle, 3);
}
