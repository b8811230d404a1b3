/*
 * Checks how the verifier of constraints between two subjects of a class reports faults and
 * corrects them through a service. The fixture writes rows as given, faulty or not, and a fake
 * service registered on the base applies the changes to the same table. Tests first run without
 * correcting, to read the messages, or go straight to the correction, then look at which rows
 * remain and with what values. The last two tests change the service: one whose hour change does
 * nothing, and none at all.
 */
#include "verify/cours/VerificateurContrainteMatiereClasse.h"

#include "verify/contrats/ServiceContrainteMatiereClasseVerifiee.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes straight to the table, as the constraint service does.
class TFauxServiceContrainte : public TObjetInterfacable,
                               public IServiceContrainteMatiereClasseVerifiee {
    TAV_INTERFACES(TFauxServiceContrainte, TObjetInterfacable,
                   IServiceContrainteMatiereClasseVerifiee)
public:
    explicit TFauxServiceContrainte(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Copies the row, changes one field and writes the whole row back, so the other fields keep
    // their values. The number must exist, as the result of Get is read without a test.
    void ModifierMaxHeures(uint32_t ANumero, uint32_t AMaxHeures) override {
        TypeContrainteMatiereClasse c = *FBase.XiContrainteMatiereClasse->Get(ANumero);
        c.MaxHeures = AMaxHeures;
        FBase.XiContrainteMatiereClasse->Modifier(ANumero, c);
    }
    void ModifierGenreSuccessionImposee(uint32_t ANumero,
                                        TypeGenreSuccessionImposee AGenre) override {
        TypeContrainteMatiereClasse c = *FBase.XiContrainteMatiereClasse->Get(ANumero);
        c.GenreSuccessionImposee = AGenre;
        FBase.XiContrainteMatiereClasse->Modifier(ANumero, c);
    }
    // Deletes the row and, on request, its mirror: the row of the same class and kind with the two
    // subjects swapped. For A and B of kind DeuxJours that is B and A of kind DeuxJours. Both
    // numbers go in a single call.
    void Supprimer(uint32_t ANumero, bool ASupprimerSymetrique) override {
        TCardinalDynArray numeros{ANumero};
        // This is a reference to the row in the table, so its fields are all used before the
        // deletion below.
        const TypeContrainteMatiereClasse &c = *FBase.XiContrainteMatiereClasse->Get(ANumero);
        // Filled by ExisteContrainte with the number of the mirror; it is added to the list only
        // when that call returns true.
        uint32_t symetrique = 0;
        if (ASupprimerSymetrique &&
            FBase.XiContrainteMatiereClasse->ExisteContrainte(
                c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite, symetrique))
            numeros.append(symetrique);
        FBase.XiContrainteMatiereClasse->SupprimerNumeros(numeros);
    }

private:
    // Held by reference and not owned: the base must still exist whenever a method is called.
    TBaseViVur &FBase;
};

struct ContrainteMatiereClasseVerifiee : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Members are initialised in the order they are declared, and this one and the subjects below
    // create rows in Base, so Base has to stay first.
    uint32_t Classe = Base->CreerClasse(u"3A"_s);
    uint32_t A = Matiere(u"MATHS"_s), B = Matiere(u"FRANCAIS"_s);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // Adds a row for the fixture's class exactly as asked, with no mirror. A test that wants the
    // pair calls it twice with the subjects swapped.
    uint32_t Contrainte(uint32_t AMatiere1, uint32_t AMatiere2,
                        TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures = 0,
                        TypeGenreSuccessionImposee ASuccession = gsiAucune) {
        TypeContrainteMatiereClasse c;
        Base->XiContrainteMatiereClasse->ValeursParDefautDe(c);
        c.NumeroClasse = Classe;
        c.NumeroMatiere1 = AMatiere1;
        c.NumeroMatiere2 = AMatiere2;
        c.Incompatibilite = AGenre;
        c.MaxHeures = AMaxHeures;
        c.GenreSuccessionImposee = ASuccession;
        return Base->XiContrainteMatiereClasse->Creer(c);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurContrainteMatiereClasse>(
            *Base, Base->XiContrainteMatiereClasse, ACorriger);
    }
    // Gives the row as it now stands. Tests that expect it to survive a correction assert the
    // pointer before they read a field.
    const TypeContrainteMatiereClasse *Lue(uint32_t ANumero) {
        return Base->XiContrainteMatiereClasse->Get(ANumero);
    }
};

const QString KSymetrique =
    u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro "_s;

