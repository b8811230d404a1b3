/*
 * Checks the staff profile list, the synchronisation of a profile's two modes, MCP_Dorvane and
 * MCP_Net, and the step that applies it to converted rows. Each test stores a profile with every
 * right withheld except those it sets, then runs the code under test and looks at the rows or at
 * the profile read back. Synchronisation works on the profile passed to it, while the conversion
 * step also saves the result through the service published by the fixture. The list reads its
 * values when it is initialised, so a later change in the table shows only after another call to
 * Initialiser.
 */
#include "users/autorisations/AffichageListeAutorisationPersonnel.h"

#include "users/autorisations/EssaiAutorisations.h"

#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

namespace {

struct TEssaiListePersonnel : TEssaiAutorisations {
    // Stores a profile in which A grants the only rights, and returns its number. The label takes
    // the current row count, so profiles created one after another get different names.
    uint32_t CreerProfilPersonnel(const std::function<void(TypeAutorisationPersonnel &)> &A) {
        TypeAutorisationPersonnel p;
        Base->XiAutorisationPersonnel->ValeursParDefautDe(p);
        p.Libelle =
            QStringLiteral("Personnel %1").arg(Base->XiAutorisationPersonnel->NombreArticles());
        // Both modes are blanked after the defaults are loaded, otherwise a right granted by
        // default could pass for one that synchronisation has spread.
        for (auto &m : p.Autorisations) m = TypeRubriqueAutorisation{};
        A(p);
        return Base->XiAutorisationPersonnel->Creer(p);
    }
};

} // namespace

TEST(ListeAutorisationPersonnel, ChaqueChampExisteDansLeProfil) {
    EXPECT_NO_THROW(TAffichageListeAutorisationPersonnel::VerifierChamps());
}

TEST_F(TEssaiListePersonnel, Synchroniser_CeQueLUnAccordeLesDeuxLAccordent) {
    const uint32_t n = CreerProfilPersonnel([](TypeAutorisationPersonnel &P) {
        P.Autorisations[MCP_Net].AutPunition.AccesAuxPunitions = true;
        // Only the right to modify is granted here, yet consulting is expected in both modes
        // below: a granted right brings along the one it depends on.
        P.Autorisations[MCP_Net].AutEleve.ModifierMemosEleves = true;
        P.Autorisations[MCP_Dorvane].AutFeuilleAppel.SaisieNbJoursAvant = 12;
        P.Autorisations[MCP_Net].AutFeuilleAppel.SaisieNbJoursAvant = 3;
        P.Autorisations[MCP_Dorvane].AutInfos.EstAutoriseAEnvoyerMailEtablissement = false;
        P.Autorisations[MCP_Net].AutInfos.EstAutoriseAEnvoyerMailEtablissement = true;
    });
    TypeAutorisationPersonnel p;
    // The profile is read again because Synchroniser changes the object it is given; the checks
    // that follow look at p, not at the table.
    ASSERT_TRUE(Base->XiAutorisationPersonnel->Lire(n, p));
    TSynchronisationAutorisationsPersonnel::Synchroniser(p, n, *Base);
    for (const auto mode : {MCP_Dorvane, MCP_Net}) {
        const TypeRubriqueAutorisation &m = p.Autorisations[mode];
        EXPECT_TRUE(m.AutPunition.AccesAuxPunitions) << int(mode);
        EXPECT_TRUE(m.AutEleve.ConsulterMemosEleves) << int(mode);
        EXPECT_TRUE(m.AutEleve.ModifierMemosEleves) << int(mode);
        // The first mode's number in both, above the displayed maximum included.
        EXPECT_EQ(m.AutFeuilleAppel.SaisieNbJoursAvant, 12u) << int(mode);
    }
    // A field of the web mode only is never written in the other mode.
    EXPECT_FALSE(p.Autorisations[MCP_Dorvane].AutInfos.EstAutoriseAEnvoyerMailEtablissement);

    // A number that does not exist: the blank row.
    TSynchronisationAutorisationsPersonnel::Synchroniser(p, 9999, *Base);
    TypeAutorisationPersonnel vide;
    Base->XiAutorisationPersonnel->ValeursParDefautDe(vide);
    // p still held the first profile's rights and label, so equality with the defaults shows that
    // it was overwritten and not just left alone.
    EXPECT_EQ(p.Autorisations, vide.Autorisations);
    EXPECT_EQ(p.Libelle, vide.Libelle);
}

