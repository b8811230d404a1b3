/*
 * Exercises the calculation settings service against a test base: each test changes the parameter
 * block through the service, then reads the block directly to see what was stored. The fixture
 * fetches the service from the base's extensions and registers the block for journaling before a
 * test body runs. Direct setters on the block prepare a starting state without going through the
 * service's rules. Where a call must leave nothing behind, a snapshot taken before it is compared
 * with one taken after, and an empty difference means that nothing moved.
 */
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresCalculateur.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresCalculateur.h"

namespace {

// The calculation finds the service in the base's extension dictionary.
struct TEssaiParametresCalculateur : TEssaiParametres {
    TPtr<IServiceParametresCalculateur> Service;
    // A reference to the base's own block, so reads through it see the service's writes at once,
    // with nothing to reload.
    TParametresCalculateur &Bloc = *Base->ParametresCalculateur;

    TEssaiParametresCalculateur() {
        // EXPECT_TRUE records a failed lookup but lets construction go on, which is why the first
        // test asserts Service before using it.
        EXPECT_TRUE(Base->TryGetExtension(Service));
        Journaliser(Bloc);
    }
};

TEST_F(TEssaiParametresCalculateur, ActiverUnAssouplissementSansViolationEnTolereUne) {
    ASSERT_TRUE(Service);
    // Inactive with a count of 0 is the case where activation has to supply a count: 0 becomes 1.
    Bloc.SetAssouplissementActif(aspMaxHoraireProf, false);
    Bloc.SetAssouplissementNbViolations(aspMaxHoraireProf, 0);
    Service->ModifierAssouplissement_SetActif(aspMaxHoraireProf, true);
    EXPECT_TRUE(Bloc.GetAssouplissementActif(aspMaxHoraireProf));
    EXPECT_EQ(Bloc.GetAssouplissementNbViolations(aspMaxHoraireProf), 1);

    // With 3 already stored, activation must keep it; a service that wrote 1 every time would pass
    // the first half and fail here.
    Bloc.SetAssouplissementActif(aspMaxHoraireClasse, false);
    Bloc.SetAssouplissementNbViolations(aspMaxHoraireClasse, 3);
    Service->ModifierAssouplissement_SetActif(aspMaxHoraireClasse, true);
    EXPECT_EQ(Bloc.GetAssouplissementNbViolations(aspMaxHoraireClasse), 3);
    // Switched off, the count stays.
    Service->ModifierAssouplissement_SetActif(aspMaxHoraireClasse, false);
    EXPECT_FALSE(Bloc.GetAssouplissementActif(aspMaxHoraireClasse));
    EXPECT_EQ(Bloc.GetAssouplissementNbViolations(aspMaxHoraireClasse), 3);
}

TEST_F(TEssaiParametresCalculateur, AucuneViolationTolereeDesactive) {
    // The count of 4 is set after activation and keeps the flag on. Setting 0 then clears the flag
    // by itself, without a call to SetActif.
    Service->ModifierAssouplissement_SetActif(aspSuccessionMatiere, true);
    Service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, 4);
    EXPECT_TRUE(Bloc.GetAssouplissementActif(aspSuccessionMatiere));
    EXPECT_EQ(Bloc.GetAssouplissementNbViolations(aspSuccessionMatiere), 4);
    Service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, 0);
    EXPECT_FALSE(Bloc.GetAssouplissementActif(aspSuccessionMatiere));
    EXPECT_EQ(Bloc.GetAssouplissementNbViolations(aspSuccessionMatiere), 0);

    // The two thresholds differ, so writing them in swapped order would show.
    Service->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, 2, 5);
    EXPECT_EQ(Bloc.GetAssouplissementSeuil1(aspSuccessionMatiere), 2);
    EXPECT_EQ(Bloc.GetAssouplissementSeuil2(aspSuccessionMatiere), 5);
}