// The mirrored row: wanted on the kinds that hold both ways, its hour limit equal from
// SuccessionInterdite on; the oriented kinds and a subject paired with itself need none.
TEST_F(ContrainteMatiereClasseVerifiee, SymetriqueSelonLeGenre) {
    // Faute tells whether the first row must be reported for its mirror; MaxHeuresSymetrique
    // counts only when AvecSymetrique is set.
    struct Cas {
        TypeIncompatibiliteMatiereClasse Genre;
        uint32_t MaxHeures, MaxHeuresSymetrique;
        bool AvecSymetrique, MemeMatiere, Faute;
    };
    // MaxHJournee shows the hour rule: limits 3 and 2 are a fault, 3 and 3 are not. EcartDj has no
    // mirror but pairs A with A, so it passes.
    const Cas cas[] = {
        {MemeJournee, 0, 0, false, false, true},
        {MemeJournee, 0, 0, true, false, false},
        {SuccessionInterdite, 0, 0, false, false, false},
        {OrdreHebdo, 0, 0, false, false, false},
        {MaxHJournee, 3, 2, true, false, true},
        {MaxHJournee, 3, 3, true, false, false},
        {EcartDj, 2, 2, false, true, false},
    };
    // The table is emptied at each turn, otherwise rows of an earlier case could serve as the
    // mirror of the next one or add their own messages.
    for (const Cas &c : cas) {
        Base->XiContrainteMatiereClasse->SupprimerNumeros(
            Base->XiContrainteMatiereClasse->TousLesNumeros());
        const uint32_t deuxieme = c.MemeMatiere ? A : B;
        const uint32_t n = Contrainte(A, deuxieme, c.Genre, c.MaxHeures,
                                      c.Genre == SuccessionImposee ? gsiJplus1 : gsiAucune);
        if (c.AvecSymetrique) Contrainte(deuxieme, A, c.Genre, c.MaxHeuresSymetrique);
        const QString rapport = Verifier(false);
        // Looks for the mirror message of this row alone, so other messages in the report do not
        // change the result.
        EXPECT_EQ(rapport.contains(KSymetrique + QString::number(n)), c.Faute)
            << int(c.Genre) << " " << rapport.toStdString();
    }
}

// Without the row for B and A, the row for A and B is deleted; the oriented kinds stay.
TEST_F(ContrainteMatiereClasseVerifiee, SansSymetriqueLaContrainteEstSupprimee) {
    // The verifier corrects through this service; SansServiceRienNeChange shows that without it
    // the rows stay as they are.
    InstallerServiceEssai<IServiceContrainteMatiereClasseVerifiee, TFauxServiceContrainte>(*Base);
    // Three kinds on the same two subjects: MemeJournee has no mirror and must go, OrdreHebdo
    // needs none, DeuxJours has its own. A mirror of one kind thus does not serve for another.
    const uint32_t seule = Contrainte(A, B, MemeJournee);
    const uint32_t orientee = Contrainte(A, B, OrdreHebdo);
    const uint32_t paire = Contrainte(A, B, DeuxJours);
    const uint32_t miroir = Contrainte(B, A, DeuxJours);

    Verifier(false);
    // The run with false has reported but not deleted, so the deletion checked next comes from the
    // correcting run.
    ASSERT_TRUE(Base->XiContrainteMatiereClasse->Existe(seule));
    Verifier(true);
    EXPECT_FALSE(Base->XiContrainteMatiereClasse->Existe(seule));
    for (const uint32_t n : {orientee, paire, miroir})
        EXPECT_TRUE(Base->XiContrainteMatiereClasse->Existe(n)) << n;
    EXPECT_EQ(Verifier(false), QString());
}

// An hour limit on a kind without hours: 0 at the first correction, the row kept.
TEST_F(ContrainteMatiereClasseVerifiee, MaxHeuresRemisAZero) {
    InstallerServiceEssai<IServiceContrainteMatiereClasseVerifiee, TFauxServiceContrainte>(*Base);
    // Both rows of the pair carry the limit 3, so the mirror rule is met and the hour limit is the
    // only fault.
    const uint32_t ab = Contrainte(A, B, MemeJournee, 3);
    const uint32_t ba = Contrainte(B, A, MemeJournee, 3);
    const uint32_t horaire = Contrainte(A, B, MaxHJournee, 3);
    // Mirror with the same limit, needed because MaxHJournee without it would be a fault of its
    // own and the row could not be expected to stay.
    Contrainte(B, A, MaxHJournee, 3);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(
        u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro %1"_s
            .arg(ab)))
        << test.toStdString();
    EXPECT_EQ(Lue(ab)->MaxHeures, 3u);

    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Correction MaxHeure pour la ContrainteMatiereClasse numéro %1"_s.arg(ab)))
        << correction.toStdString();
    // Setting the limit to 0 is enough: the row passes when it is looked at again, so no deletion
    // may follow.
    EXPECT_FALSE(correction.contains(u"Suppression ContrainteMatiereClasse"_s))
        << correction.toStdString();
    ASSERT_TRUE(Lue(ab) && Lue(ba));
    EXPECT_EQ(Lue(ab)->MaxHeures, 0u);
    EXPECT_EQ(Lue(ba)->MaxHeures, 0u);
    // On a kind that counts hours the limit is legitimate and keeps its 3.
    EXPECT_EQ(Lue(horaire)->MaxHeures, 3u);
    EXPECT_EQ(Verifier(false), QString());
}

