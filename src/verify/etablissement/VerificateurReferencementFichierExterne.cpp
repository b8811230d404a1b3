/*
 * Checks how often each external file is referenced and repairs what it can. Tester counts the
 * references, keeps the count in FNombreReferences and reports a file that has none or too many.
 * Corriger decides from that kept count, so it must follow the test of the same row on the same
 * object.
 */
#include "verify/etablissement/VerificateurReferencementFichierExterne.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Devoir.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurReferencementFichierExterne, RS_TropReference,
              "Fichier externe trop referencé")
TAV_RESSOURCE(VerificateurReferencementFichierExterne, RS_NonReference,
              "Fichier externe non referencé")
TAV_RESSOURCE(VerificateurReferencementFichierExterne, RS_CorrectionImpossible,
              "Correction impossible")

void TVerificateurReferencementUniqueFichierExterne::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TXiFichierExterne &fichiers = *base.XiFichierExterne;
    FNombreReferences = NombreReferences(fichiers, ANumero);
    const int32_t devoirs =
        fichiers.Referencements().NombreDeReferencements(ANumero, *base.XrEverer);
    // One reference passes whatever its owner. With 3 references, all 3 from homework, the file
    // passes; with 3 of which only 2 are homework, another kind of row shares it and it is
    // reported.
    if (FNombreReferences >= 2 && FNombreReferences != devoirs)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurReferencementFichierExterne_RS_TropReference),
            ANumero);
    else if (FNombreReferences == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurReferencementFichierExterne_RS_NonReference),
            ANumero);
}

void TVerificateurReferencementUniqueFichierExterne::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    // A kept count of 0 means deletion, and 0 is also the field's starting value, so a correction
    // without its test would delete the file.
    if (FNombreReferences == 0)
        BaseViVur()->XiFichierExterne->Supprimer(TCardinalDynArray{ANumero});
    else
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurReferencementFichierExterne_RS_CorrectionImpossible));
}