TEST_F(TEssaiParametresCalculateur, PrioritesDUnSeulGenreDeRessource) {
    // Held by value, so the later comparison is with the teachers' ranking as it stood before the
    // classes' one was changed.
    const TypeListePrioOptim profs = Bloc.GetListePrioOptim(ttoProfs);
    const TypeChoixOptim classes[] = {tcoTrous, tcoIsoles, tcoAucun};
    Service->ModifierPrioritesOptimisation(ttoClasses, classes);
    EXPECT_EQ(Bloc.GetListePrioOptim(ttoClasses),
              (TypeListePrioOptim{tcoTrous, tcoIsoles, tcoAucun}));
    EXPECT_EQ(Bloc.GetListePrioOptim(ttoProfs), profs);

    const TypeChoixOptimConseil conseils[] = {tcocAucun, tcocTrous, tcocJoursLibres,
                                              tcocSuperpositionsCours};
    Service->ModifierPrioritesOptimisationConseils(conseils);
    EXPECT_EQ(Bloc.GetListePrioOptimConseil(),
              (TypeListePrioOptimConseil{tcocAucun, tcocTrous, tcocJoursLibres,
                                         tcocSuperpositionsCours}));

    // A ranking of another length is refused before any rank is written.
    const TInstantaneBase avant = Instantane();
    // Two entries, where the ranking accepted above for classes has three. The empty list below is
    // the same refusal for the other ranking, which took four.
    const TypeChoixOptim deux[] = {tcoDJLibres, tcoDJLibres};
    EXPECT_THROW(Service->ModifierPrioritesOptimisation(ttoProfs, deux), EArgumentInvalide);
    EXPECT_THROW(Service->ModifierPrioritesOptimisationConseils({}), EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiParametresCalculateur, EtalementAutomatiqueSelonLeChoixDesProfesseurs) {
    const TypeParametresSelonPays &pays = Bloc.ParametresPays();
    // The expectations follow the country's own setting, so the test holds whether that box is
    // ticked or not.
    const bool coche = pays.OptionsSecondairesEtalementCours.EtatCoche;
    // The second argument takes both values while the expected results stay the same: only the
    // first one, compared with EtatCoche, selects the secondary options or the defaults.
    for (const bool classes : {false, true}) {
        Service->ModifierEtalerCoursSurSemaine_Auto(coche, classes);
        EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::Regroupement),
                  pays.OptionsSecondairesEtalementCours.Regroupement);
        EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::JourneeLibre),
                  pays.OptionsSecondairesEtalementCours.JourneeLibre);
        // The opposite choice brings back the default options. The next turn of the loop therefore
        // starts from the defaults, and its first call has to write the secondary options again.
        Service->ModifierEtalerCoursSurSemaine_Auto(!coche, classes);
        EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::Regroupement),
                  pays.OptionsCalculDef[size_t(TypeGenreOption::Regroupement)]);
        EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::JourneeLibre),
                  pays.OptionsCalculDef[size_t(TypeGenreOption::JourneeLibre)]);
    }
}

// The value already stored journals nothing; a change inside a transaction rolled back
// leaves the block as it was.
TEST_F(TEssaiParametresCalculateur, ValeurEgaleEtRetourArriere) {
    Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, 7);
    Service->ModifierBornesMultiCalculDebutFin(2, 3, 8);
    // Counted once the values are in place. The check that it is above zero matters: a journal
    // that recorded nothing would make the equality below pass for no reason.
    const qsizetype dits = Journal->FChangements.size();
    EXPECT_GT(dits, 0);
    Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, 7);
    Service->ModifierBornesMultiCalculDebutFin(2, 3, 8);
    EXPECT_EQ(Journal->FChangements.size(), dits);

    const TInstantaneBase avant = Instantane();
    {
        TGardeTransaction transaction(*Base);
        Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, 9);
        Service->ModifierBornesMultiCalculDebutFin(2, 1, 2);
        Service->ModifierAssouplissement_SetActif(aspPlageLibreGarantie, true);
        // The new value is readable before the rollback, so the empty difference afterwards shows
        // that a real write was undone, not that none took place.
        EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::TrouProf), 9);
        transaction.Annuler();
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// A value already stored in another slot of the same table is still a change for its own
// slot, and a slot off the table is refused as the block refuses it.
TEST_F(TEssaiParametresCalculateur, LaValeurDejaStockeeEstCelleDeSaPlace) {
    Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, 1234);
    Service->ModifierAssouplissement_SetSeuil1(aspPlageLibreGarantie, 987);
    // The count is taken after 1234 and 987 are stored in their first slots. Writing the same
    // numbers to two other slots must then add one entry each, hence dits + 2.
    const qsizetype dits = Journal->FChangements.size();
    Service->ModifierOptionCalcul(TypeGenreOption::JourneeLibre, 1234);
    Service->ModifierAssouplissement_SetSeuil1(aspMaxHoraireProf, 987);
    EXPECT_EQ(Bloc.GetOptionsCalcul(TypeGenreOption::JourneeLibre), 1234);
    EXPECT_EQ(Bloc.GetAssouplissementSeuil1(aspMaxHoraireProf), 987);
    EXPECT_EQ(Journal->FChangements.size(), dits + 2);

    const TInstantaneBase avant = Instantane();
    // Any exception type is accepted here, unlike the ranking test, which names EArgumentInvalide.
    // What matters is that the block is unchanged after both refusals.
    EXPECT_ANY_THROW(Service->ModifierOptionCalcul(TypeGenreOption(11), 0));
    EXPECT_ANY_THROW(Service->ModifierBornesMultiCalculPas(0, 0));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace
