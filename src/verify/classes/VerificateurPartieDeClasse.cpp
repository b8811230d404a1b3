/*
 * Tests the parts of classes one record at a time and mends, deletes or merely reports those that
 * break a rule on their class, partition, generation kind, links or pupils. Each Tester reads the
 * row and leaves AErreur null when there is nothing to say; some also keep their findings in
 * fields that the correction then uses, so a correction is only meaningful just after Tester has
 * run on the same part. Simple repairs rewrite the record, while deletions and link changes made
 * here go through services obtained from ServiceDeCorrection, whose absence ends the correction.
 * Holding by pupils or courses is judged from the relation tables, through shared helpers.
 */
#include "verify/classes/VerificateurPartieDeClasse.h"

#include "verify/contrats/ServicePartieDeClasseVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

// Format fills the placeholders by position: RS_Tenue takes the pupils then the courses, and the
// three link texts take the tested part then the other one, so a reworded text must keep that
// order. Texts ending in a blank get a number or a name appended.
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_ModificationEffectuee,
              "Modification article effectuée")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_SuppressionSansEleve,
              "Suppression partie élève \"sans élève\"")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_CorrectionImpossible, "Correction article impossible")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_ClasseParDefaut,
              "NumeroClasse incorrect pour la PartieDeClasse numéro ")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_ClasseDePartition,
              "NumeroPartition incorrect pour la PartieDeClasse numéro ")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_Tenue, " (%d élèves, %d cours)")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_Generation,
              "GenerationAutomatique incorrect pour la PartieDeClasse numéro ")
TAV_RESSOURCE(
    VerificateurPartieDeClasse, RS_LienSoeur,
    "Les parties %s et %s sont liées alors qu'elles appartiennent à la même partition GAEV.")
TAV_RESSOURCE(
    VerificateurPartieDeClasse, RS_LienManquant,
    "La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même partition.")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_LienOptionnel,
              "La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même partition, "
              "mais ce lien n'est pas obligatoire.")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_LiensCorriges,
              "Correction des liens de parties pour la partie GAEV")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_PartieDv, "Partie générée pour Dv sans élève : ")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_Suppression,
              "Suppression de la PartieDeClasse numéro ")
TAV_RESSOURCE(VerificateurPartieDeClasse, RS_PartieEleve,
              "La partie à l'élève ne contient pas strictement l'élève correspondant")

namespace {

// Shared by SupprimerPartie and the generation value's corrector, so that both ask for the same
// service.
const QString KServicePartie = QStringLiteral("IServicePartieDeClasse");

// The number is appended directly, so the resource text must bring its own separating blank.
QString TextePartie(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

// The pupils, or the courses, of the rows of a relation table that name the part, whatever
// their dates.
template <class X, class C>
TypeEnsembleCardinal NumerosDePartie(const X &ARelations, uint32_t APartie, C AChamp) {
    // The numbers go into a set, so a pupil with two rows for the part, say for two periods,
    // counts once; the test for a part of exactly one pupil depends on it.
    TypeEnsembleCardinal numeros;
    for (const uint32_t r :
         ARelations.RelationsDeRessource(APartie, TypeGenreRessource::PartieDivision))
        numeros.Add(ARelations.GetExistant(r).*AChamp);
    return numeros;
}

TypeEnsembleCardinal ElevesDePartie(const TBaseViVur &ABase, uint32_t APartie) {
    return NumerosDePartie(*ABase.XiRelationRessourceEleve, APartie,
                           &TypeRelationRessourceEleve::NumeroEleve);
}

TypeEnsembleCardinal CoursDePartie(const TBaseViVur &ABase, uint32_t APartie) {
    return NumerosDePartie(*ABase.XiRelationCoursRessource, APartie,
                           &TypeRelationCoursRessource::NumeroCours);
}

// Deletes the part through its service and ends its attempts: the report's text, or the
// service's absence.
void SupprimerPartie(TVerificationArticleVuz &ACheck, uint32_t APartie, TPtr<IErreur> &AErreur,
                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the service is requested, so that the attempts end whether the part is deleted or
    // the service is missing.
    AOptions.SetArret(true);
    const TPtr<IServicePartieDeClasseVerifiee> service =
        ServiceDeCorrection<IServicePartieDeClasseVerifiee>(*ACheck.BaseViVur(), KServicePartie,
                                                            AErreur);
    if (!service) return;
    service->Supprimer(APartie);
    // Built after the deletion has returned, so a deletion that throws is not reported as done.
    AErreur = ACheck.GenerationErreurStandard(
        TextePartie(VerificateurPartieDeClasse_RS_Suppression, APartie));
}

} // namespace

void TVerificateurPartieDeClasse_Base::AjouterVerificateurs() {
    // Each field gets a corrector of its own, since a corrector is built for one field name.
    for (const char16_t *champ : {u"NumeroClasse", u"NumeroPartition"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroDivisionGEP"), 0));
    // ValeurGeneration refers to a subject or to a pupil depending on the part's kind, so a fixed
    // replacement value would not do; this corrector reads the kind first.
    DeclarerCorrecteurReference(Creer<TCorrecteurValeurGenerationDePartieDeClasse>());
}

void TVerificateurPartieDeClasse::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// Adds the base's reference correctors first, then the record checks in the order of the list; a
// new check takes its rank from its place there.
void TVerificateurPartieDeClasse::AjouterVerificateurs() {
    TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurClasseParDefautDePartieDeClasse>(),
             NouvelleVerificationArticle<TVerificateurClasseDePartitionDePartieDeClasse>(),
             NouvelleVerificationArticle<TVerificateurGenerationAutomatiqueDePartieDeClasse>(),
             NouvelleVerificationArticle<TVerificateurLiensPartiesDeClasseGAEV>(),
             NouvelleVerificationArticle<TVerificateurPartiesDv>(),
             NouvelleVerificationArticle<TVerificateurElevePartieGAPEleve>(),
         })
        AjouterVerificationArticle(v);
}

// Runs the TVerificateurPartiesDv check by itself over the parts' table, without the other checks
// that AjouterVerificateurs adds; what it has to say goes to AResultat.
void TVerificateurPartieDeClasse::VerifierPartiesGenereesPourDv(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurPartieDeClasse>(
        &ABase, ABase.XiPartieDeClasse,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurPartiesDv>().get())}, AResultat);
}

