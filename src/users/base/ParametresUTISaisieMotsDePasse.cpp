/*
 * Holds the changes to the password rules and their stored form. A setter records the new value
 * and announces it under a setter number with a named parameter; AppliquerModification does the
 * reverse and replays such an announcement through the same setters. EcrireChamps and LireChamps
 * move both values to and from a formatter.
 */
#include "users/base/ParametresUTISaisieMotsDePasse.h"

#include "core/serialisation/Formateur.h"
#include "data/parametres/DictionnaireParametres.h"

using namespace Qt::StringLiterals;

void TParametresSaisieMotsDePasse::SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) {
    // When Affecter returns false the method ends and no notice goes out.
    if (!Affecter(FTailleMinMotDePasse, ATailleMinMotDePasse)) return;
    NotifierSetter(cSetTailleMinMotDePasse, ParametreValeur<TParametreInteger>(
                                                u"TailleMinMotDePasse"_s, ATailleMinMotDePasse));
}

void TParametresSaisieMotsDePasse::SetOptionsGenerationMotDePasse(
    TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) {
    if (!Affecter(FOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse)) return;
    NotifierSetter(cSetOptionsGenerationMotDePasse,
                   ParametreValeur<TParametreCardinal>(
                       u"OptionsGenerationMotDePasse"_s,
                       TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                           AOptionsGenerationMotDePasse)));
}

void TParametresSaisieMotsDePasse::InitialiserValeursParDefaut() {
    FTailleMinMotDePasse = 8;
    FOptionsGenerationMotDePasse =
        TypeOptionsGenerationMotDePasse{OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre};
}

// The format has no field names: LireChamps has to read the integer, then the cardinal, in this
// order.
void TParametresSaisieMotsDePasse::EcrireChamps(IFormatter *AFormateur) {
    AFormateur->WriteInteger(FTailleMinMotDePasse);
    AFormateur->WriteCardinal(
        TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(FOptionsGenerationMotDePasse));
}

void TParametresSaisieMotsDePasse::LireChamps(IFormatter *AFormateur) {
    // The fields are assigned without the setters, so a reading notifies nothing.
    FTailleMinMotDePasse = AFormateur->ReadInteger();
    FOptionsGenerationMotDePasse =
        TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(AFormateur->ReadCardinal());
}

void TParametresSaisieMotsDePasse::AppliquerModification(
    uint32_t ANumeroSetter, const TDictionnaireParametres &AParametres) {
    // The parameter names have to match those the setters notify. An unknown setter number changes
    // nothing.
    switch (ANumeroSetter) {
    case cSetTailleMinMotDePasse:
        SetTailleMinMotDePasse(AParametres.GetInteger(NomParametre(u"TailleMinMotDePasse"_s)));
        break;
    case cSetOptionsGenerationMotDePasse:
        SetOptionsGenerationMotDePasse(TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(
            AParametres.GetCardinal(NomParametre(u"OptionsGenerationMotDePasse"_s))));
        break;
    default: break;
    }
}
