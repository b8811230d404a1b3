/*
 * Checks the class-part verifier: the class and partition a part refers to, its generation mode
 * and value, its pupils, and its links with other parts when its partition is GAEV.
 * PartiesDeClasse builds two classes with a partition each and registers a substitute deletion
 * service; LiensGaev extends it with a GAEV partition, four parts, a link service and a counted
 * lock. The tests insert faulty rows straight into the tables, run the verifier, and compare the
 * report, the rows left and the calls the substitutes noted. Several repeat the run, to tell a
 * repaired fault from one that is only reported.
 */
#include "verify/classes/VerificateurPartieDeClasse.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicePartieDeClasseVerifiee.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The class-part deletion on the table, each call noted.
class TFauxServicePartie : public TObjetInterfacable, public IServicePartieDeClasseVerifiee {
    TAV_INTERFACES(TFauxServicePartie, TObjetInterfacable, IServicePartieDeClasseVerifiee)
public:
    explicit TFauxServicePartie(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    TCardinalDynArray Supprimees;

    // The number is noted before the row goes, so Supprimees holds the requests in call order.
    void Supprimer(uint32_t APartie) override {
        Supprimees.append(APartie);
        FBase.XiPartieDeClasse->SupprimerNumeros(TCardinalDynArray{APartie});
    }

private:
    TBaseViVur &FBase;
};

// Classes 4A and 4B, each with a partition.
struct PartiesDeClasse : TAnneeScolaireEssai {
    // Member initialisers run before SetUp, so Base has to be available as soon as the base
    // fixture is constructed.
    TPtr<TFauxServicePartie> Service = Creer<TFauxServicePartie>(*Base);
    uint32_t A = 0, B = 0, PartitionA = 0, PartitionB = 0;

    void SetUp() override {
        // The base fixture's own preparation comes first, since the classes and partitions below
        // are created on what it sets up.
        TAnneeScolaireEssai::SetUp();
        Base->DictionnaireExtensions().AjouterExtension(
            IServicePartieDeClasseVerifiee::IID,
            TPtr<IInterface>(static_cast<IServicePartieDeClasseVerifiee *>(Service.get())));
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
        PartitionA = Partition(A);
        PartitionB = Partition(B);
    }
    // The name is built from the number of rows already present, so partitions created one after
    // the other get different names.
    uint32_t Partition(uint32_t AClasse, bool AGaev = false) {
        TypePartition r;
        Base->XiPartition->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Gaev = AGaev;
        r.Nom = u"Partition %1"_s.arg(Base->XiPartition->NombreArticles());
        return Base->XiPartition->Creer(r);
    }
    // The class and the partition are given separately and not compared, which lets a test put a
    // part of 4B in a partition of 4A. AValeur depends on AGenre: for GAPEleve it is the number of
    // the pupil, for GAPDedoublement a small value such as 2.
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString &ANom,
                    TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, uint32_t AValeur = 0) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        r.GenerationAutomatique = AGenre;
        r.ValeurGeneration = AValeur;
        return Base->XiPartieDeClasse->Creer(r);
    }
    // Creates a new pupil at each call and attaches it to the part through a relation row. A test
    // that needs a given pupil in a part has to write that row itself.
    uint32_t Eleve(uint32_t APartie, const QString &ANom) {
        const uint32_t e = Base->CreerEleve(ANom);
        Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::PartieDivision, APartie, e, J(2021, 9, 1), J(2022, 7, 1)});
        return e;
    }
    // Gives null once the part is deleted, which is how the tests check for a deletion. A test
    // that reads a field through it relies on the part being there.
    const TypePartieDeClasse *P(uint32_t APartie) const {
        return Base->XiPartieDeClasse->Get(APartie);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurPartieDeClasse>(*Base, Base->XiPartieDeClasse, ACorriger);
    }
};

