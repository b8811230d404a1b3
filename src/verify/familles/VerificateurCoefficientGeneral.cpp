/*
 * Verifies the general coefficients of the marks. Four lost references are handled by correctors
 * that delete the row, then two checks examine the class and the value. Those checks only define a
 * test here, their correction coming from a base class shared by both.
 */
#include "verify/familles/VerificateurCoefficientGeneral.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/familles/CoefficientGeneral.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>

TAV_RESSOURCE(VerificateurCoefficientGeneral, RS_Classe, "NumeroClasse incorrect")
TAV_RESSOURCE(VerificateurCoefficientGeneral, RS_Valeur,
              "Coefficient général avec valeur incorrecte")

void TVerificateurCoefficientGeneral_Base::AjouterVerificateurs() {
    // NumeroClasse is left out because its validity depends on the simulation, which a plain
    // reference corrector does not look at; the class check handles it.
    for (const char16_t *champ :
         {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroPeriodeNotation"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
}

// Runs the table's own initialisation first, then the virtual AjouterVerificateurs, which adds the
// correctors before the checks.
void TVerificateurCoefficientGeneral::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurCoefficientGeneral::AjouterVerificateurs() {
    TVerificateurCoefficientGeneral_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurClasseDeCoefficientGeneral>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurValeurDeCoefficientGeneral>());
}

void TVerificateurClasseDeCoefficientGeneral::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeCoefficientGeneral *c = base.XiCoefficientGeneral->Get(ANumero);
    if (!c || c->NumeroSimulation != 0) return;
    // Outside a simulation, 0 is as wrong as a deleted class: the coefficient must name an
    // existing one.
    if (c->NumeroClasse == 0 || !base.XiClasse->Existe(c->NumeroClasse))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurCoefficientGeneral_RS_Classe), ANumero);
}

void TVerificateurValeurDeCoefficientGeneral::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCoefficientGeneral *c = BaseViVur()->XiCoefficientGeneral->Get(ANumero);
    // Infinities and NaN fail, while 0 and negative values pass; a missing row is no error.
    if (c && !std::isfinite(c->Coefficient))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurCoefficientGeneral_RS_Valeur), ANumero);
}
