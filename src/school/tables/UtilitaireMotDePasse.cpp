/*
 * Checks a password by turning the options of a users base into a set of required character kinds
 * and passing it to TCustomCodage::VerifierString. The comparison with the old password is made
 * here and joined to that result.
 */
#include "school/tables/UtilitaireMotDePasse.h"

bool TUtilitaireMotDePasse::VerifContrainte(
    int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
    const QString &AMotDePasse, const QStringList &AChainesInterdites, bool AInterdireMDPIdentique,
    const QString &AAncienMPD, TypesPwdChar &AErrTypesManquants, bool &AErrTropCourt,
    bool &AErrRepetitions, bool &AErrChaines, bool &AMDPIdentique) {
    TypesPwdChar obligatoires;
    if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUneLettre))
        obligatoires.Inclure(tcLet);
    if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnChiffre))
        obligatoires.Inclure(tcNum);
    if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial))
        obligatoires.Inclure(tcSpe);
    if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
        // Mixed case counts as two required kinds, so either can be reported missing alone.
        obligatoires.Inclure(tcMin);
        obligatoires.Inclure(tcMaj);
    }
    QStringList interdites = AChainesInterdites;
    interdites.removeDuplicates();

    AMDPIdentique = AMotDePasse == AAncienMPD;
    // OccurencesSansLimite lifts the limit on repeated characters.
    const bool r = TCustomCodage::VerifierString(
        AMotDePasse, ATailleMinMotDePasse, false, obligatoires, interdites, OccurencesSansLimite,
        AErrTypesManquants, AErrTropCourt, AErrRepetitions, AErrChaines);
    // An unchanged password that meets the other rules is refused only when AInterdireMDPIdentique
    // is set.
    return r && !(AInterdireMDPIdentique && AMDPIdentique);
}

TIntegerDynArray TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse() { return {8, 10, 12}; }