TEST_F(PartiesDeClasse, UnePartieNommeeDeLaClasseVideEstSupprimeeSiRienNeLaTient) {
    const uint32_t vide = Base->XiClasse->NumeroClasseVide();
    const uint32_t reservee = Base->XiPartieDeClasse->NumeroPartieParDefaut();
    // The default part is also expected to survive the correction, a check that would mean nothing
    // if its number were zero.
    ASSERT_NE(reservee, 0u);
    const uint32_t libre = Partie(vide, 0, u"Égarée"_s);
    const uint32_t tenue = Partie(vide, 0, u"Tenue"_s);
    Eleve(tenue, u"DUPONT"_s);

    const QString texte = Verifier(true);
    EXPECT_TRUE(
        texte.contains(u"NumeroClasse incorrect pour la PartieDeClasse numéro %1"_s.arg(libre)))
        << texte.toStdString();
    EXPECT_FALSE(P(libre));
    // The checked deletion refuses the part a pupil holds: the refusal is reported, the part
    // and its pupil stay.
    EXPECT_TRUE(
        texte.contains(u"NumeroClasse incorrect pour la PartieDeClasse numéro %1"_s.arg(tenue)));
    EXPECT_TRUE(P(tenue));
    EXPECT_TRUE(P(reservee));
    // The fault could not be repaired, so a later run must still report it.
    EXPECT_TRUE(Verifier(false).contains(u"numéro %1"_s.arg(tenue)));
}

TEST_F(PartiesDeClasse, UnePartieDUneAutreClasseSuitSaPartitionSiPersonneNeLaNomme) {
    // Both parts belong to 4B but sit in the partition of 4A. Only the pupils differ: seule has
    // none and can be moved to the partition's class, while moving peuplee would put its two
    // pupils in a part of another class.
    const uint32_t seule = Partie(B, PartitionA, u"B1"_s);
    const uint32_t peuplee = Partie(B, PartitionA, u"B2"_s);
    Eleve(peuplee, u"DUPONT"_s);
    Eleve(peuplee, u"MARTIN"_s);

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"NumeroPartition incorrect pour la PartieDeClasse numéro %1 (2 élèves, 0 cours)"_s.arg(
            peuplee)))
        << texte.toStdString();
    EXPECT_EQ(P(seule)->NumeroClasse, A);
    EXPECT_EQ(P(peuplee)->NumeroClasse, B);
    // The second run separates the two outcomes: seule is repaired and no longer named, peuplee is
    // named again with the same counts.
    const QString encore = Verifier(true);
    EXPECT_FALSE(encore.contains(u"numéro %1"_s.arg(seule))) << encore.toStdString();
    EXPECT_TRUE(encore.contains(u"numéro %1 (2 élèves, 0 cours)"_s.arg(peuplee)));
}

TEST_F(PartiesDeClasse, LesReferencesEtLaGenerationSontReparees) {
    const uint32_t perdue = Partie(A, PartitionA, u"A1"_s);
    // For GAPDedoublement the value 3 is refused while the value 2 on the next part is accepted.
    // The repair resets the mode to GAPAucun and the value to 0 together, so no value is left
    // behind without a mode.
    const uint32_t dedoublee = Partie(A, PartitionA, u"A2"_s, GAPDedoublement, 3);
    const uint32_t moitie = Partie(A, PartitionA, u"A3"_s, GAPDedoublement, 2);
    const uint32_t sansPartition = Partie(B, PartitionB, u"B1"_s);
    Base->XiPartition->SupprimerNumeros(TCardinalDynArray{PartitionB});

    const QString texte =
        CorrigerTableEntiere<TVerificateurPartieDeClasse>(*Base, Base->XiPartieDeClasse);
    EXPECT_TRUE(texte.contains(
        u"GenerationAutomatique incorrect pour la PartieDeClasse numéro %1"_s.arg(dedoublee)))
        << texte.toStdString();
    EXPECT_EQ(P(dedoublee)->GenerationAutomatique, GAPAucun);
    EXPECT_EQ(P(dedoublee)->ValeurGeneration, 0u);
    EXPECT_EQ(P(moitie)->ValeurGeneration, 2u);
    EXPECT_TRUE(P(perdue));
    // The part whose partition was deleted goes with it, before any check meets it.
    EXPECT_FALSE(P(sansPartition));
    // Had the part outlived its partition, its reference would have been reported here.
    EXPECT_FALSE(texte.contains(u"NumeroPartition incorrect"_s));
    EXPECT_TRUE(Verifier(false).isEmpty());
}

