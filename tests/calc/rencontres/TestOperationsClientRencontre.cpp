/*
 * Checks the functions that pass operations on meetings to the direct meeting service, using a
 * fake service instead of a real one. The fixture registers the fake as an extension of the test
 * base, so functions that receive only the base still reach it. Calls are read back as text from
 * AutresAppels, and Resultat sets what the service reports. Both outlast a call, so tests reset
 * them between steps.
 */
#include "calc/rencontres/OperationsClientRencontre.h"

#include "calc/RencontreDirectEssai.h"
#include "calc/SessionRencontreEssai.h"

#include "school/classes/Eleve.h"

#include "core/objets/MessagesTest.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Writes down every operation; a meeting it creates is a row of the table.
class TFauxDirect : public TObjetInterfacable, public TRencontreDirectEssai {
    TAV_INTERFACES(TFauxDirect, TObjetInterfacable, IServiceRencontreDirect)
public:
    explicit TFauxDirect(TOutilsRencontres &AOutils) : TObjetInterfacable(true), FOutils(AOutils) {}
    // When false, Creer adds no row, which lets a test provoke a creation that yields no meeting.
    bool CreerLigne = true;

    void Creer(uint32_t ASession, uint32_t AEleve, uint32_t AProf, uint32_t &ANumero) override {
        // The inherited version runs first, so a number it may set gives way to that of the real
        // row.
        TRencontreDirectEssai::Creer(ASession, AEleve, AProf, ANumero);
        if (CreerLigne) ANumero = FOutils.Rencontre(ASession, AEleve, AProf);
    }
    // These overrides are empty, so calling them leaves no entry in AutresAppels.
    void Verrouiller(std::span<const uint32_t>) override {}
    void Deverrouiller(std::span<const uint32_t>) override {}
    void ModifierDurees(std::span<const uint32_t>, uint32_t, TCardinalDynArray &,
                        const TypeOptionsPoseRencontre &) override {}
    bool Placer(uint32_t, TypeEtatCours, uint32_t, uint32_t, bool,
                const TypeOptionsPoseRencontre &) override {
        return true;
    }
    bool FairePlace(uint32_t, uint32_t, uint32_t, bool) override { return true; }

private:
    TOutilsRencontres &FOutils;
};

struct TEssaiOperationsClient : ::testing::Test {
    // Declaration order matters: Outils is built on Base, and Direct keeps a reference to Outils.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TPtr<TFauxDirect> Direct = Creer<TFauxDirect>(Outils);
    // Its list grows until a test clears it; each test starts with a fresh fixture.
    TMessagesCaptures Messages;
    uint32_t Session = 0, P = 0, E = 0;

    void SetUp() override {
        // The class has several bases, so the cast picks the interface part that matches the IID
        // it is registered under.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceRencontreDirect::IID,
            TPtr<IInterface>(static_cast<IServiceRencontreDirect *>(Direct.get())));
        Session = CreerSessionEssai(*Base, {});
        P = Outils.Professeur();
        E = Outils.Eleve();
    }
    // A session in the future with one meeting of the pupil.
    uint32_t SessionAVenir(uint32_t AEleve) {
        const uint32_t s = CreerSessionEssai(*Base, {});
        TypeSessionRencontre r = Base->XiSessionRencontre->GetExistant(s);
        // A day in 2100 keeps the session ahead of the current date whenever the tests run before
        // then.
        r.Jour = JourEssai(2100, 1, 5);
        Base->XiSessionRencontre->Modifier(s, r);
        Outils.Rencontre(s, AEleve, P);
        return s;
    }
    // Sets the pupil's flag by changing a copy of the row and writing it back; without Modifier
    // the table would keep the old value.
    void Separees(uint32_t AEleve, bool AValeur) {
        TypeEleve e = Base->XiEleve->GetExistant(AEleve);
        e.RencontresSepareesDesResponsables = AValeur;
        Base->XiEleve->Modifier(AEleve, e);
    }
};

