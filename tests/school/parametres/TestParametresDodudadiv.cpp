/*
 * Tests the block of consultation modes: activation, enciphered passwords and access rights, held
 * in a real storage with transactions. A setter compares the new value with the old and lets the
 * storage take a snapshot before a real change; a rollback reads that snapshot back. The tests
 * compare the serialised state before and after to see both effects. Modes are numbered from 1 but
 * the rights records from 0, so record 0 belongs to mode 1.
 */
#include "school/parametres/ParametresDodudadiv.h"

#include "school/parametres/BlocEnBase.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from an initialised base, so the expected values are those of a new base and
// not of a bare block.
struct TModes : TBlocEnBase<TParametresDodudadiv> {
    TModes() { Bloc->InitialiserNouvelleBase(); }
};

// The flags set, by number.
template <int N> QList<int> DrapeauxDe(const TDroitsConsultation<N> &ADroits) {
    QList<int> r;
    for (int n = 1; n <= N; ++n)
        if (ADroits.Drapeau(n)) r << n;
    return r;
}

// The numbers from 1 to ADernier without those in ASauf: DeUnA(11, {9}) gives 1 to 8, then 10 and
// 11.
QList<int> DeUnA(int ADernier, std::initializer_list<int> ASauf = {}) {
    QList<int> r;
    for (int n = 1; n <= ADernier; ++n)
        if (std::find(ASauf.begin(), ASauf.end(), n) == ASauf.end()) r << n;
    return r;
}

} // namespace

// A new base: both modes off without password, mode 1 with the default consultation's
// rights; the presets.
TEST(ParametresDodudadiv, NouvelleBaseEtPreselections) {
    TModes t;
    const TParametresDodudadiv &b = *t.Bloc;
    for (int32_t mode : {1, 2}) {
        EXPECT_FALSE(b.GetModeActif(mode));
        EXPECT_TRUE(b.GetMotDePasseMode(mode).FValeurChiffree.isEmpty());
        EXPECT_EQ(b.GetMotDePasseMode(mode).ValeurHexa(), u"00000000"_s);
        EXPECT_EQ(b.GetIdentifiantMode(mode), TGUID());
    }
    struct Cas {
        QList<int> drapeaux, attendus;
        uint32_t nbAvant, nbApres;
    };
    // Five records are checked, two of full rights and three of reduced ones. Each pairs the flags
    // found with those expected and carries its two counts, which must be 0 before and 1 after
    // even where no flag is set.
    const Cas cas[] = {
        {DrapeauxDe(b.GetDroitsMode(0)), DeUnA(14, {13}), b.GetDroitsMode(0).NbAvant,
         b.GetDroitsMode(0).NbApres},
        {DrapeauxDe(b.GetDroitsMode(1)),
         {},
         b.GetDroitsMode(1).NbAvant,
         b.GetDroitsMode(1).NbApres},
        {DrapeauxDe(b.GetDroitsReduitsMode(0)),
         {1, 2, 3, 4, 5, 6, 7, 10},
         b.GetDroitsReduitsMode(0).NbAvant,
         b.GetDroitsReduitsMode(0).NbApres},
        {DrapeauxDe(b.GetDroitsReduitsMode(1)),
         {},
         b.GetDroitsReduitsMode(1).NbAvant,
         b.GetDroitsReduitsMode(1).NbApres},
        {DrapeauxDe(b.GetDroitsReduitsMode(2)), DeUnA(11, {9}), b.GetDroitsReduitsMode(2).NbAvant,
         b.GetDroitsReduitsMode(2).NbApres},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(c.drapeaux, c.attendus);
        EXPECT_EQ(c.nbAvant, 0u);
        EXPECT_EQ(c.nbApres, 1u);
    }
    EXPECT_TRUE(DroitsConsultationParDefaut() == b.GetDroitsMode(0));
    // The complete rights set all 14 flags, including the 13 that the default leaves out, and
    // widen both counts to 62.
    const TypeDroitsModeConsultation complets = DroitsConsultationComplets();
    EXPECT_EQ(DrapeauxDe(complets), DeUnA(14));
    EXPECT_EQ(complets.NbAvant, 62u);
    EXPECT_EQ(complets.NbApres, 62u);
    // Full rights have 14 flags and reduced ones 11, so 15 and 12 are the first numbers refused.
    // Mode 0 and reduced record 3 lie just outside their own ranges. These getters throw, whereas
    // the setters in the next test ignore a bad number.
    EXPECT_THROW(complets.Drapeau(15), ERangeError);
    EXPECT_THROW(b.GetDroitsReduitsMode(0).Drapeau(12), ERangeError);
    EXPECT_THROW(b.GetModeActif(0), ERangeError);
    EXPECT_THROW(b.GetDroitsReduitsMode(3), ERangeError);
}