// --- generation value ---

void TCorrecteurValeurGenerationDePartieDeClasse::Corriger(TPtr<IErreur> &AErreur,
                                                           uint32_t ANumero) {
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    try {
        // Works on a copy of the row; nothing changes in the table until Modifier is called with
        // it.
        TypePartieDeClasse r = base.XiPartieDeClasse->GetExistant(ANumero);
        if (r.GenerationAutomatique != GAPEleve) {
            // Kind and value change together, because GenerationValide accepts GAPAucun only with
            // a value of 0. A GAPMatiere part with value 57 whose subject is gone thus ends as
            // GAPAucun with 0.
            r.GenerationAutomatique = GAPAucun;
            r.ValeurGeneration = 0;
            base.XiPartieDeClasse->Modifier(ANumero, r);
            AErreur = ErreurCorrecteur(
                TexteVerificateur(VerificateurPartieDeClasse_RS_ModificationEffectuee), ANumero);
            return;
        }
        // Reached only for GAPEleve: without its pupil the part has no reason to stay, so it is
        // deleted instead of being turned into an ordinary part.
        TPtr<IErreur> absent;
        const TPtr<IServicePartieDeClasseVerifiee> service =
            ServiceDeCorrection<IServicePartieDeClasseVerifiee>(base, KServicePartie, absent);
        if (!service) {
            AErreur = absent;
            return;
        }
        service->Supprimer(ANumero);
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurPartieDeClasse_RS_SuppressionSansEleve), ANumero);
    } catch (const std::exception &) {
        // A failure to read, modify or delete, raised as a standard exception, becomes a report on
        // this part instead of leaving the corrector.
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurPartieDeClasse_RS_CorrectionImpossible), ANumero);
    }
}

// --- reserved class ---

void TVerificateurClasseParDefautDePartieDeClasse::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    // All three conditions are needed: a row that is gone, a part of another class and an unnamed
    // part of the reserved class are left without a report.
    if (p && p->NumeroClasse == base.XiClasse->NumeroClasseVide() && !p->Nom.isEmpty())
        GenerationErreurStandard(
            AErreur, TextePartie(VerificateurPartieDeClasse_RS_ClasseParDefaut, ANumero), ANumero);
}

// --- the partition's class ---

void TVerificateurClasseDePartitionDePartieDeClasse::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Cleared before the early returns, so that a finding made on an earlier part cannot steer the
    // correction of this one.
    FReference = false;
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    // A part outside any partition, number 0, has no partition class to be compared with.
    if (!p || p->NumeroPartition == 0) return;
    // Kept for CorrigerArticle. If the partition belongs to class 4 and the part says 7, FClasse
    // is 4 and the part is reported.
    FClasse = base.XiPartition->GetNumeroClasse(p->NumeroPartition);
    if (FClasse == p->NumeroClasse) return;
    QString texte = TextePartie(VerificateurPartieDeClasse_RS_ClasseDePartition, ANumero);
    const int64_t eleves = ElevesDePartie(base, ANumero).Count();
    const int64_t cours = CoursDePartie(base, ANumero).Count();
    // One pupil or one course is enough to forbid the move. With 3 pupils and no course the flag
    // is set and the text ends with "(3 élèves, 0 cours)".
    FReference = eleves > 0 || cours > 0;
    if (FReference)
        texte += Format(TexteVerificateur(VerificateurPartieDeClasse_RS_Tenue), eleves, cours);
    GenerationErreurStandard(AErreur, texte, ANumero);
}

