/*
 * Keeps the school base's group and user copies in step with the users base by testing each copy
 * and repairing it on demand. Each AjouterVerificateurs declares the reference correctors first,
 * then adds the checks on the original's number, the names and, for users, the group copy. A
 * Tester only reads and reports through AErreur, while the correcting methods read the original
 * again and change the copy. Nearly everything depends on the users base being open. While it is
 * closed, a copy can still be reported for an empty name, but the comparisons with the original
 * are skipped.
 */
#include "verify/professeurs/VerificateursCopiesUtilisateurs.h"

#include "verify/contrats/BaseUtilisateursVerifiee.h"

#include "school/base/BaseViVur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// The fault texts that begin with a space are endings: TexteCopie puts them after a copy's title
// and number. The space must stay, or the number and the fault run together.
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_NumeroOriginal, "NumeroOriginal incorrect")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_CopieGroupe, "La copie groupe utilisateur n°")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_CopieUtilisateur, "La copie utilisateur n°")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_NomNonRenseigne, " a un champ nom non renseigné.")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_NomPasAJour, " a un champ nom pas à jour.")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_PrenomPasAJour, " a un champ prenom pas à jour.")
TAV_RESSOURCE(VerificateursCopiesUtilisateurs, RS_CopieGroupePasAJour,
              " a un champ NumeroCopieGroupe pas à jour.")