TEST_F(TEssaiListePersonnel, ListeDesChamps_TitresNiveauxEtLibelles) {
    const uint32_t n = CreerProfilPersonnel([](TypeAutorisationPersonnel &P) {
        P.Autorisations[MCP_Dorvane].AutAbsence.ModifierMotifs_Absence = true;
    });
    // Set before the list is built and initialised, so that its rows are chosen with messaging
    // off.
    Base->ParametresConfiguration->SetActivationMessagerie(false);
    TAffichageListeAutorisationPersonnel liste(*Base);
    TypeEnsembleChampsAutorisationPersonnel champs;
    // Every field is asked for, so a row that is missing below was dropped by the configuration
    // and not by this selection.
    champs.set();
    liste.Initialiser(n, champs);
    // Without the internal messaging, no row for contacting the school life nor alerts.
    EXPECT_EQ(liste.NombreArticles(), 97);
    // Number 0 means that the field has no row, so a number should be tested before it is passed
    // to Get.
    EXPECT_EQ(liste.NumeroDeChamp(TC_ContacterVS), 0u);
    const auto titre = liste.Get(liste.NumeroDeChamp(TC_TitreAbsence));
    EXPECT_TRUE(titre->EstUnTitre && titre->Visible && titre->Deployable);
    EXPECT_EQ(titre->ChaineLibelle, u"Absences et retards");
    const auto motifs = liste.Get(liste.NumeroDeChamp(TC_CreerMotifs));
    EXPECT_EQ(motifs->Niveau, 2);
    EXPECT_EQ(motifs->ChampPere, TC_TitreAbsence);
    EXPECT_TRUE(motifs->TabEstCoche[MCP_Dorvane]);
    // This right exists in one mode only: the Net cell is marked as having no right, which is
    // different from being unticked.
    EXPECT_FALSE(motifs->DroitExiste[MCP_Net]);
    EXPECT_EQ(liste.Get(liste.NumeroDeChamp(TC_SaisieSimplifiee))->Niveau, 3);
    const auto nombre = liste.Get(liste.NumeroDeChamp(TC_NombreCyclesApresSaisieModifiables));
    EXPECT_TRUE(nombre->EstUnNombre);
    // This maximum belongs to the row and does not depend on the profile, which sets no number
    // here.
    EXPECT_EQ(nombre->MaxNombre, 62u);
    // Grids in weeks speak of weeks.
    EXPECT_EQ(nombre->ChaineLibelle, u"Semaines modifiables après la semaine en cours");
    EXPECT_EQ(liste.Get(liste.NumeroDeChamp(TC_LimiterSaisieNbCyclesModifiables))->ChaineLibelle,
              u"Limiter le nombre de semaines modifiables");
    // The same profile and fields again only refresh the values.
    TypeAutorisationPersonnel p;
    ASSERT_TRUE(Base->XiAutorisationPersonnel->Lire(n, p));
    p.Autorisations[MCP_Dorvane].AutAbsence.ModifierMotifs_Absence = false;
    // Written straight to the table, so the list is not told and still holds the old tick until it
    // is initialised again.
    Base->XiAutorisationPersonnel->Modifier(n, p);
    // Taken before the second Initialiser: finding the same number afterwards shows that the row
    // was kept and only its value reread.
    const uint32_t numero = liste.NumeroDeChamp(TC_CreerMotifs);
    liste.Initialiser(n, champs);
    EXPECT_EQ(liste.NumeroDeChamp(TC_CreerMotifs), numero);
    EXPECT_FALSE(liste.Get(numero)->TabEstCoche[MCP_Dorvane]);
}

TEST_F(TEssaiListePersonnel, EtapeDesFormesAnciennes_SynchroniseEtEnregistre) {
    // Registers the step as an extension of the base, which is why it is then looked up by its
    // interface and not built directly.
    TEtapeSynchronisationAutorisationsPersonnel::Installer(*Base);
    TPtr<ISynchronisationAutorisationsPersonnel> etape;
    ASSERT_TRUE(Base->TryGetExtension(etape));
    const uint32_t n = CreerProfilPersonnel([](TypeAutorisationPersonnel &P) {
        P.Autorisations[MCP_Net].AutPunition.SaisirPunitions = true;
    });
    TypeAutorisationPersonnel p;
    ASSERT_TRUE(Base->XiAutorisationPersonnel->Lire(n, p));
    // p grants the right to enter punishments in Net only; the step has to spread it to the other
    // mode and save the row once.
    etape->SynchroniserLigneConvertie(n, p);
    EXPECT_EQ(Services->ModificationsPersonnel, 1);
    TypeAutorisationPersonnel stocke;
    // Read into a fresh object, so the check covers what was stored and not what the step may have
    // changed in p.
    ASSERT_TRUE(Base->XiAutorisationPersonnel->Lire(n, stocke));
    EXPECT_TRUE(stocke.Autorisations[MCP_Dorvane].AutPunition.SaisirPunitions);
    // A refused store does not stop the conversion.
    Services->Refuser = true;
    EXPECT_NO_THROW(etape->SynchroniserLigneConvertie(n, p));
    // The count goes from 1 to 2, so the second save was attempted and its exception was absorbed
    // by the step, not avoided by skipping the call.
    EXPECT_EQ(Services->ModificationsPersonnel, 2);
}
