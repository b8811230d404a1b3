/*
 * Runs a verification check and, when the flags ask for it, its correction, then tests again until
 * the check settles, gives up or reaches its limit. Article, table and global checks share one
 * loop, which they reach through small lambdas; article errors end up as text in a report, the
 * others as children of an error object. The options object carries the state between the loop and
 * the checks: Relancer asks for another round, NombreCorrections counts the corrections and the
 * stop mark ends the work. A check on a table needs Init before it runs, since its table is used
 * without a test.
 */
#include "data/verification/VerificationUnitaire.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/Chaine.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

// The first two texts head the exceptions of article checks, the next two those of table and
// global checks. In the report entry the last part may itself span several lines, so ¤ marks its
// end, not the line break.
TAV_RESSOURCE(Verification, RS_ExceptionTest, "EXCEPTION SUR TEST VÉRIFICATEUR : ")
TAV_RESSOURCE(Verification, RS_ExceptionCorrection, "EXCEPTION SUR CORRECTION VÉRIFICATEUR : ")
TAV_RESSOURCE(Verification, RS_ErreurVerificationBase, "Erreur sur vérification de base : ")
TAV_RESSOURCE(Verification, RS_ErreurCorrectionBase, "Erreur sur correction de base : ")
TAV_RESSOURCE(Verification, RS_EntreeRapport, "%s>%s>%d> %s¤")

// --- TVerificationUnitaire ---

TVerificationUnitaire::TVerificationUnitaire() : TObjetInterfacable(true) {}

// SuppressionArticle and ModificationArticle build their errors directly, so an override here does
// not change their texts.
TPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const QString &AMessage) {
    return NouvelleErreur(AMessage);
}

// Keeps bare pointers and takes no ownership: both objects must outlive the check's use of them.
void TVerificationUnitaire::Init(TBaseXi *ABase, TCustomXi *ATable) {
    FBaseXi = ABase;
    FTable = ATable;
}

// The text is read before the reference is dropped. The line break goes in even when ATexte is
// empty, so "" and a child "x" give CR LF then "x"; a child without text adds nothing but is
// released all the same.
void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(QString &ATexte,
                                                               TPtr<IErreur> &AFille) {
    if (!AFille) return;
    const QString texte = TexteErreur(AFille);
    AFille = nullptr;
    if (!texte.isEmpty()) ATexte += QStringLiteral("\r\n") + texte;
}

// The error returned is a notice of what was done: handed back by a Corriger, it is added to the
// report after the error that led to it. The next round then finds the article gone and ends
// without testing it.
TPtr<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumero) {
    SupprimerArticleVerification(*FTable, ANumero);
    return NouvelleErreur(TexteSuppressionEffectuee());
}

// ARecord is untyped, so nothing here checks that it has the record layout of FTable; the caller
// must see to it.
TPtr<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumero, const void *ARecord) {
    ModifierArticleVerification(*FTable, ANumero, ARecord);
    return NouvelleErreur(TexteModificationEffectuee());
}

// --- TVerificationArticle ---

void TVerificationArticle::GenerationErreurStandard(TPtr<IErreur> &AErreur, const QString &AMessage,
                                                    uint32_t ANumero) {
    // For number 0 AErreur keeps what it held; it is not cleared.
    if (ANumero != 0) AErreur = GenerationErreurStandard(AMessage);
}

void TVerificationArticle::Tester(TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &) {
    AErreur = nullptr;
}

void TVerificationArticle::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                    TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Without this, a check that has no correction would be tested again with the same result
    // until the limit. An override that wants its work tested again leaves Relancer true.
    AOptions.Relancer = false;
}

// --- TVerificationTable ---

void TVerificationTable::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
}

void TVerificationTable::Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Matters more here than for an article: the limit that would end the useless rounds is 100,
    // not 3.
    AOptions.Relancer = false;
}

// --- TVerificateurGlobal ---

TVerificateurGlobal::TVerificateurGlobal() : TObjetInterfacable(true) {}

void TVerificateurGlobal::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
}

void TVerificateurGlobal::Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
}

// AErreur is emptied first, so a call that returns early for want of options or flags leaves no
// old error behind.
void TVerificateurGlobal::Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) {
    AErreur = nullptr;
    if (!AOptions || AOptions->GetFlags() == 0) return;
    const TPtr<TOptionsVerificationArticle> options = Creer<TOptionsVerificationArticle>(AOptions);
    // As exceptions pass through, errors attached before a throw remain in AErreur for the caller.
    TVerificationArticles::VerifierBoucleTable(*this, *options, AErreur, false);
}

// --- TVerificationArticles ---