TEST_F(PartiesDeClasse, LesPartiesGenereesEtLesPartiesDEleve) {
    // Two generated parts that differ in having a pupil or not: Dv1 is empty and must be reported,
    // Dv2 holds one and must not appear in the report.
    const uint32_t dvVide = Partie(A, PartitionA, u"Dv1"_s, GAPDorvaneNonGAEV);
    const uint32_t dvPeuplee = Partie(A, PartitionA, u"Dv2"_s, GADorvaneGAEV);
    Eleve(dvPeuplee, u"DURAND"_s);
    // The pupil is created before the part because its number is stored as the part's value. The
    // relation row is then written by hand to attach that same pupil, as the Eleve helper would
    // create another one.
    const uint32_t e = Base->CreerEleve(u"PETIT"_s);
    const uint32_t aLui = Partie(A, PartitionA, u"PETIT"_s, GAPEleve, e);
    Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
        0, TypeGenreRessource::PartieDivision, aLui, e, J(2021, 9, 1), J(2022, 7, 1)});
    const uint32_t f = Base->CreerEleve(u"GRAND"_s);
    const uint32_t partagee = Partie(A, PartitionA, u"GRAND"_s, GAPEleve, f);
    Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
        0, TypeGenreRessource::PartieDivision, partagee, f, J(2021, 9, 1), J(2022, 7, 1)});
    // A second pupil in a part meant for GRAND alone makes it the faulty one. PETIT's part holds
    // exactly its own pupil, hence the count of 1 expected below.
    Eleve(partagee, u"INTRUS"_s);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Partie générée pour Dv sans élève : Dv1"_s)) << test.toStdString();
    EXPECT_FALSE(test.contains(u"Dv2"_s));
    EXPECT_EQ(
        test.count(u"La partie à l'élève ne contient pas strictement l'élève correspondant"_s), 1);

    TPtr<IErreur> e2;
    TVerificateurPartieDeClasse::VerifierPartiesGenereesPourDv(*Base, e2);
    EXPECT_TRUE(
        TexteErreur(e2).contains(u"Suppression de la PartieDeClasse numéro %1"_s.arg(dvVide)));
    // Exactly one deletion, made by the direct call above: the run without correction has asked
    // for none, and Dv2 is spared because of its pupil.
    EXPECT_EQ(Service->Supprimees, TCardinalDynArray{dvVide});
    // Reported only: the shared pupil's part stays as it is.
    Verifier(true);
    EXPECT_TRUE(P(partagee));
}

// The link service on the table, both directions of a pair.
class TFauxServicesLiens : public TObjetInterfacable, public IServiceGestionPartiesVerifiee {
    TAV_INTERFACES(TFauxServicesLiens, TObjetInterfacable, IServiceGestionPartiesVerifiee)
public:
    explicit TFauxServicesLiens(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Refuser = false;

    // Sets the same flag on both directions of the pair, updating a row that exists and creating
    // one that does not. With only a G1 to X2 row at false, the first pass turns it to true and
    // the second creates X2 to G1 at true. The last argument is ignored.
    void LierLesParties(uint32_t A, uint32_t B, bool AObligatoire, bool) override {
        // Thrown before the call is noted or a row is written, so a refused link leaves no trace
        // in Appels or in the table.
        if (Refuser) throw Exception(u"refus"_s);
        Appels.append(u"Lier %1 %2"_s.arg(A).arg(B));
        TXiRelationPartiesDeClasse &liens = *FBase.XiRelationPartiesDeClasse;
        for (const auto &[p1, p2] : {std::pair{A, B}, std::pair{B, A}}) {
            // NumeroRelation answers 0 when no row goes from p1 to p2, which selects the creation
            // branch.
            if (const uint32_t n = liens.NumeroRelation(p1, p2)) {
                TypeRelationPartiesDeClasse r = liens.GetExistant(n);
                r.Obligatoire = AObligatoire;
                liens.Modifier(n, r);
            } else
                liens.Creer(TypeRelationPartiesDeClasse{0, p1, p2, AObligatoire});
        }
    }
    void DelierLesParties(uint32_t A, uint32_t B) override {
        Appels.append(u"Delier %1 %2"_s.arg(A).arg(B));
        FBase.XiRelationPartiesDeClasse->SupprimerNumeros(
            FBase.XiRelationPartiesDeClasse->RelationsEntreParties(A, B));
    }

private:
    TBaseViVur &FBase;
};

// Adds to class 4A a GAEV partition holding G1 and G2, beside the plain partition holding X1 and
// X2. The rule under test wants each G part linked to each X part with the obligatory flag, and no
// link between G1 and G2.
struct LiensGaev : PartiesDeClasse {
    TPtr<TFauxServicesLiens> Liens = Creer<TFauxServicesLiens>(*Base);
    // The substitute lock, counted.
    TPtr<TFauxServicesCours> Cours = TFauxServicesCours::Installer(*Base);
    uint32_t Gaev = 0, G1 = 0, G2 = 0, X1 = 0, X2 = 0;

