/*
 * Checks the partition verifier: the generation values within a partition, the agreement of the
 * parts' mode with the partition's, and the number of imported partitions per class. The fixture
 * offers one class and helpers that insert partitions and parts with any mode and value. Tests
 * that look at the repair of values first install a substitute service that writes to the part
 * table; the others need none. Each test then reads the report and, where it matters, checks
 * whether the rows changed. The last test compares corrector counts for three related tables.
 */
#include "verify/classes/VerificateurPartition.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceGenerationPartieVerifiee.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/JeuCoefficient.h"
#include "school/previsionnel/EchecRepartitionEleve.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceGenerationPartie : public TObjetInterfacable,
                                     public IServiceGenerationPartieVerifiee {
    TAV_INTERFACES(TFauxServiceGenerationPartie, TObjetInterfacable,
                   IServiceGenerationPartieVerifiee)
public:
    explicit TFauxServiceGenerationPartie(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    // Mode and value are written in one Modifier call, so the row never holds the new mode with
    // the old value.
    void ModifierGenerationAutomatique(uint32_t APartie,
                                       TypeGenreGenerationAutomatiquePartie AGeneration,
                                       uint32_t AValeur) override {
        TypePartieDeClasse p = FBase.XiPartieDeClasse->GetExistant(APartie);
        p.GenerationAutomatique = AGeneration;
        p.ValeurGeneration = AValeur;
        FBase.XiPartieDeClasse->Modifier(APartie, p);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurPartition : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Initialised from Base, so it has to stay declared after it: members are built in declaration
    // order.
    uint32_t Classe = Base->CreerClasse(u"4A"_s);

    uint32_t Partition(TypeGenreGenerationAutomatiquePartie AGenre) {
        TypePartition p = Base->XiPartition->Defaut();
        p.Nom = u"P%1"_s.arg(Base->XiPartition->NombreArticles());
        p.NumeroClasse = Classe;
        p.GenerationAutomatique = AGenre;
        return Base->XiPartition->Creer(p);
    }
    // Nothing ties AGenre to the partition's own mode, so a test can create the disagreement it
    // wants to see reported.
    uint32_t Partie(uint32_t APartition, const QString &ANom, uint32_t AValeur,
                    TypeGenreGenerationAutomatiquePartie AGenre) {
        TypePartieDeClasse p = Base->XiPartieDeClasse->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = Classe;
        p.NumeroPartition = APartition;
        p.GenerationAutomatique = AGenre;
        p.ValeurGeneration = AValeur;
        return Base->XiPartieDeClasse->Creer(p);
    }
    uint32_t V(uint32_t APartie) const {
        return Base->XiPartieDeClasse->GetExistant(APartie).ValeurGeneration;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurPartition>(*Base, Base->XiPartition, ACorriger);
    }
};

TEST_F(VerificateurPartition, DeuxMoitiesDeMemeValeurSontReparees) {
    InstallerServiceEssai<IServiceGenerationPartieVerifiee, TFauxServiceGenerationPartie>(*Base);
    const uint32_t moities = Partition(GAPDedoublement);
    // Created in the other order than their names: the second by name is repaired.
    const uint32_t b = Partie(moities, u"4A groupe 2"_s, 2, GAPDedoublement);
    // Both halves hold 2. Going by name, groupe 1 keeps its value and groupe 2 is the duplicate,
    // although it was created first.
    const uint32_t a = Partie(moities, u"4A groupe 1"_s, 2, GAPDedoublement);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"La partition possède des parties (%1) avec des valeurs générations "
                              u"non unique"_s.arg(b)))
        << test.toStdString();
    // The run without correction has named the part but must not have written to it.
    EXPECT_EQ(V(b), 2u);
    Verifier(true);
    EXPECT_EQ(V(a), 2u);
    // The duplicate takes the other half's value, so the pair ends as 2 and 1 and the next run
    // finds nothing.
    EXPECT_EQ(V(b), 1u);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurPartition, LesTiersNeSontQueSignales) {
    InstallerServiceEssai<IServiceGenerationPartieVerifiee, TFauxServiceGenerationPartie>(*Base);
    const uint32_t tiers = Partition(GAPUnTiersDeuxTiers);
    // A braced list is evaluated from left to right, so parties follows the creation order T1, T2,
    // T3 and the indexes used below are reliable.
    const std::vector<uint32_t> parties = {Partie(tiers, u"T1"_s, 1, GAPUnTiersDeuxTiers),
                                           Partie(tiers, u"T2"_s, 1, GAPUnTiersDeuxTiers),
                                           Partie(tiers, u"T3"_s, 1, GAPUnTiersDeuxTiers)};
    const QString texte = Verifier(true);
    // Three parts share the value 1: the first is taken as correct and the two others are listed
    // as duplicates. Unlike the halves, they keep their value even when correcting, and the report
    // counts 2 parts left uncorrected.
    EXPECT_TRUE(texte.contains(u"(%1, %2)"_s.arg(parties[1]).arg(parties[2])))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"2 partie(s) n'a(ont) pu être corrigée(s)")) << texte.toStdString();
    for (const uint32_t p : parties) EXPECT_EQ(V(p), 1u);
}

