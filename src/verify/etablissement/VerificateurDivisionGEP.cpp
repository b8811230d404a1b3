/*
 * Verifies the division rows: it declares replacements for three lost references, then adds checks
 * on parts, names and the classes attached to a division. The name and class corrections write
 * through services obtained from ServiceDeCorrection, and they stop when no service is given. The
 * name check reads its row afresh in Tester and in Corriger. The class check instead hands the
 * classes found by Tester to Corriger through FClasses, so its two methods must run in that order
 * on the same object and row.
 */
#include "verify/etablissement/VerificateurDivisionGEP.h"

#include "verify/contrats/ServicesDivisionGEPVerifies.h"
#include "verify/tables/CorrectionNomTronque.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurDivisionGEP, RS_PartieSansDivision,
              "Partie de DivisionGEP sans divisionGEP numéro ")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_Division, "Le nom de la division gep numéro ")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_ExisteDeja, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_Espaces, " contient des espaces")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_Correction, "Correction Nom pour la division GEP numéro ")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_Suppression, "Suppression du DivisionGEP numéro ")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_SansNomLibre,
              "Aucun nom libre pour corriger la division GEP numéro ")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_PlusieursClasses,
              "Le division gep numéro %d (%s) est en correspondance avec plusieurs classes")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_EchecCorrespondance,
              "Echec de la correction pour la division GEP %d")
TAV_RESSOURCE(VerificateurDivisionGEP, RS_CorrespondanceCorrigee,
              "Correction de la correspondance multiple pour la division GEP numéro ")

void TVerificateurDivisionGEP_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroProfPrincipal"), 0));
    // The main base and, below, the initial contract are looked up while the correctors are being
    // declared, not at each correction. Both tables must be able to answer by the time the
    // verifier is initialised.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroEtablissementBase"),
        base.XiEtablissementBase->NumeroEtablissementBasePrincipal()));
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroContrat"), base.XiContrat->NumeroContratInitial()));
}

void TVerificateurDivisionGEP::Initialiser() {
    // The qualified call goes straight to the table-level initialisation. The virtual call after
    // it then adds the reference correctors followed by the article checks.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDivisionGEP::AjouterVerificateurs() {
    TVerificateurDivisionGEP_Base::AjouterVerificateurs();
    // The part check is added ahead of the name checks, so a part that is due for deletion is met
    // before its name is worked on. The name check appears as two separate objects.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurDivisionGEPSiPartie>(),
             NouvelleVerificationArticle<TVerificateurNomDivisionGEPSansTrim>(),
             NouvelleVerificationArticle<TVerificateurNomDivisionGEPSansTrim>(),
             NouvelleVerificationArticle<TVerificateurCorrespondanceUniqueDivisionGEP>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurDivisionGEP::VerifierCorrespondanceUniqueDivisionGEP(TBaseViVur &ABase,
                                                                       TPtr<IErreur> &AResultat) {
    // The list holds one newly created check, so this run has its own FClasses and shares no state
    // with the checks of a verifier already set up for the table.
    TVerificateurTable::CorrigerUnitaire<TVerificateurDivisionGEP>(
        &ABase, ABase.XiDivisionGEP,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurCorrespondanceUniqueDivisionGEP>().get())},
        AResultat);
}

// --- a part tied to a class division ---

void TVerificateurDivisionGEPSiPartie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeDivisionGEP *d = base.XiDivisionGEP->Get(ANumero);
    // A 0 from ClasseDeDivision means that the part has no class division. Missing rows and
    // divisions that are not parts raise nothing. There is no Corriger in this class, because the
    // deletion comes with its base class.
    if (d && d->Partie && base.XiRelationGroupeDivisionGEP->ClasseDeDivision(ANumero) == 0)
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurDivisionGEP_RS_PartieSansDivision) +
                                     QString::number(ANumero),
                                 ANumero);
}

// --- name without blanks ---

void TVerificateurNomDivisionGEPSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiDivisionGEP &divisions = *BaseViVur()->XiDivisionGEP;
    const TypeDivisionGEP *d = divisions.Get(ANumero);
    if (!d) return;
    const QString nom = SansBlancsAutour(d->Nom);
    if (nom == d->Nom) return;
    // The lookup only selects the wording, since the name is already known to be faulty. For " 3A
    // ", the message says that the name already exists if "3A" is found under the same
    // establishment base and part flag, and otherwise that the name contains blanks.
    const bool pris = divisions.NumeroDivisionGEP(d->NumeroEtablissementBase, d->Partie, nom) != 0;
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurDivisionGEP_RS_Division) +
                                 QString::number(ANumero) +
                                 TexteVerificateur(pris ? VerificateurDivisionGEP_RS_ExisteDeja
                                                        : VerificateurDivisionGEP_RS_Espaces),
                             ANumero);
}

