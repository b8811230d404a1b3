/*
 * Verifies the subject rows: a lost establishment base gets a replacement, and blanks around the
 * management code or the label are reported and removed. One check covers both fields, but only
 * the code has to be unique within its establishment base, so the search for a free value concerns
 * the code alone. Tester and Corriger each read the row again and keep nothing between them. The
 * changes go through IServiceMatiereGEP, under the control of CorrigerNomTronque.
 */
#include "verify/etablissement/VerificateurMatiereGEP.h"

#include "verify/contrats/ServiceMatiereGEP.h"
#include "verify/tables/CorrectionNomTronque.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurMatiereGEP, RS_Matiere, "La matière GEP numéro ")
TAV_RESSOURCE(VerificateurMatiereGEP, RS_ExisteDeja, " existe déjà avec code sans espace")
TAV_RESSOURCE(VerificateurMatiereGEP, RS_Espaces, " contient des espaces sur code et/ou libellé")
TAV_RESSOURCE(VerificateurMatiereGEP, RS_Correction,
              "Correction d'espaces pour la matière GEP numéro ")
TAV_RESSOURCE(VerificateurMatiereGEP, RS_Suppression, "Suppression du MatiereGEP numéro ")
TAV_RESSOURCE(VerificateurMatiereGEP, RS_SansNomLibre,
              "Aucun code libre pour corriger la matière GEP numéro ")

void TVerificateurMatiereGEP_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // The main base is looked up once, at declaration, so the establishment bases must be
    // available by then.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroEtablissementBase"),
        base.XiEtablissementBase->NumeroEtablissementBasePrincipal()));
}

void TVerificateurMatiereGEP::Initialiser() {
    // The table must be initialised before the corrector and the check are added to it.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurMatiereGEP::AjouterVerificateurs() {
    TVerificateurMatiereGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCodeEtLibelleMatiereGEPSansTrim>());
}

void TVerificateurCodeEtLibelleMatiereGEPSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiMatiereGEP &matieres = *BaseViVur()->XiMatiereGEP;
    const TypeMatiereGEP *m = matieres.Get(ANumero);
    if (!m) return;
    const QString code = SansBlancsAutour(m->CodeGestion);
    // Both fields must be unchanged by trimming for the row to pass; blanks in either one are
    // enough for an error.
    if (code == m->CodeGestion && SansBlancsAutour(m->Libelle) == m->Libelle) return;
    // The row itself counts: a clean code beside a label with blanks reads as taken.
    const bool pris = matieres.NumeroMatiereGEPDeCodeGestion(m->NumeroEtablissementBase, code) != 0;
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurMatiereGEP_RS_Matiere) +
                                 QString::number(ANumero) +
                                 TexteVerificateur(pris ? VerificateurMatiereGEP_RS_ExisteDeja
                                                        : VerificateurMatiereGEP_RS_Espaces),
                             ANumero);
}

void TVerificateurCodeEtLibelleMatiereGEPSansTrim::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiMatiereGEP &matieres = *base.XiMatiereGEP;
    const TypeMatiereGEP *m = matieres.Get(ANumero);
    if (!m) return;
    const TPtr<IServiceMatiereGEP> service = ServiceDeCorrection<IServiceMatiereGEP>(
        base, QStringLiteral("IServiceMatiereGEP"), AErreur);
    // With no service, neither field can be written, so the correction ends here and asks for a
    // stop.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Everything the callbacks need is worked out before the first write, because m may no longer
    // show the original values once the service has changed the row.
    const uint32_t etablissement = m->NumeroEtablissementBase;
    const QString code = SansBlancsAutour(m->CodeGestion);
    const QString libelle = SansBlancsAutour(m->Libelle);
    // Remembers whether the label needs writing, so that a row with a faulty code alone keeps its
    // label untouched.
    const bool libelleABlancs = libelle != m->Libelle;
    // The helper chooses between deleting the row and giving it a free code. The callbacks are
    // passed by position, followed by the texts for deletion, no free code and correction.
    CorrigerNomTronque(AErreur, AOptions, ANumero,
                       {[&] { service->Supprimer(ANumero, true); },
                        [&] {
                            // Unlike the test, the row's own code is free to it: a clean code keeps
                            // its value, so that the subject still matches its national record.
                            return NomLibreApresTrim(code, [&](const QString &ACandidat) {
                                const uint32_t n = matieres.NumeroMatiereGEPDeCodeGestion(
                                    etablissement, ACandidat);
                                // Take subject 8 with code "MATH" and label " Maths": the lookup
                                // returns 8, which is the row itself, so "MATH" is free and stays.
                                // If it returned 5, the code would be taken and "MATH_1" would be
                                // tried next.
                                return n != 0 && n != ANumero;
                            });
                        },
                        [&](const QString &ALibre) {
                            // The code is written even when it has not changed, as happens when
                            // only the label had blanks.
                            service->ModifierCodeGestion(ANumero, ALibre);
                            // The label needs no search for a free value: it is written as
                            // trimmed, even if another subject has the same one.
                            if (libelleABlancs) service->ModifierLibelle(ANumero, libelle);
                        },
                        TexteVerificateur(VerificateurMatiereGEP_RS_Suppression),
                        TexteVerificateur(VerificateurMatiereGEP_RS_SansNomLibre),
                        TexteVerificateur(VerificateurMatiereGEP_RS_Correction)});
}
