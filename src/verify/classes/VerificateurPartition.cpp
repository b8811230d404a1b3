/*
 * Tests partitions against their own parts and against one another. Two checks take one partition
 * at a time: its parts must have distinct generation values where the kind demands it, and kinds
 * that agree with its own. Two others walk the whole table to find classes with several partitions
 * of a kind that may occur once. Only the check on distinct values has a correction written here;
 * it relies on the list of repeated parts that its Tester left, so it must follow that test on the
 * same partition. Bodies for the reference checks of a few other tables are generated here as
 * well.
 */
#include "verify/classes/VerificateurPartition.h"

#include "verify/contrats/ServiceGenerationPartieVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"

#include "queries/ressources/RequetesVisuRessource.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

// RS_NonUniques receives the part numbers already joined as text, RS_NonCorrigees a count, and the
// two texts on several partitions get the class names appended.
TAV_RESSOURCE(VerificateurPartition, RS_NonUniques,
              "La partition possède des parties (%s) avec des valeurs générations non unique")
TAV_RESSOURCE(VerificateurPartition, RS_NonCorrigees, "%d partie(s) n'a(ont) pu être corrigée(s)")
TAV_RESSOURCE(VerificateurPartition, RS_PlusieursDorvane,
              "Plusieurs partitions DORVANE NON GAEV pour les classes : ")
TAV_RESSOURCE(VerificateurPartition, RS_PlusieursSconet,
              "Plusieurs partitions Sconet pour les classes : ")
TAV_RESSOURCE(VerificateurPartition, RS_Incoherence,
              "Incohérence de GenerationAUtomatique entre la partition et ses parties")

namespace {

// In these kinds the value tells the parts of one partition apart. They are also the kinds for
// which a part's value must be 1 or 2, which is what lets the correction deduce a free value.
bool AValeursDistinctes(TypeGenreGenerationAutomatiquePartie AGenre) {
    return AGenre == GAPDedoublement || AGenre == GAPUnTiersDeuxTiers ||
           AGenre == GAPFillesGarcons || AGenre == GAPDedoublementManuel;
}

// Kinds that a partition and its parts must share exactly. GAPEleve is among them, but its values
// are pupils' numbers and are not tested for repetition here.
bool EstFixe(TypeGenreGenerationAutomatiquePartie AGenre) {
    return AValeursDistinctes(AGenre) || AGenre == GAPEleve;
}

// The classes holding more than one partition of kind AGenre, named in the class table's
// order; empty when none.
QString ClassesRepetees(const TBaseViVur &ABase, TypeGenreGenerationAutomatiquePartie AGenre) {
    QSet<uint32_t> vues;
    TCardinalDynArray repetees;
    for (const uint32_t n : ABase.XiPartition->TousLesNumeros()) {
        const TypePartition *p = ABase.XiPartition->Get(n);
        if (!p || p->GenerationAutomatique != AGenre) continue;
        // The first partition of a class only marks the class as seen; a later one makes it
        // repeated. With partitions 5 and 9 both in class 3, 5 marks the class and 9 puts 3 in the
        // list.
        if (vues.contains(p->NumeroClasse)) repetees.append(p->NumeroClasse);
        vues.insert(p->NumeroClasse);
    }
    if (repetees.isEmpty()) return {};
    // The query object may be absent; the classes are then given by number, so the fault is still
    // reported.
    if (ABase.RequetesVisuRessource)
        return ABase.RequetesVisuRessource->StrNomsClassesTriees(repetees, QStringLiteral(","));
    QStringList numeros;
    for (const uint32_t c : repetees) numeros << QString::number(c);
    return numeros.join(u',');
}

// Common body of the two table checks. The report covers the table as a whole and carries no
// partition number; AErreur stays null when no class is repeated.
void TesterUnicite(TVerificationTable &ACheck, TPtr<IErreur> &AErreur,
                   TypeGenreGenerationAutomatiquePartie AGenre, const TChaineRessource &ATexte) {
    AErreur = nullptr;
    const QString classes = ClassesRepetees(*static_cast<TBaseViVur *>(ACheck.BaseXi()), AGenre);
    if (!classes.isEmpty())
        AErreur = ACheck.GenerationErreurStandard(TexteVerificateur(ATexte) + classes);
}

} // namespace

void TVerificateurUniciteDorvaneNonGAEVParClasse::Tester(TPtr<IErreur> &AErreur,
                                                         TOptionsVerificationArticle &) {
    TesterUnicite(*this, AErreur, GAPDorvaneNonGAEV, VerificateurPartition_RS_PlusieursDorvane);
}