// Each operation over several meetings: no call for none, the service's operation with
// "continue on error" otherwise, false only when its result is an error.
TEST_F(TEssaiOperationsClient, OperationsSurTableaux) {
    using TOperation = std::function<bool(std::span<const uint32_t>)>;
    // Pairs the name expected in the log with the call that should produce it, so one loop checks
    // them all.
    struct Cas {
        const char *operation;
        TOperation appel;
    };
    TBaseViVur &b = *Base;
    const uint32_t matieres[] = {4, 5};
    const Cas cas[] = {
        {"ModifierVoeuEleveEtValidationTableau",
         [&](auto r) { return TraiterVoeuxElevesRencontres(b, r, Souhaite, Session); }},
        {"ModifierValidationVoeuEleveTableau",
         [&](auto r) { return TraiterValidationVoeuxElevesRencontres(b, r, true); }},
        {"ModifierVoeuProfesseurEtValidationTableau",
         [&](auto r) { return TraiterVoeuxProfesseursRencontres(b, r, Indispensable, Session); }},
        {"ModifierValidationVoeuProfTableau",
         [&](auto r) { return TraiterValidationVoeuxProfesseursRencontres(b, r, false); }},
        {"ModifierMatieresUtilisateurTableau",
         [&](auto r) { return TraiterMatieresUtilisateurRencontres(b, r, matieres, {}); }},
    };
    const uint32_t rencontres[] = {7, 8, 9};
    for (const Cas &c : cas) {
        // Entries and the error or result from the previous case would otherwise spoil the checks
        // below.
        Direct->AutresAppels.clear();
        Direct->Resultat = nullptr;
        EXPECT_TRUE(c.appel({})) << c.operation;
        EXPECT_TRUE(Direct->AutresAppels.isEmpty()) << c.operation;
        EXPECT_TRUE(c.appel(rencontres)) << c.operation;
        ASSERT_EQ(Direct->AutresAppels.size(), 1) << c.operation;
        // The name is followed by the number of meetings, 3 for {7, 8, 9}; arguments in between
        // are left unchecked.
        EXPECT_TRUE(Direct->AutresAppels[0].startsWith(QString::fromLatin1(c.operation) + u" 3"_s))
            << c.operation;
        EXPECT_TRUE(Direct->AutresAppels[0].endsWith(u" 1"_s))
            << c.operation; // OOT_ContinuerSiErreur
        // An IErreur must turn the answer to false, while the plain TResultat below must not:
        // having a result is not in itself a failure.
        Direct->Resultat =
            TPtr<IResultat>(static_cast<IErreur *>(Creer<TErreur>(u"refus"_s).get()));
        EXPECT_FALSE(c.appel(rencontres)) << c.operation;
        Direct->Resultat = TPtr<IResultat>(Creer<TResultat>().get());
        EXPECT_TRUE(c.appel(rencontres)) << c.operation;
    }
}

// The single operations: creation answers whether the meeting is a row; the others answer
// true.
TEST_F(TEssaiOperationsClient, OperationsUniques) {
    uint32_t cree = 0;
    EXPECT_TRUE(TraiterCreerRencontre(*Base, Session, E, P, cree));
    EXPECT_NE(Base->XiRencontre->Get(cree), nullptr);
    // The same request now adds no row, so the answer must become false.
    Direct->CreerLigne = false;
    EXPECT_FALSE(TraiterCreerRencontre(*Base, Session, E, P, cree));
    // Drops anything logged so far, because the comparison below covers the whole list, order
    // included.
    Direct->AutresAppels.clear();
    EXPECT_TRUE(TraiterCreationManuelleRencontre(*Base, 3, true));
    EXPECT_TRUE(TraiterReunirResponsablesDElevePourSession(*Base, E, Session));
    EXPECT_TRUE(TraiterSeparerResponsablesDElevePourSession(*Base, E, Session));
    EXPECT_EQ(
        Direct->AutresAppels,
        (QStringList{
            u"ModifierCreationManuelle 3 1"_s,
            QStringLiteral("ReunirResponsablesDElevePourSession %1 %2").arg(E).arg(Session),
            QStringLiteral("SeparerResponsablesDElevePourSession %1 %2").arg(E).arg(Session)}));
}

// A pupil's sessions to come: none changes nothing and says nothing; each one is separated
// or reunited in ascending order, then listed when asked.
TEST_F(TEssaiOperationsClient, MiseAJourDesEleves) {
    // The pupil has no meeting yet, so even with the message requested nothing is called or shown.
    EXPECT_FALSE(MettreAJourRencontresEleve(*Base, E, true, true));
    EXPECT_TRUE(Direct->AutresAppels.isEmpty());
    EXPECT_TRUE(Messages.Messages.isEmpty());

    const uint32_t s1 = SessionAVenir(E);
    const uint32_t s2 = SessionAVenir(E);
    // The false selects reuniting rather than separating; the final true asks for the message.
    EXPECT_TRUE(MettreAJourRencontresEleve(*Base, E, false, true));
    EXPECT_EQ(
        Direct->AutresAppels,
        (QStringList{QStringLiteral("ReunirResponsablesDElevePourSession %1 %2").arg(E).arg(s1),
                     QStringLiteral("ReunirResponsablesDElevePourSession %1 %2").arg(E).arg(s2)}));
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages[0].startsWith(u"Les rencontres concernant l'élève "_s));
    // One bullet per session, hence two for s1 and s2.
    EXPECT_EQ(Messages.Messages[0].count(u"\n   - "_s), 2);

    // Several pupils: only those whose flag matches count; none with sessions, no message.
    const uint32_t sans = Outils.Eleve();
    // This pupil's flag is left as created, whereas the other two are set to true below.
    const uint32_t autre = Outils.Eleve();
    Separees(sans, true);
    Separees(E, true);
    Messages.Messages.clear();
    Direct->AutresAppels.clear();
    // The first pupil has the matching flag but no session, so no message may appear.
    const uint32_t sansSessions[] = {sans, autre};
    MettreAJourRencontresEleves(*Base, sansSessions, true);
    EXPECT_TRUE(Messages.Messages.isEmpty());
    const uint32_t tous[] = {sans, autre, E};
    MettreAJourRencontresEleves(*Base, tous, true);
    // Both calls come from E, one for each of its two sessions.
    EXPECT_EQ(Direct->AutresAppels.size(), 2);
    ASSERT_EQ(Messages.Messages.size(), 1);
    // The 2 counts pupils with the matching flag, the one without sessions and E, and not
    // sessions; the third pupil is left out.
    EXPECT_EQ(Messages.Messages[0],
              u"Les rencontres de 2 élève(s) ont été mises à jour pour les sessions à venir"_s);
}

} // namespace