void TVerificateurNomDivisionGEPSansTrim::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiDivisionGEP &divisions = *base.XiDivisionGEP;
    const TypeDivisionGEP *d = divisions.Get(ANumero);
    if (!d) return;
    const TPtr<IServiceDivisionGEPVerifiee> service =
        ServiceDeCorrection<IServiceDivisionGEPVerifiee>(
            base, QStringLiteral("IServiceDivisionGEPVerifiee"), AErreur);
    // Neither a rename nor a deletion is possible without the service, so the checks are asked to
    // stop, with AErreur as ServiceDeCorrection left it.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // These values are taken from the row before the service is used, because a rename or a
    // deletion changes the table that d points into. The callbacks below use them and do not read
    // d.
    const uint32_t etablissement = d->NumeroEtablissementBase;
    const bool partie = d->Partie;
    const QString nom = SansBlancsAutour(d->Nom);
    // The order of the members matters: delete, look for a free name, write the name, then the
    // texts for a deletion, for no free name and for a correction. The callbacks capture locals by
    // reference, so they are valid only during this call.
    CorrigerNomTronque(AErreur, AOptions, ANumero,
                       {[&] { service->Supprimer(ANumero, true); },
                        [&] {
                            // If another division with the same base and part flag is already
                            // called "3A", that candidate is refused and a numbered one such as
                            // "3A_1" is tried. The row itself needs no exclusion, because its
                            // stored name still has its blanks and so differs from the trimmed
                            // one.
                            return NomLibreApresTrim(nom, [&](const QString &ACandidat) {
                                return divisions.NumeroDivisionGEP(etablissement, partie,
                                                                   ACandidat) != 0;
                            });
                        },
                        [&](const QString &ALibre) { service->ModifierNom(ANumero, ALibre); },
                        TexteVerificateur(VerificateurDivisionGEP_RS_Suppression),
                        TexteVerificateur(VerificateurDivisionGEP_RS_SansNomLibre),
                        TexteVerificateur(VerificateurDivisionGEP_RS_Correction)});
}

// --- one class per division ---

void TVerificateurCorrespondanceUniqueDivisionGEP::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the row is read, so that a missing row leaves an empty set and Corriger
    // cannot act on the classes of an earlier division.
    FClasses.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeDivisionGEP *d = base.XiDivisionGEP->Get(ANumero);
    if (!d) return;
    for (const uint32_t c : base.XiClasse->ClassesAvecNumeroDivisionGEP(ANumero)) FClasses.Add(c);
    // A division with no class at all is accepted, like one with a single class; the error starts
    // at two.
    if (FClasses.Count() > 1)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurDivisionGEP_RS_PlusieursClasses), int64_t(ANumero),
                   d->Nom),
            ANumero);
}

void TVerificateurCorrespondanceUniqueDivisionGEP::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // A counter of 1 lets the correction go ahead. At 2 an earlier attempt has left several
    // classes in place, so the failure is reported and the checks stop instead of repeating the
    // same work.
    if (AOptions.NombreCorrections > 1) {
        AOptions.SetArret(true);
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurDivisionGEP_RS_EchecCorrespondance),
                   int64_t(ANumero)),
            ANumero);
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TypeDivisionGEP *d = base.XiDivisionGEP->Get(ANumero);
    // With fewer than two classes there is nothing to detach. This also guarantees that GetVal(0)
    // below has an element to return.
    if (!d || FClasses.Count() < 2) return;
    const TPtr<IServiceClasseDivisionGEPVerifiee> service =
        ServiceDeCorrection<IServiceClasseDivisionGEPVerifiee>(
            base, QStringLiteral("IServiceClasseDivisionGEPVerifiee"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Goes through the class's course relations and answers true at the first course with the
    // wanted export status. A relation whose course no longer exists is skipped, and a class
    // without relations gives false.
    const auto exportable = [&](uint32_t AClasse) {
        for (const uint32_t r : base.XiRelationCoursRessource->RelationsDeRessource(
                 AClasse, TypeGenreRessource::Classe))
            if (const TypeCours *c =
                    base.XiCours->Get(base.XiRelationCoursRessource->GetExistant(r).NumeroCours);
                c && c->StatutExportationSTSWEB == SESTS_ManuelAutoriserExportAPriori)
                return true;
        return false;
    };
    uint32_t choisie = 0;
    // Having the name and an exportable course wins at once and ends the search. Failing that, a
    // course outranks the name: the last class with a course is kept, and a class with only the
    // name is kept if nothing was chosen before it. For division "3A" with classes 4 ("3A", no
    // course), 7 ("3B", course) and 9 ("3C", course), the choice moves from 4 to 7 to 9, so 4 and
    // 7 are detached.
    for (const uint32_t c : FClasses) {
        const bool memeNom = base.XiClasse->GetExistant(c).Nom == d->Nom;
        const bool avecCours = exportable(c);
        if (memeNom && avecCours) {
            choisie = c;
            break;
        }
        if (avecCours || (memeNom && choisie == 0)) choisie = c;
    }
    // Still 0 when no class has either the name or an exportable course; the first of the set is
    // then kept, so that the division does not lose all its classes.
    if (choisie == 0) choisie = FClasses.GetVal(0);
    // FClasses holds numbers gathered by the test, so changing the class rows does not disturb
    // this loop. Writing 0 as the division detaches the class.
    for (const uint32_t c : FClasses)
        if (c != choisie) service->ModifierDivisionGEP(c, 0, true);
    // AErreur is filled after a successful correction too: here it carries the record of what was
    // changed.
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurDivisionGEP_RS_CorrespondanceCorrigee) +
                                 QString::number(ANumero),
                             ANumero);
}