namespace {

// Nil while no users base is open.
TPtr<IBaseUtilisateursVerifiee> BaseUtilisateurs(const TBaseXi &ABase) {
    // The extension is asked for again at each call and not kept, so a test and a later correction
    // each see whether the users base is open at that moment.
    TPtr<IBaseUtilisateursVerifiee> b;
    return ABase.TryGetExtension(b) ? b : nullptr;
}

// Title, number and fault are simply joined: copy 12 with an old name gives "La copie utilisateur
// n°12 a un champ nom pas à jour."
QString TexteCopie(const TChaineRessource &ACopie, uint32_t ANumero,
                   const TChaineRessource &AFaute) {
    return TexteVerificateur(ACopie) + QString::number(ANumero) + TexteVerificateur(AFaute);
}

// The original's name, when the users base is open and holds it.
bool NomOriginal(const TBaseXi &ABase, bool AGroupe, uint32_t AOriginal, QString &ANom,
                 QString &APrenom) {
    // The pointer is held in a local for the whole read, so the extension is looked up once and
    // the null test covers the call that follows.
    const TPtr<IBaseUtilisateursVerifiee> utilisateurs = BaseUtilisateurs(ABase);
    // Zero means that the copy has no original. False therefore covers a closed base, no original
    // and an original that cannot be read, and callers must not use ANom or APrenom after it.
    if (!utilisateurs || AOriginal == 0) return false;
    // For a group only ANom is filled. APrenom stays as the caller passed it, since LireGroupe
    // gives no first name.
    return AGroupe ? utilisateurs->LireGroupe(AOriginal, ANom)
                   : utilisateurs->LireUtilisateur(AOriginal, ANom, APrenom);
}

// The name test the group and user copies share; the later fault replaces the earlier.
template <class R>
void TesterNom(TVerificationArticleVuz &ACheck, const R *ACopie, bool AGroupe,
               const TChaineRessource &ATexteCopie, TPtr<IErreur> &AErreur, uint32_t ANumero) {
    // Cleared before the row is looked at, so a number without a row gives no error instead of
    // leaving the caller's previous one.
    AErreur = nullptr;
    if (!ACopie) return;
    QString texte;
    // This fault needs no users base, so an empty name is reported even when the base is closed or
    // the copy has no original.
    if (ACopie->Nom.isEmpty())
        texte =
            TexteCopie(ATexteCopie, ANumero, VerificateursCopiesUtilisateurs_RS_NomNonRenseigne);
    QString nom, prenom;
    // A copy with an empty name whose original is called "Admin" meets both conditions and is
    // reported once, as out of date. An original that cannot be read leaves the first text in
    // place.
    if (NomOriginal(*ACheck.BaseXi(), AGroupe, ACopie->NumeroOriginal, nom, prenom) &&
        nom != ACopie->Nom)
        texte = TexteCopie(ATexteCopie, ANumero, VerificateursCopiesUtilisateurs_RS_NomPasAJour);
    // An empty text stands for no fault, so a single error at most is raised per copy.
    if (!texte.isEmpty()) ACheck.GenerationErreurStandard(AErreur, texte, ANumero);
}

// R is the row type and must be named by the caller, since no argument reveals it; X is deduced
// from the table.
template <class R, class X>
void CorrigerNom(TVerificationArticleVuz &ACheck, X &ATable, bool AGroupe, uint32_t ANumero,
                 TOptionsVerificationArticle &AOptions) {
    // Set before the first return, so that the stop holds whether the copy is changed, deleted or
    // left alone.
    AOptions.SetArret(true);
    const R *lu = ATable.Get(ANumero);
    if (!lu) return;
    // The table hands out a pointer to a const row, so the change is made on a copy and then
    // written through ModifierArticleVerification.
    R copie = *lu;
    QString nom, prenom;
    // There are three outcomes. A readable original gives its name, and a copy with neither name
    // nor original is deleted. A copy without a name whose original cannot be read now is kept
    // unchanged, because it may be readable once the users base is open.
    if (copie.NumeroOriginal != 0 &&
        NomOriginal(*ACheck.BaseXi(), AGroupe, copie.NumeroOriginal, nom, prenom) &&
        (copie.Nom.isEmpty() || copie.Nom != nom)) {
        copie.Nom = nom;
        ModifierArticleVerification(ATable, ANumero, &copie);
    } else if (copie.Nom.isEmpty() && copie.NumeroOriginal == 0) {
        SupprimerArticleVerification(ATable, ANumero);
    }
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCopieGroupeUtilisateur)
TAV_INITIALISER_VERIFICATEUR(TVerificateurCopieGroupeUtilisateur)
void TVerificateurCopieGroupeUtilisateur::AjouterVerificateurs() {
    // The base class declares the reference correctors; without this call only the checks below
    // would be added.
    TVerificateurCopieGroupeUtilisateur_Base::AjouterVerificateurs();
    // The original's number is declared before the name, whose correction depends on it: once a
    // lost original is set to 0, a copy without a name can be deleted.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCopieGroupeUtilisateurNumeroOriginal>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCopieGroupeUtilisateurNom>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCopieUtilisateur, TAV_ZERO("NumeroCopieGroupe"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCopieUtilisateur)
void TVerificateurCopieUtilisateur::AjouterVerificateurs() {
    // Brings in the corrector declared above for NumeroCopieGroupe, which handles a reference to a
    // lost group copy. The last check below handles a group copy that exists but is the wrong one.
    TVerificateurCopieUtilisateur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCopieUtilisateurNumeroOriginal>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurCopieUtilisateurNom>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurCopieUtilisateurPrenom>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCopieUtilisateurNumeroCopieGroupe>());
}

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCopieGroupeUtilisateur *c = BaseViVur()->XiCopieGroupeUtilisateur->Get(ANumero);
    const TPtr<IBaseUtilisateursVerifiee> utilisateurs = BaseUtilisateurs(*BaseXi());
    QString nom;
    // The users base must be open for an original to count as lost. Without that test a closed
    // base would make each copy with an original look orphaned, and the correction would wipe the
    // link.
    if (c && utilisateurs && c->NumeroOriginal > 0 &&
        !utilisateurs->LireGroupe(c->NumeroOriginal, nom))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursCopiesUtilisateurs_RS_NumeroOriginal), ANumero);
}

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::CorrigerArticle(void *ARecord) {
    static_cast<TypeCopieGroupeUtilisateur *>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieUtilisateurNumeroOriginal::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCopieUtilisateur *c = BaseViVur()->XiCopieUtilisateur->Get(ANumero);
    const TPtr<IBaseUtilisateursVerifiee> utilisateurs = BaseUtilisateurs(*BaseXi());
    QString nom, prenom;
    // Both names are read only because LireUtilisateur requires them; its return value alone
    // decides whether the original is still there.
    if (c && utilisateurs && c->NumeroOriginal > 0 &&
        !utilisateurs->LireUtilisateur(c->NumeroOriginal, nom, prenom))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursCopiesUtilisateurs_RS_NumeroOriginal), ANumero);
}

void TVerificateurCopieUtilisateurNumeroOriginal::CorrigerArticle(void *ARecord) {
    static_cast<TypeCopieUtilisateur *>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieGroupeUtilisateurNom::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    TesterNom(*this, BaseViVur()->XiCopieGroupeUtilisateur->Get(ANumero), true,
              VerificateursCopiesUtilisateurs_RS_CopieGroupe, AErreur, ANumero);
}