void TVerificateurUniciteSconetParClasse::Tester(TPtr<IErreur> &AErreur,
                                                 TOptionsVerificationArticle &) {
    TesterUnicite(*this, AErreur, GAPSconet, VerificateurPartition_RS_PlusieursSconet);
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEquipePedagogiquePersonnalisee,
                                  TAV_SUPPR("NumeroRessource"), TAV_SUPPR("NumeroClasse"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurJeuCoefficient, TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEchecRepartitionEleve, TAV_SUPPR("NumeroSimulation"),
                                  TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroClassePrev"))

void TVerificateurPartition_Base::AjouterVerificateurs() {
    // A partition whose class is lost is deleted, not moved to another class.
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroClasse")));
}

void TVerificateurPartition::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurPartition::AjouterVerificateurs() {
    TVerificateurPartition_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurUniciteValeurGenerationParPartition>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoherenceGenrePartieFixe>());
    // These two compare partitions with one another, so they are added as table checks and not as
    // checks of one record.
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurUniciteDorvaneNonGAEVParClasse>().get()));
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurUniciteSconetParClasse>().get()));
}

void TVerificateurUniciteValeurGenerationParPartition::Tester(TPtr<IErreur> &AErreur,
                                                              uint32_t ANumero,
                                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the early returns, so Corriger cannot act on the parts of a partition tested
    // earlier.
    FRepetees.clear();
    const TBaseViVur &base = *BaseViVur();
    const TypePartition *partition = base.XiPartition->Get(ANumero);
    if (!partition || !AValeursDistinctes(partition->GenerationAutomatique)) return;
    QSet<uint32_t> vues;
    for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaPartition(ANumero)) {
        const TypePartieDeClasse *partie = base.XiPartieDeClasse->Get(p);
        if (!partie) continue;
        // The first part met with a value keeps it and only the later ones are listed. If parts 20
        // and 21 both hold 1 and 20 comes first, FRepetees holds 21 alone.
        if (vues.contains(partie->ValeurGeneration))
            FRepetees.append(p);
        else
            vues.insert(partie->ValeurGeneration);
    }
    if (FRepetees.isEmpty()) return;
    // Puts the numbers in the report in ascending order, whatever order the parts were walked in.
    std::sort(FRepetees.begin(), FRepetees.end());
    QStringList numeros;
    for (const uint32_t p : FRepetees) numeros.append(QString::number(p));
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurPartition_RS_NonUniques), numeros.join(u", ")),
        ANumero);
}

void TVerificateurUniciteValeurGenerationParPartition::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // There is a single attempt, whether or not the service exists and the parts can be corrected.
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceGenerationPartieVerifiee> service =
        ServiceDeCorrection<IServiceGenerationPartieVerifiee>(
            base, QStringLiteral("IServiceGenerationPartieVerifiee"), AErreur);
    if (!service) return;
    int32_t corrigees = 0;
    // With exactly two parts at most one is repeated, and its value is also the other part's, so
    // the free value is known. With three or more, two values cannot be enough and nothing is
    // changed.
    if (base.XiPartieDeClasse->PartiesDeLaPartition(ANumero).size() == 2) {
        for (const uint32_t p : FRepetees) {
            const TypePartieDeClasse *partie = base.XiPartieDeClasse->Get(p);
            if (!partie) continue;
            // The kind is kept and the value switched: two parts at 1 become 1 and 2, two parts at
            // 2 become 2 and 1.
            service->ModifierGenerationAutomatique(p, partie->GenerationAutomatique,
                                                   partie->ValeurGeneration != 1 ? 1 : 2);
            ++corrigees;
        }
    }
    // Speaks only of what is left: three parts with one repeated give 1 - 0 = 1 uncorrected, while
    // a complete correction leaves AErreur null.
    if (corrigees != int32_t(FRepetees.size()))
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurPartition_RS_NonCorrigees),
                   int32_t(FRepetees.size()) - corrigees));
}

void TVerificateurCoherenceGenrePartieFixe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypePartition *partition = base.XiPartition->Get(ANumero);
    if (!partition) return;
    const bool fixe = EstFixe(partition->GenerationAutomatique);
    for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaPartition(ANumero)) {
        const TypePartieDeClasse *partie = base.XiPartieDeClasse->Get(p);
        if (!partie) continue;
        // A fixed partition demands its own kind of each part, so GAPDedoublement under
        // GAPFillesGarcons is reported. Any other partition accepts mixed kinds as long as none is
        // fixed: under GAPAucun, a GAPMatiere part passes and a GAPEleve part does not.
        const bool incoherente =
            fixe ? partie->GenerationAutomatique != partition->GenerationAutomatique
                 : EstFixe(partie->GenerationAutomatique);
        if (incoherente) {
            GenerationErreurStandard(
                AErreur, TexteVerificateur(VerificateurPartition_RS_Incoherence), ANumero);
            // One report per partition is enough, as the text names no part.
            return;
        }
    }
}