// A kind of succession on another kind is cleared; an imposed succession without its kind
// goes at once, with its mirrored row.
TEST_F(ContrainteMatiereClasseVerifiee, GenreDeSuccessionImposee) {
    InstallerServiceEssai<IServiceContrainteMatiereClasseVerifiee, TFauxServiceContrainte>(*Base);
    // A subject paired with itself needs no mirror, which leaves the kind of succession as the
    // only fault.
    const uint32_t avecGenre = Contrainte(A, A, MemeJournee, 0, gsiJplus1);
    // Takes the default gsiAucune, the opposite fault: the kind demands a succession but none is
    // given. Its mirror below has the same fault.
    const uint32_t sansGenre = Contrainte(A, B, SuccessionImposee);
    const uint32_t miroir = Contrainte(B, A, SuccessionImposee);
    const uint32_t saine = Contrainte(B, B, SuccessionImposee, 0, gsiDemiJournee);

    const QString test = Verifier(false);
    // One message covers both directions, gsiAucune on SuccessionImposee and another value on a
    // different kind, so the three rows are looked for with the same text.
    for (const uint32_t n : {avecGenre, sansGenre, miroir})
        EXPECT_TRUE(test.contains(
            u"ContrainteMatiereClasse %1 : gsiAucune et SuccessionImposee devraient être exclusives"_s
                .arg(n)))
            << n << test.toStdString();

    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro %1"_s.arg(
            avecGenre)))
        << correction.toStdString();
    EXPECT_TRUE(
        correction.contains(u"Suppression ContrainteMatiereClasse numéro %1"_s.arg(sansGenre)))
        << correction.toStdString();
    // The two faults end differently: here the field is reset and the row kept, while sansGenre is
    // deleted.
    ASSERT_TRUE(Lue(avecGenre));
    EXPECT_EQ(Lue(avecGenre)->GenreSuccessionImposee, gsiAucune);
    EXPECT_FALSE(Base->XiContrainteMatiereClasse->Existe(sansGenre));
    EXPECT_FALSE(Base->XiContrainteMatiereClasse->Existe(miroir));
    EXPECT_TRUE(Base->XiContrainteMatiereClasse->Existe(saine));
    EXPECT_EQ(Verifier(false), QString());
}

// A service that keeps the fault: the row is deleted at its second correction, never looped.
class TFauxServiceSansEffet : public TFauxServiceContrainte {
    TAV_CLASSE(TFauxServiceSansEffet, TFauxServiceContrainte)
public:
    using TFauxServiceContrainte::TFauxServiceContrainte;
    // Leaves the limit at 3, so the verifier finds the same fault again after its correction.
    // Supprimer is inherited and still works, which lets the deletion that follows succeed.
    void ModifierMaxHeures(uint32_t, uint32_t) override {}
};

TEST_F(ContrainteMatiereClasseVerifiee, UneSecondeCorrectionSupprime) {
    InstallerServiceEssai<IServiceContrainteMatiereClasseVerifiee, TFauxServiceSansEffet>(*Base);
    const uint32_t ab = Contrainte(A, B, MemeJournee, 3);
    const uint32_t ba = Contrainte(B, A, MemeJournee, 3);
    const QString correction = Verifier(true);
    // Exactly one attempt at the limit is allowed for this row; a second message would mean that
    // the verifier tried the same change again.
    EXPECT_EQ(correction.count(
                  u"Correction MaxHeure pour la ContrainteMatiereClasse numéro %1"_s.arg(ab)),
              1)
        << correction.toStdString();
    EXPECT_TRUE(correction.contains(u"Suppression ContrainteMatiereClasse numéro %1"_s.arg(ab)));
    EXPECT_FALSE(Base->XiContrainteMatiereClasse->Existe(ab));
    // The mirror must not outlive the row, since alone it would break the mirror rule.
    EXPECT_FALSE(Base->XiContrainteMatiereClasse->Existe(ba));
}

// With no service installed, a correcting run names the missing service in its report and leaves
// the limit at 3.
TEST_F(ContrainteMatiereClasseVerifiee, SansServiceRienNeChange) {
    const uint32_t ab = Contrainte(A, B, MemeJournee, 3);
    Contrainte(B, A, MemeJournee, 3);
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(u"Service IServiceContrainteMatiereClasseVerifiee absent"_s))
        << correction.toStdString();
    ASSERT_TRUE(Lue(ab));
    EXPECT_EQ(Lue(ab)->MaxHeures, 3u);
}

} // namespace