    void SetUp() override {
        // Has to run first: it creates the class A and PartitionA that the parts below refer to.
        PartiesDeClasse::SetUp();
        auto &extensions = Base->DictionnaireExtensions();
        extensions.AjouterExtension(
            IServiceGestionPartiesVerifiee::IID,
            TPtr<IInterface>(static_cast<IServiceGestionPartiesVerifiee *>(Liens.get())));
        Gaev = Partition(A, true);
        G1 = Partie(A, Gaev, u"G1"_s);
        G2 = Partie(A, Gaev, u"G2"_s);
        X1 = Partie(A, PartitionA, u"X1"_s);
        X2 = Partie(A, PartitionA, u"X2"_s);
    }
    // Writes one direction only and bypasses the link service, so a test can build incomplete or
    // faulty pairs without adding to Appels.
    void Lien(uint32_t AP1, uint32_t AP2, bool AObligatoire) {
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, AP1, AP2, AObligatoire});
    }
};

} // namespace

namespace {

TEST_F(LiensGaev, UnePartieGaevEstLieeObligatoirementAuxPartiesDesAutresPartitions) {
    // Two faults are planted: the optional link G1 to X2 and the link between the sisters G1 and
    // G2. The other rows give the remaining pairs their obligatory link, so nothing else should be
    // reported.
    Lien(G1, X2, false);
    Lien(G1, G2, true);
    Lien(G1, X1, true);
    Lien(G2, X1, true);
    Lien(G2, X2, true);
    Lien(X1, G1, true);

    const QString test = Verifier(false);
    const qsizetype soeur = test.indexOf(
        u"Les parties G1 et G2 sont liées alors qu'elles appartiennent à la même partition GAEV."_s);
    const qsizetype optionnel = test.indexOf(
        u"La partie GAEV G1 est liée à la partie X2 qui n'apartient pas à la même partition, mais ce lien n'est pas obligatoire."_s);
    EXPECT_GE(soeur, 0) << test.toStdString();
    // indexOf gives -1 for a missing text, so with soeur at 0 or more this checks both that the
    // second message is there and that it comes after the first.
    EXPECT_GT(optionnel, soeur);
    EXPECT_FALSE(test.contains(u"GAEV X1"_s)) << "a part of a plain partition is not tested";

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction des liens de parties pour la partie GAEVG1"_s))
        << texte.toStdString();
    // The pair G1-G2 is met from G1 only: one call each.
    EXPECT_EQ(Liens->Appels,
              (QStringList{u"Lier %1 %2"_s.arg(G1).arg(X2), u"Delier %1 %2"_s.arg(G1).arg(G2)}));
    // A count back at zero means that each lock taken during the correction was released.
    EXPECT_EQ(Cours->VerrouAnnulations, 0);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(LiensGaev, UnLienManquantDevientObligatoireEtLeVerrouEstRenduMemeEnCasDeRefus) {
    // Three of the four required pairs are linked, which leaves G1 to X2 as the only one missing.
    Lien(G2, X1, true);
    Lien(G2, X2, true);
    Lien(G1, X1, true);
    EXPECT_TRUE(Verifier(false).contains(
        u"La partie GAEV G1 n'est pas liée à la partie X2 qui n'apartient pas à la même partition."_s));
    // The link service now throws in the middle of the correction. The lock must still come back
    // to zero and the part must remain, so a refusal may neither escape the verifier nor leave the
    // lock held.
    Liens->Refuser = true;
    Verifier(true);
    EXPECT_EQ(Cours->VerrouAnnulations, 0);
    EXPECT_TRUE(P(G1));

    Liens->Refuser = false;
    Verifier(true);
    const uint32_t lien = Base->XiRelationPartiesDeClasse->NumeroRelation(G1, X2);
    // Zero stands for no link, and the next line reads the row by this number, so the test stops
    // here if none was created.
    ASSERT_NE(lien, 0u);
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->GetExistant(lien).Obligatoire);
    EXPECT_TRUE(Verifier(false).isEmpty());
}

} // namespace