// Each setter takes the snapshot only when the value differs; a mode or record number out
// of range changes nothing; nothing is ever told to the stored form, and the rollback
// gives back the passwords as they were.
TEST(ParametresDodudadiv, SettersEtRetourArriere) {
    TModes t;
    TParametresDodudadiv &b = *t.Bloc;
    // These changes come before the first transaction, so the state to return to holds a real
    // password and an active mode, which a rollback that merely reset the block would lose. Here
    // the value comes first and the mode second; the rights setters take the record number first.
    b.SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"secret"_s), 1);
    b.SetModeActif(true, 1);
    const TypeMotDePasseChiffre avant1 = b.GetMotDePasseMode(1);
    const QByteArray etat = t.Etat();

    // One flag differs from record 1. The same value serves twice: with number 2, past the last
    // record, it must be ignored, and with number 1 it must count as a change.
    TypeDroitsModeConsultation autre = b.GetDroitsMode(1);
    autre.SetDrapeau(6, true);
    // Here a count differs and the flags do not, so the comparison of rights has to include the
    // counts.
    TypeDroitsModeConsultationReduit reduit = b.GetDroitsReduitsMode(1);
    reduit.NbApres = 62;
    struct Cas {
        const char *nom;
        std::function<void(TParametresDodudadiv &)> changer;
        bool instantane;
    };
    // The rows marked false cover numbers out of range and values equal to the current ones; those
    // marked true are real changes. For a password, equality is judged on the enciphered value:
    // avant1 given back as it was changes nothing.
    const Cas cas[] = {
        {"mode 3", [](TParametresDodudadiv &p) { p.SetModeActif(true, 3); }, false},
        {"mode 0", [](TParametresDodudadiv &p) { p.SetModeActif(true, 0); }, false},
        {"mode actif égal", [](TParametresDodudadiv &p) { p.SetModeActif(true, 1); }, false},
        {"droits égaux", [](TParametresDodudadiv &p) { p.SetDroitsMode(1, p.GetDroitsMode(1)); },
         false},
        {"droits numéro 2", [&](TParametresDodudadiv &p) { p.SetDroitsMode(2, autre); }, false},
        {"droits réduits numéro 2",
         [&](TParametresDodudadiv &p) { p.SetDroitsReduitsMode(2, reduit); }, false},
        {"même mot de passe", [&](TParametresDodudadiv &p) { p.SetMotDePasseMode(avant1, 1); },
         false},
        {"mot de passe mode 3",
         [](TParametresDodudadiv &p) {
             p.SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"x"_s), 3);
         },
         false},
        {"un drapeau", [&](TParametresDodudadiv &p) { p.SetDroitsMode(1, autre); }, true},
        {"droits réduits", [&](TParametresDodudadiv &p) { p.SetDroitsReduitsMode(1, reduit); },
         true},
        {"mode 2 actif", [](TParametresDodudadiv &p) { p.SetModeActif(true, 2); }, true},
        // The same text under a new key: other enciphered bytes.
        {"mot de passe rechiffré",
         [](TParametresDodudadiv &p) {
             p.SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"secret"_s), 1);
         },
         true},
    };
    // Each case has its own transaction and is rolled back, so the next one starts from the same
    // state. The snapshot and the state are checked separately: a snapshot without a change, or a
    // change without one, would each fail.
    for (const Cas &c : cas) {
        const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
        c.changer(b);
        EXPECT_EQ(t.AInstantane(transaction), c.instantane) << c.nom;
        EXPECT_EQ(t.Etat() != etat, c.instantane) << c.nom;
        transaction->Rollback();
        EXPECT_EQ(t.Etat(), etat) << c.nom;
    }
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());

    // Both passwords changed in one transaction: one snapshot, and after the rollback they
    // are the same enciphered values, which still compare equal to their texts.
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    b.SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"autre"_s), 1);
    b.SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"deux"_s), 2);
    transaction->Rollback();
    EXPECT_EQ(b.GetMotDePasseMode(1).FValeurChiffree, avant1.FValeurChiffree);
    EXPECT_EQ(b.GetMotDePasseMode(1).FModeComparaison, avant1.FModeComparaison);
    EXPECT_TRUE(b.GetMotDePasseMode(1).MemeValeurQue(avant1));
    EXPECT_TRUE(b.GetMotDePasseMode(1).MemeValeurQue(u"secret"_s));
    // Mode 2 had no password before the transaction, so the rollback has to empty it again and not
    // just restore mode 1.
    EXPECT_TRUE(b.GetMotDePasseMode(2).FValeurChiffree.isEmpty());
    EXPECT_EQ(t.Etat(), etat);
}