namespace {
// The test-and-correct loop of every kind of check. AEtape runs a Tester or Corriger call
// and answers false when its exception (turned into an error and added) ends the loop;
// APresent tells whether what is checked is still there.
template <class FPresent, class FTester, class FCorriger, class FAjouter>
void BoucleTestCorrection(TOptionsVerificationArticle &AOptions, uint32_t ALimite,
                          FPresent APresent, FTester ATester, FCorriger ACorriger,
                          FAjouter AAjouter) {
    // Read once: flags changed by a check during the loop have no effect on it.
    const uint8_t flags = AOptions.GetFlags();
    AOptions.Debuter();
    while (AOptions.Relancer) {
        // Looked at before each test, because the correction just made may have deleted the
        // article. With a limit of 3 and a count starting at 0, a stubborn check gets three tests
        // and three corrections, and the third correction is not tested again.
        if (AOptions.GetArret() || !APresent() || AOptions.NombreCorrections >= ALimite) break;
        TPtr<IErreur> erreur;
        // No error means the check is settled. After an exception, whatever the check had put in
        // erreur is dropped and only the exception's text is kept.
        if (!ATester(erreur) || !erreur) break;
        AAjouter(erreur);
        if (flags & cVerifArretPremiereErreur) {
            // The stop is left on the options rather than returned, so that the holder of the
            // options can see it and end its own pass.
            AOptions.SetArret(true);
            break;
        }
        if (!(flags & cVerifCorriger)) break;
        // Counted before the call, so a correction that throws counts too.
        ++AOptions.NombreCorrections;
        TPtr<IErreur> correction;
        if (!ACorriger(correction)) break;
        // A correction may stay silent; the loop still goes on as long as Relancer is true.
        if (correction) AAjouter(correction);
    }
}

// Runs AAppel; with AExceptions, an exception becomes the error AEnTete + its message,
// added through AAjouter, and the answer is false.
template <class FAppel, class FAjouter>
bool Etape(FAppel AAppel, const TChaineRessource &AEnTete, bool AExceptions, FAjouter AAjouter) {
    if (!AExceptions) {
        AAppel();
        return true;
    }
    try {
        AAppel();
        return true;
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception become errors; others leave the loop even
        // with AExceptions.
        AAjouter(NouvelleErreur(ChargerChaineRessourceTraduite(AEnTete) +
                                MessageExceptionVerification(e)));
        return false;
    }
}

// A template because table and global checks have the same Tester and Corriger signatures but no
// common base declaring them. Presence is constantly true, as there is no single article that
// could vanish.
template <class V>
void BoucleTable(V &AVerification, TOptionsVerificationArticle &AOptions, TPtr<IErreur> &AErreur,
                 bool AExceptions) {
    const auto ajouter = [&](const TPtr<IErreur> &AEtape) { AjouterErreurFille(AEtape, AErreur); };
    BoucleTestCorrection(
        AOptions, TVerificationArticles::KMaxCorrectionsTable, [] { return true; },
        [&](TPtr<IErreur> &AResultat) {
            return Etape([&] { AVerification.Tester(AResultat, AOptions); },
                         Verification_RS_ErreurVerificationBase, AExceptions, ajouter);
        },
        [&](TPtr<IErreur> &AResultat) {
            return Etape([&] { AVerification.Corriger(AResultat, AOptions); },
                         Verification_RS_ErreurCorrectionBase, AExceptions, ajouter);
        },
        ajouter);
}
} // namespace

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle &AVerification,
                                                   uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions,
                                                   QString &ARapport) {
    const TCustomXi &table = *AVerification.Table();
    QStringList textes;
    const auto ajouter = [&](const TPtr<IErreur> &AEtape) { textes << TexteErreur(AEtape); };
    BoucleTestCorrection(
        AOptions, KMaxCorrectionsArticle, [&] { return table.Existe(ANumero); },
        [&](TPtr<IErreur> &AResultat) {
            return Etape([&] { AVerification.Tester(AResultat, ANumero, AOptions); },
                         Verification_RS_ExceptionTest, true, ajouter);
        },
        [&](TPtr<IErreur> &AResultat) {
            return Etape([&] { AVerification.Corriger(AResultat, ANumero, AOptions); },
                         Verification_RS_ExceptionCorrection, true, ajouter);
        },
        ajouter);
    // An article without errors leaves ARapport untouched.
    if (textes.isEmpty()) return;
    AjouterLigne(ARapport, Format(ChargerChaineRessourceTraduite(Verification_RS_EntreeRapport),
                                  AVerification.ClassName(), table.NomClasse(), ANumero,
                                  textes.join(QStringLiteral("\r\n"))));
}

void TVerificationArticles::VerifierBoucleTable(TVerificationTable &AVerification,
                                                TOptionsVerificationArticle &AOptions,
                                                TPtr<IErreur> &AErreur, bool AExceptions) {
    BoucleTable(AVerification, AOptions, AErreur, AExceptions);
}

void TVerificationArticles::VerifierBoucleTable(TVerificateurGlobal &AVerification,
                                                TOptionsVerificationArticle &AOptions,
                                                TPtr<IErreur> &AErreur, bool AExceptions) {
    BoucleTable(AVerification, AOptions, AErreur, AExceptions);
}