// Uses the flag left by Tester: an unheld part follows the inherited path, where CorrigerArticle
// supplies the new class; a held one keeps its record, gets no correction report and has its
// attempts ended.
void TVerificateurClasseDePartitionDePartieDeClasse::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    if (!FReference) {
        TVerificationArticleVuzCorrectionModification::Corriger(AErreur, ANumero, AOptions);
        return;
    }
    AErreur = nullptr;
    AOptions.SetArret(true);
}

void TVerificateurClasseDePartitionDePartieDeClasse::CorrigerArticle(void *ARecord) {
    static_cast<TypePartieDeClasse *>(ARecord)->NumeroClasse = FClasse;
}

// --- generation ---

namespace {

// Tells whether the value suits the kind: 0 for kinds that carry none, an existing subject or
// pupil for those that refer to one, 1 or 2 for the kinds that split in two. GAPDedoublement with
// 3 fails, and so does GAPMatiere with 0.
bool GenerationValide(const TBaseViVur &ABase, const TypePartieDeClasse &APartie) {
    const uint32_t v = APartie.ValeurGeneration;
    switch (APartie.GenerationAutomatique) {
    case GAPAucun:
    case GAPAutre:
    case GAPDorvaneNonGAEV:
    case GADorvaneGAEV:
    case GAPSconet:
    case GAPPermanence: return v == 0;
    case GAPMatiere: return v != 0 && ABase.XiMatiere->Existe(v);
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons:
    case GAPDedoublementManuel: return v == 1 || v == 2;
    case GAPEleve: return v != 0 && ABase.XiEleve->Existe(v);
    }
    // Reached when the stored kind is none of the listed ones, as a damaged record may hold; such
    // a part counts as invalid. A kind added to the enumeration needs its own case, or its parts
    // will be reported.
    return false;
}

} // namespace

void TVerificateurGenerationAutomatiqueDePartieDeClasse::Tester(TPtr<IErreur> &AErreur,
                                                                uint32_t ANumero,
                                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    if (p && !GenerationValide(base, *p))
        GenerationErreurStandard(
            AErreur, TextePartie(VerificateurPartieDeClasse_RS_Generation, ANumero), ANumero);
}

void TVerificateurGenerationAutomatiqueDePartieDeClasse::CorrigerArticle(void *ARecord) {
    auto &p = *static_cast<TypePartieDeClasse *>(ARecord);
    // A pupil's part is left unchanged so that it stays faulty; clearing it would turn it into an
    // ordinary part still holding one pupil.
    if (p.GenerationAutomatique == GAPEleve) return;
    // This pair satisfies GenerationValide, so the corrected part passes the test: GAPDedoublement
    // with 3 becomes GAPAucun with 0.
    p.GenerationAutomatique = GAPAucun;
    p.ValeurGeneration = 0;
}

// --- links of personalised-support parts ---

void TVerificateurLiensPartiesDeClasseGAEV::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The three lists describe one part only and are emptied before any return. FFaites is
    // deliberately not cleared here, since it must remember pairs from one part to the next.
    FManquants.Clear();
    FOptionnels.Clear();
    FErrones.Clear();
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    if (!p || !base.XiPartition->EstGaev(p->NumeroPartition)) return;
    const TXiRelationPartiesDeClasse &liens = *base.XiRelationPartiesDeClasse;
    // Each other part of the class falls in one list at most. Take part 10 in partition 3: part
    // 11, also in 3 and linked, goes to FErrones; part 12 in partition 5 without a link goes to
    // FManquants; part 13 in 5 with a link that is not mandatory goes to FOptionnels. A mandatory
    // link to another partition is correct and is not listed.
    for (const uint32_t autre : base.XiPartieDeClasse->AutresPartiesDeLaClasse(ANumero)) {
        const uint32_t lien = liens.NumeroRelation(ANumero, autre);
        if (base.XiPartieDeClasse->GetNumeroPartition(autre) == p->NumeroPartition) {
            if (lien != 0) FErrones.Add(autre);
        } else if (lien == 0)
            FManquants.Add(autre);
        else if (!liens.GetExistant(lien).Obligatoire)
            FOptionnels.Add(autre);
    }
    // All faulty links of the part make a single report, one line for each, with the tested part
    // named first.
    QStringList lignes;
    const auto ajouter = [&](const TypeEnsembleCardinal &AParties, const TChaineRessource &ATexte) {
        for (const uint32_t autre : AParties)
            lignes << Format(TexteVerificateur(ATexte), p->Nom,
                             base.XiPartieDeClasse->GetExistant(autre).Nom);
    };
    ajouter(FErrones, VerificateurPartieDeClasse_RS_LienSoeur);
    ajouter(FManquants, VerificateurPartieDeClasse_RS_LienManquant);
    ajouter(FOptionnels, VerificateurPartieDeClasse_RS_LienOptionnel);
    if (!lignes.isEmpty())
        GenerationErreurStandard(AErreur, lignes.join(QStringLiteral("\r\n")), ANumero);
}