// The snapshot's layout: the flags and the modes' passwords as their texts, the rights
// with their counts after the ninth flag.
TEST(ParametresDodudadiv, Instantane) {
    TModes t;
    TParametresDodudadiv &b = *t.Bloc;
    // Flags 1 and 14 are the two ends of the record, and the counts 2 and 62 differ, so a shift or
    // a swap is visible in the bytes.
    TypeDroitsModeConsultation droits;
    droits.SetDrapeau(1, true);
    droits.SetDrapeau(14, true);
    droits.NbAvant = 2;
    droits.NbApres = 62;
    b.SetDroitsMode(0, droits);
    const QByteArray o = t.Etat();
    // General flag, mode 1 active, its password "00000000" as a String, its 16 bytes.
    EXPECT_EQ(o.left(2 + 4 + 8).toHex(),
              QByteArray("000008000000") + QByteArray("3030303030303030"));
    // For each of the two modes come one byte for the active flag, four for the length of the
    // password's text, eight for the text and sixteen for the identifier, 29 in all. With the
    // general flag in front, the rights begin at 2 * 29 + 1 = 59.
    const qsizetype droitsMode1 = 2 * (1 + 4 + 8 + 16) + 1;
    // Nine flags with the first set, then 2 and 62 as four-byte numbers, low byte first (62 is
    // 3e), then the five remaining flags with the last set.
    EXPECT_EQ(o.mid(droitsMode1, 9 + 8 + 5).toHex(), QByteArray("010000000000000000"
                                                                "02000000"
                                                                "3e000000"
                                                                "0000000001"));
    // 59 bytes, two full records of 22 and three reduced ones of 19 give 160, so nothing follows
    // the rights.
    EXPECT_EQ(o.size(), droitsMode1 + 2 * (14 + 8) + 3 * (11 + 8));

    const TPtr<TParametresDodudadiv> relu = Creer<TParametresDodudadiv>();
    // The block that reads starts with a password in mode 2, which the snapshot must replace; a
    // reader that skipped an empty password would leave it there, and the bytes written back would
    // differ.
    relu->SetMotDePasseMode(TypeMotDePasseChiffre::Create(u"perdu"_s), 2);
    relu->LireInstantane(Lecteur(o).get());
    EXPECT_EQ(TInfosRollbackParametresBase::Instantane(*relu), o);
    EXPECT_TRUE(relu->GetDroitsMode(0) == droits);
}