void TVerificateurCopieGroupeUtilisateurNom::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerNom<TypeCopieGroupeUtilisateur>(*this, *BaseViVur()->XiCopieGroupeUtilisateur, true,
                                            ANumero, AOptions);
}

void TVerificateurCopieUtilisateurNom::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    TesterNom(*this, BaseViVur()->XiCopieUtilisateur->Get(ANumero), false,
              VerificateursCopiesUtilisateurs_RS_CopieUtilisateur, AErreur, ANumero);
}

void TVerificateurCopieUtilisateurNom::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    CorrigerNom<TypeCopieUtilisateur>(*this, *BaseViVur()->XiCopieUtilisateur, false, ANumero,
                                      AOptions);
}

void TVerificateurCopieUtilisateurPrenom::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCopieUtilisateur *c = BaseViVur()->XiCopieUtilisateur->Get(ANumero);
    QString nom, prenom;
    // A first name has no fault of its own for being empty: it is reported only when it differs
    // from the original's, so two empty first names agree.
    if (c && NomOriginal(*BaseXi(), false, c->NumeroOriginal, nom, prenom) && prenom != c->Prenom)
        GenerationErreurStandard(AErreur,
                                 TexteCopie(VerificateursCopiesUtilisateurs_RS_CopieUtilisateur,
                                            ANumero,
                                            VerificateursCopiesUtilisateurs_RS_PrenomPasAJour),
                                 ANumero);
}

void TVerificateurCopieUtilisateurPrenom::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TXiCopieUtilisateur &table = *BaseViVur()->XiCopieUtilisateur;
    const TypeCopieUtilisateur *lu = table.Get(ANumero);
    QString nom, prenom;
    // The test is repeated here because the row or the original may have changed since Tester. The
    // null test comes first, as the later conditions read the row.
    if (!lu || !NomOriginal(*BaseXi(), false, lu->NumeroOriginal, nom, prenom) ||
        prenom == lu->Prenom)
        return;
    TypeCopieUtilisateur copie = *lu;
    copie.Prenom = prenom;
    ModifierArticleVerification(table, ANumero, &copie);
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeCopieUtilisateur *c = base.XiCopieUtilisateur->Get(ANumero);
    const TPtr<IBaseUtilisateursVerifiee> utilisateurs = BaseUtilisateurs(base);
    // A group copy of 0 is not compared: it is also what the correction writes when there is no
    // group copy to name.
    if (!c || !utilisateurs || c->NumeroOriginal == 0 || c->NumeroCopieGroupe == 0) return;
    // The two sides are numbers from the users base. If the user's group there is 7 and the copy
    // points to group copy 3, then row 3 must have 7 as its NumeroOriginal.
    if (utilisateurs->GroupeDUtilisateurSurServeurCourant(c->NumeroOriginal) !=
        base.XiCopieGroupeUtilisateur->NumeroOriginal(c->NumeroCopieGroupe))
        GenerationErreurStandard(AErreur,
                                 TexteCopie(VerificateursCopiesUtilisateurs_RS_CopieUtilisateur,
                                            ANumero,
                                            VerificateursCopiesUtilisateurs_RS_CopieGroupePasAJour),
                                 ANumero);
}

bool TVerificateurCopieUtilisateurNumeroCopieGroupe::CorrigerArticleNumero(void *ARecord,
                                                                           uint32_t) {
    // ARecord must point to a TypeCopieUtilisateur, as the cast is not checked. The record is
    // changed in place.
    auto &c = *static_cast<TypeCopieUtilisateur *>(ARecord);
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IBaseUtilisateursVerifiee> utilisateurs = BaseUtilisateurs(base);
    // Returning false before touching the record keeps the present group copy when the users base
    // is closed.
    if (!utilisateurs) return false;
    const uint32_t groupe = utilisateurs->GroupeDUtilisateurSurServeurCourant(c.NumeroOriginal);
    // NumeroDeOriginal goes the opposite way to the test, from the group's number in the users
    // base to its copy here. A user without a group gets 0 with no search.
    c.NumeroCopieGroupe = groupe ? base.XiCopieGroupeUtilisateur->NumeroDeOriginal(groupe) : 0;
    return true;
}
