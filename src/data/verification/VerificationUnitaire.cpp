#include "data/verification/VerificationUnitaire.h"

#include "core/text/ChaineRessource.h"
#include "core/text/Format.h"
#include "data/tables/CustomXi.h"
#include "data/verification/EcrituresVerification.h"
#include "core/text/Chaine.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

TAV_RESSOURCE(Verification, RS_ExceptionTest, "EXCEPTION SUR TEST VÉRIFICATEUR : ")
TAV_RESSOURCE(Verification, RS_ExceptionCorrection, "EXCEPTION SUR CORRECTION VÉRIFICATEUR : ")
TAV_RESSOURCE(Verification, RS_ErreurVerificationBase, "Erreur sur vérification de base : ")
TAV_RESSOURCE(Verification, RS_ErreurCorrectionBase, "Erreur sur correction de base : ")
TAV_RESSOURCE(Verification, RS_EntreeRapport, "%s>%s>%d> %s¤")

// --- TVerificationUnitaire ---

TVerificationUnitaire::TVerificationUnitaire() : TObjetInterfacable(true) {}

TPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const QString &AMessage) {
    return NouvelleErreur(AMessage);
}

void TVerificationUnitaire::Init(TBaseXi *ABase, TCustomXi *ATable) {
    FBaseXi = ABase;
    FTable = ATable;
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(QString &ATexte, TPtr<IErreur> &AFille) {
    if (!AFille) return;
    const QString texte = TexteErreur(AFille);
    AFille = nullptr;
    if (!texte.isEmpty()) ATexte += QStringLiteral("\r\n") + texte;
}

TPtr<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumero) {
    SupprimerArticleVerification(*FTable, ANumero);
    return NouvelleErreur(TexteSuppressionEffectuee());
}

TPtr<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumero, const void *ARecord) {
    ModifierArticleVerification(*FTable, ANumero, ARecord);
    return NouvelleErreur(TexteModificationEffectuee());
}

// --- TVerificationArticle ---

void TVerificationArticle::GenerationErreurStandard(TPtr<IErreur> &AErreur, const QString &AMessage,
                                                    uint32_t ANumero) {
    if (ANumero != 0) AErreur = GenerationErreurStandard(AMessage);
}

void TVerificationArticle::Tester(TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &) {
    AErreur = nullptr;
}

void TVerificationArticle::Corriger(TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
}

// --- TVerificationTable ---

void TVerificationTable::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) { AErreur = nullptr; }

void TVerificationTable::Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
}

// --- TVerificateurGlobal ---

TVerificateurGlobal::TVerificateurGlobal() : TObjetInterfacable(true) {}

void TVerificateurGlobal::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) { AErreur = nullptr; }

void TVerificateurGlobal::Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
}

void TVerificateurGlobal::Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) {
    AErreur = nullptr;
    if (!AOptions || AOptions->GetFlags() == 0) return;
    const TPtr<TOptionsVerificationArticle> options = Creer<TOptionsVerificationArticle>(AOptions);
    TVerificationArticles::VerifierBoucleTable(*this, *options, AErreur, false);
}

// --- TVerificationArticles ---

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle &AVerification, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions, QString &ARapport) {
    const TCustomXi &table = *AVerification.Table();
    const uint8_t flags = AOptions.GetFlags();
    QStringList textes;
    AOptions.Debuter();
    while (AOptions.Relancer) {
        if (AOptions.GetArret() || !table.Existe(ANumero) || AOptions.NombreCorrections >= KMaxCorrectionsArticle)
            break;
        TPtr<IErreur> erreur;
        try {
            AVerification.Tester(erreur, ANumero, AOptions);
        } catch (const std::exception &e) {
            textes << ChargerChaineRessourceTraduite(Verification_RS_ExceptionTest) + MessageExceptionVerification(e);
            break;
        }
        if (!erreur) break;
        textes << TexteErreur(erreur);
        if (flags & cVerifArretPremiereErreur) {
            AOptions.SetArret(true);
            break;
        }
        if (!(flags & cVerifCorriger)) break;
        ++AOptions.NombreCorrections;
        TPtr<IErreur> correction;
        try {
            AVerification.Corriger(correction, ANumero, AOptions);
        } catch (const std::exception &e) {
            textes << ChargerChaineRessourceTraduite(Verification_RS_ExceptionCorrection) +
                          MessageExceptionVerification(e);
            break;
        }
        if (correction) textes << TexteErreur(correction);
    }
    if (textes.isEmpty()) return;
    AjouterLigne(ARapport, Format(ChargerChaineRessourceTraduite(Verification_RS_EntreeRapport),
                                  AVerification.ClassName(), table.NomClasse(), ANumero,
                                  textes.join(QStringLiteral("\r\n"))));
}

namespace {
template <class V>
void BoucleTable(V &AVerification, TOptionsVerificationArticle &AOptions, TPtr<IErreur> &AErreur, bool AExceptions) {
    const uint8_t flags = AOptions.GetFlags();
    AOptions.Debuter();
    // Runs one step of the check; false when an exception (caught) ends the loop.
    const auto etape = [&](auto AAppel, const TChaineRessource &AEnTete) {
        if (!AExceptions) {
            AAppel();
            return true;
        }
        try {
            AAppel();
            return true;
        } catch (const std::exception &e) {
            AjouterErreurFille(NouvelleErreur(ChargerChaineRessourceTraduite(AEnTete) + MessageExceptionVerification(e)),
                               AErreur);
            return false;
        }
    };
    while (AOptions.Relancer && !AOptions.GetArret() && AOptions.NombreCorrections < TVerificationArticles::KMaxCorrectionsTable) {
        TPtr<IErreur> erreur;
        if (!etape([&] { AVerification.Tester(erreur, AOptions); }, Verification_RS_ErreurVerificationBase)) break;
        if (!erreur) break;
        AjouterErreurFille(erreur, AErreur);
        if (flags & cVerifArretPremiereErreur) {
            AOptions.SetArret(true);
            break;
        }
        if (!(flags & cVerifCorriger)) break;
        ++AOptions.NombreCorrections;
        TPtr<IErreur> correction;
        if (!etape([&] { AVerification.Corriger(correction, AOptions); }, Verification_RS_ErreurCorrectionBase)) break;
        AjouterErreurFille(correction, AErreur);
    }
}

} // namespace

void TVerificationArticles::VerifierBoucleTable(TVerificationTable &AVerification, TOptionsVerificationArticle &AOptions,
                                                TPtr<IErreur> &AErreur, bool AExceptions) {
    BoucleTable(AVerification, AOptions, AErreur, AExceptions);
}

void TVerificationArticles::VerifierBoucleTable(TVerificateurGlobal &AVerification, TOptionsVerificationArticle &AOptions,
                                                TPtr<IErreur> &AErreur, bool AExceptions) {
    BoucleTable(AVerification, AOptions, AErreur, AExceptions);
}