bool TVerificateurLiensPartiesDeClasseGAEV::Relier(uint32_t ANumero,
                                                   IServiceGestionPartiesVerifiee &AService) {
    bool appel = false;
    const auto faire = [&](const TypeEnsembleCardinal &AParties, bool ALier) {
        for (const uint32_t autre : AParties) {
            // Ordering the two numbers gives the pair one key from either side: part 12 meeting 7
            // and part 7 meeting 12 both give (7, 12). The result holds references to ANumero and
            // autre, both of which outlive it here.
            const auto paire = std::minmax(ANumero, autre);
            if (FFaites.contains({paire.first, paire.second})) continue;
            // Recorded before the service is called, so a pair whose call throws is not tried
            // again from its other part.
            FFaites.insert({paire.first, paire.second});
            appel = true;
            if (ALier)
                AService.LierLesParties(ANumero, autre, true, true);
            else
                AService.DelierLesParties(ANumero, autre);
        }
    };
    // Missing and optional links take the same linking call; only links between sister parts are
    // undone.
    faire(FManquants, true);
    faire(FOptionnels, true);
    faire(FErrones, false);
    return appel;
}

void TVerificateurLiensPartiesDeClasseGAEV::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Only the first attempt repairs the links. If the part is still faulty afterwards, the next
    // attempt deletes it.
    if (AOptions.NombreCorrections != 1) {
        SupprimerPartie(*this, ANumero, AErreur, AOptions);
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceGestionPartiesVerifiee> service =
        ServiceDeCorrection<IServiceGestionPartiesVerifiee>(
            base, QStringLiteral("IServiceGestionParties"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // The lock is held around all the service calls and must be released on both ways out; the
    // catch block releases it and rethrows, so the caller still sees the failure.
    AccesServiceSubstitut(base)->VerrouillerMajAnnulationsPourFairePlace();
    bool appel = false;
    try {
        appel = Relier(ANumero, *service);
    } catch (...) {
        AccesServiceSubstitut(base)->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    AccesServiceSubstitut(base)->DeverrouillerMajAnnulationsPourFairePlace();
    if (!appel) {
        // Every pair was met from its other part already: a second attempt would delete the
        // part for links the service was asked to make.
        AOptions.SetArret(true);
        return;
    }
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurPartieDeClasse_RS_LiensCorriges) +
                                 base.XiPartieDeClasse->GetExistant(ANumero).Nom,
                             ANumero);
    // Asks for the part to be tested again, since the service calls say nothing here of whether
    // the links are now right.
    AOptions.SetReverifier(true);
}

// --- parts made for the management application ---

void TVerificateurPartiesDv::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    if (!p || (p->GenerationAutomatique != GAPDorvaneNonGAEV &&
               p->GenerationAutomatique != GADorvaneGAEV))
        return;
    // Rows count whatever their dates, so one past pupil or one course keeps the part. The courses
    // are read only when no pupil was found.
    if (ElevesDePartie(base, ANumero).Count() == 0 && CoursDePartie(base, ANumero).Count() == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurPartieDeClasse_RS_PartieDv) + p->Nom, ANumero);
}

// Deletes at the first attempt, unlike the links' check: a part without pupils or courses leaves
// nothing to repair.
void TVerificateurPartiesDv::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                      TOptionsVerificationArticle &AOptions) {
    SupprimerPartie(*this, ANumero, AErreur, AOptions);
}

// --- a pupil's part ---

void TVerificateurElevePartieGAPEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(ANumero);
    // A value of 0 names no pupil to compare with; the generation check already reports that case.
    if (!p || p->GenerationAutomatique != GAPEleve || p->ValeurGeneration == 0) return;
    const TypeEnsembleCardinal eleves = ElevesDePartie(base, ANumero);
    // For value 42 the only accepted set is {42}: an empty part, {43} and {42, 43} are all
    // reported.
    if (eleves.Count() != 1 || !eleves.Contains(p->ValeurGeneration))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurPartieDeClasse_RS_PartieEleve), ANumero);
}