TEST_F(VerificateurPartition, LesGenresDesPartiesSuiventCeluiDeLaPartition) {
    struct TCas {
        TypeGenreGenerationAutomatiquePartie Partition, Partie;
        bool Incoherent;
    };
    // The pairs cover equal modes, which are accepted, and unequal ones in both directions: a
    // partition with a mode and a part without, then the reverse.
    for (const TCas &c :
         {TCas{GAPDedoublement, GAPDedoublement, false}, TCas{GAPDedoublement, GAPAucun, true},
          TCas{GAPAucun, GAPAucun, false}, TCas{GAPAucun, GAPEleve, true}}) {
        // Both tables are emptied at each turn, as the rows of an earlier incoherent case would
        // otherwise make a coherent one fail. The parts go before the partitions they refer to.
        Base->XiPartieDeClasse->Vider();
        Base->XiPartition->Vider();
        const uint32_t p = Partition(c.Partition);
        // A pupil's part names its pupil by its value.
        Partie(p, u"G1"_s, c.Partie == GAPEleve ? Base->CreerEleve(u"MARTIN"_s) : 1, c.Partie);
        EXPECT_EQ(Verifier(false).contains(
                      u"Incohérence de GenerationAUtomatique entre la partition et ses parties"),
                  c.Incoherent)
            << int(c.Partition) << " " << int(c.Partie);
    }
}

// Cuts a report at each run of line ends or ¤ signs and trims the pieces, so that a test can ask
// for a whole line. A plain search for a line ending in "4B" would also succeed on one ending in
// "4B,4C".
QStringList Lignes(const QString &ARapport) {
    QStringList lignes;
    for (const QString &l : ARapport.split(QRegularExpression(u"[\\r\\n¤]+"_s)))
        lignes << l.trimmed();
    return lignes;
}

// Two Sconet partitions of 4B and one of 4C name 4B only; the Dorvane ones are counted apart.
// Reported only: nothing changes when correcting.
TEST_F(VerificateurPartition, UnePartitionImporteeParClasse) {
    const uint32_t b = Base->CreerClasse(u"4B"_s), c = Base->CreerClasse(u"4C"_s);
    // Takes the class as an argument, whereas the fixture's Partition helper puts every partition
    // in 4A.
    const auto importee = [&](uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre) {
        TypePartition p = Base->XiPartition->Defaut();
        p.Nom = u"P%1"_s.arg(Base->XiPartition->NombreArticles());
        p.NumeroClasse = AClasse;
        p.GenerationAutomatique = AGenre;
        return Base->XiPartition->Creer(p);
    };
    importee(b, GAPSconet);
    importee(b, GAPSconet);
    importee(c, GAPSconet);
    importee(c, GAPDorvaneNonGAEV);
    const QString test = Verifier(false);
    EXPECT_TRUE(Lignes(test).contains(u"Plusieurs partitions Sconet pour les classes : 4B"_s))
        << test.toStdString();
    // 4C has a single Dorvane partition at this point, and one per class is accepted.
    EXPECT_FALSE(test.contains(u"DORVANE"_s)) << test.toStdString();

    importee(c, GAPDorvaneNonGAEV);
    importee(b, GAPDorvaneNonGAEV);
    importee(b, GAPDorvaneNonGAEV);
    const int32_t avant = Base->XiPartition->NombreArticles();
    const QString correction = Verifier(true);
    // Now 4B and 4C have two Dorvane partitions each. 4B is named first although those of 4C were
    // created earlier.
    EXPECT_TRUE(Lignes(correction)
                    .contains(u"Plusieurs partitions DORVANE NON GAEV pour les classes : 4B,4C"_s))
        << correction.toStdString();
    EXPECT_EQ(Base->XiPartition->NombreArticles(), avant);
}

TEST_F(VerificateurPartition, ChaqueCorrecteurTrouveSonChamp) {
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(Base, EquipePedagogiquePersonnalisee, 2),
        TAV_CAS_CORRECTEURS(Base, JeuCoefficient, 2),
        TAV_CAS_CORRECTEURS(Base, EchecRepartitionEleve, 3),
    };
    // The two counts of a case have to be equal; the name is printed so that a failure tells which
    // table is concerned.
    for (const TCasCorrecteurs &k : cas) EXPECT_EQ(k.Retenus, k.Declares) << k.Nom;
}

} // namespace
