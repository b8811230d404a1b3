/*
 * Drives the table of teacher rights as a user would: find a visible row, toggle a cell or enter a
 * number, then check the cells and the stored profile. A profile holds the same right in several
 * genres (Dorvane, Velmar, Internet, Tav), and the Global column sums them up. An edit spreads to
 * parent, child or excluded rights, is saved through the published service, and then shows in the
 * table. The table works on its own copy of the profile, so a direct change in the database needs
 * a new ChargerProfil. The last test covers the separate function that aligns the genres of a
 * stored profile with those of the running product.
 */
#include "users/autorisations/AffichageProfDroitsAutorisation.h"

#include "users/autorisations/EssaiAutorisations.h"

#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

namespace {

struct TEssaiAffichageDroits : TEssaiAutorisations {
    // Initialised once the base fixture is complete, and ahead of the table, which the constructor
    // body then loads with this number.
    uint32_t Numero = CreerProfil(QStringLiteral("Profil"), true, true, true, true);
    TAffichageProfDroitsAutorisation Table{*Base, false, 3, ToutesCategoriesGuiProfDroit};

    TEssaiAffichageDroits() {
        Base->ParametresAbsenceEleve->SetSaisieAbsOuverteAutorisee(true);
        Base->ParametresConfiguration->SetActivationMessagerie(true);
        Base->ParametresConfiguration->SetActivationGestionDemiPension(RepasMidi, true);
        // Loaded after the three settings, because the configuration decides which rows exist, as
        // the test without meals shows.
        Table.ChargerProfil(Numero);
    }
    // The visible position of a right's first row (of its category's row for PDA_Nul).
    int32_t Position(TypeIdGuiProfDroitAutorisation ADroit,
                     TypeGuiProfDroitCategorie ACategorie = GPDC_Generalites) const {
        // Scans the visible rows only, so a right that is collapsed, filtered out or without a row
        // gives -1. For a right shown twice, the upper row is returned.
        for (int32_t p = 0; p < Table.NombreLignes(); ++p) {
            const auto l = Table.LigneALaPosition(p);
            // All category rows carry PDA_Nul, so they can be told apart only by category; for a
            // real right the category argument is ignored.
            if (l.FIdGuiDroit == ADroit && (ADroit != PDA_Nul || l.FIdGuiCategorie == ACategorie))
                return p;
        }
        return -1;
    }
    TypeValeurDroitProf Valeur(TypeIdGuiProfDroitAutorisation ADroit,
                               TypeGenreProfDroitAutorisation AGenre) const {
        // Looks the row up by number and not by position, so the value can be read even while its
        // category is collapsed.
        return Table.Get(Table.NumeroDeDroit(ADroit))->FTabValeur[AGenre];
    }
    TypeValeurDroitProf Categorie(TypeGuiProfDroitCategorie ACategorie) const {
        return Table.Get(Table.NumeroDeCategorie(ACategorie))->FTabValeur[GPDA_Global];
    }
    bool Basculer(TypeIdGuiProfDroitAutorisation ADroit, TypeGenreProfDroitAutorisation AGenre) {
        // This toggles and does not set, so the outcome depends on the current tick, including one
        // put there by an earlier propagation. The right's row must be visible for its position to
        // be found.
        return Table.BasculerCoche(Numero, Position(ADroit), AGenre);
    }
};

} // namespace

TEST_F(TEssaiAffichageDroits, ArbreEtLibelles_SemainesOuCycles) {
    // 22 category rows plus 184 right rows make 206; two of the 182 rights count twice.
    EXPECT_EQ(Table.NombreArticles(), 22 + 184);
    const auto l53 = Table.Get(Table.NumeroDeDroit(PDA_AccesAbsRetCycleEnCours));
    EXPECT_EQ(l53->FLibelle, u"Voir les absences et retards de la semaine en cours");
    EXPECT_EQ(Table.Get(Table.NumeroDeDroit(PDA_NbCycleApres))->FLibelle,
              u"Nombre de semaines après :");
    EXPECT_EQ(Table.Get(Table.NumeroDeDroit(PDA_AccesModeConseilDeClasse))->FLibelle,
              u"Accéder au mode conseil de classe (Prof. Principal)");

    // Grids in cycles, on a new table: the cycle texts, the same fields.
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleAvecferies);
    // A second table is built because the first one made its labels while the grids were in weeks.
    TAffichageProfDroitsAutorisation cycles(*Base, false, 3, ToutesCategoriesGuiProfDroit);
    cycles.ChargerProfil(Numero);
    EXPECT_EQ(cycles.Get(cycles.NumeroDeDroit(PDA_AccesAbsRetCycleEnCours))->FLibelle,
              u"Voir les absences et retards du cycle en cours");
    EXPECT_EQ(cycles.Get(cycles.NumeroDeDroit(PDA_NbCycleAvt))->FLibelle,
              u"Nombre de cycles avant :");

    // The teachers' program marks the rights it only partly serves.
    Base->Information->FProduit = PKV_DORVANE;
    TAffichageProfDroitsAutorisation marques(*Base, false, 3, ToutesCategoriesGuiProfDroit);
    marques.ChargerProfil(Numero);
    EXPECT_EQ(marques.Get(marques.NumeroDeDroit(PDA_ModifierSonTav))->FLibelle,
              u"Modifier son emploi du temps *");
    EXPECT_EQ(marques.Get(marques.NumeroDeDroit(PDA_AfficherAppelPlusVS))->FLibelle,
              u"Appel et suivi **");
    // The first table was loaded before the product changed and has not been reloaded, so its
    // label stays without the mark.
    EXPECT_EQ(Table.Get(Table.NumeroDeDroit(PDA_ModifierSonTav))->FLibelle,
              u"Modifier son emploi du temps");

    // Rights 189 and 190 have a row under each of categories 15 and 16.
    int deux = 0;
    // Walks all the rows, visible or not, and adds 1 for each match, since a lookup by right
    // returns a single number.
    for (auto it = Table.GetEnumerator(); it.MoveNext();)
        deux += it.FArticle->Contenu.FIdGuiDroit == PDA_NbCycleApresSaisieM;
    EXPECT_EQ(deux, 2);
}

TEST_F(TEssaiAffichageDroits, OrdreDesEnfants_ParNumeroDeDroit) {
    // 96 is inserted before 93 to 95 but shown after them; 37, 38 before 39, 40.
    EXPECT_LT(Position(PDA_AccesIncidents), Position(PDA_CreerMotifPunitionSanctionIncident));
    EXPECT_LT(Position(PDA_PublierIncidents), Position(PDA_CreerMotifPunitionSanctionIncident));
    EXPECT_LT(Position(PDA_ValiderItems), Position(PDA_AccesRecapitulatif));
    // A category row comes before its rights, the next category after them.
    EXPECT_LT(Position(PDA_Nul, GPDC_Eleves), Position(PDA_AccesTousEleves));
    EXPECT_LT(Position(PDA_GestionGAEVAutoriseUniquement),
              Position(PDA_Nul, GPDC_ServicesEtNotation));
}

TEST_F(TEssaiAffichageDroits, RepasNonGeres_PasDeLigne63EtDrapeauxEffaces) {
    ModifierProfil(Numero, [](TypeAutorisationProfesseur &P) {
        // Both flags are stored as true first, so finding them false later proves that loading
        // cleared them.
        P.AutModeEnseignant.AutFeuilleAppel.SaisieAppelRepasAPreparer = true;
        P.AutInternet.AutFeuilleAppel.SaisieAppelRepasAPreparer = true;
    });
    Base->ParametresConfiguration->SetActivationGestionDemiPension(RepasMidi, false);
    // Midday and evening are both turned off, so that no meal at all is managed when the new table
    // is built.
    Base->ParametresConfiguration->SetActivationGestionDemiPension(RepasSoir, false);
    TAffichageProfDroitsAutorisation t(*Base, false, 3, ToutesCategoriesGuiProfDroit);
    t.ChargerProfil(Numero);
    EXPECT_EQ(t.NumeroDeDroit(PDA_SaisirAppelRepasAPreparer), 0u);
    // These two checks look at the copy held by the table, not at the row in the database.
    EXPECT_FALSE(t.Profil().AutModeEnseignant.AutFeuilleAppel.SaisieAppelRepasAPreparer);
    EXPECT_FALSE(t.Profil().AutInternet.AutFeuilleAppel.SaisieAppelRepasAPreparer);
}

TEST_F(TEssaiAffichageDroits, PropagationVersLeHautEtVersLeBas) {
    // Ticking 51 in D ticks 50 in D; unticking 50 unticks 51.
    EXPECT_TRUE(Basculer(PDA_SaisiOrientation, GPDA_Dorvane));
    EXPECT_TRUE(Valeur(PDA_AccesOrientations, GPDA_Dorvane).EstCoche());
    EXPECT_TRUE(Profil(Numero).AutModeEnseignant.AutProfPrincipal.SaisieOrientation);
    // The parent was ticked in Dorvane only: propagation stays within the genre that was edited.
    EXPECT_FALSE(Valeur(PDA_AccesOrientations, GPDA_Internet).EstCoche());
    // The parent is already ticked by the propagation above, so this toggle unticks it and takes
    // the child with it.
    EXPECT_TRUE(Basculer(PDA_AccesOrientations, GPDA_Dorvane));
    EXPECT_FALSE(Valeur(PDA_SaisiOrientation, GPDA_Dorvane).EstCoche());
    EXPECT_FALSE(Profil(Numero).AutModeEnseignant.AutProfPrincipal.SaisieOrientation);

    // A number child written makes its parent ticked.
    EXPECT_TRUE(Table.ModifierNombre(Numero, Position(PDA_NbCycleApres), GPDA_Internet, 4));
    EXPECT_EQ(Valeur(PDA_NbCycleApres, GPDA_Internet), TypeValeurDroitProf::Entier(4));
    EXPECT_TRUE(Valeur(PDA_AccesAbsRetCycleEnCours, GPDA_Internet).EstCoche());
    // The 4 goes to the Internet part of the stored profile, the genre whose cell was edited.
    EXPECT_EQ(Profil(Numero).AutInternet.AutAbsence.NbCyclesApres, 4u);

    // Another profile than the one shown: nothing.
    EXPECT_FALSE(Table.BasculerCoche(Numero + 1, Position(PDA_AccesOrientations), GPDA_Dorvane));
}

TEST_F(TEssaiAffichageDroits, CategorieGlobale_TouteCocheeSaufRestrictifs_PuisPartielle) {
    // The count is taken first so that the whole category edit can be shown to cost one save,
    // however many rights it changes.
    const int32_t avant = Services->Enregistrements;
    // With the category collapsed its rights have no position, yet a toggle on the category row
    // must still reach them.
    Table.BasculerCategorie(GPDC_Eleves); // collapsed
    ASSERT_TRUE(Table.BasculerCoche(Numero, Position(PDA_Nul, GPDC_Eleves), GPDA_Global));
    EXPECT_EQ(Services->Enregistrements, avant + 1);
    EXPECT_TRUE(Valeur(PDA_AccesFichesEleves, GPDA_Tav).EstCoche());
    EXPECT_TRUE(Valeur(PDA_AffecterAuxParties, GPDA_Internet).EstCoche());
    // This right is a restriction, and ticking it would narrow what the profile allows. The
    // category tick leaves it out, and the category still counts as fully ticked without it.
    EXPECT_FALSE(Valeur(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane).EstCoche());
    EXPECT_TRUE(Categorie(GPDC_Eleves).EstCoche());

    // One right unticked in one genre: partly ticked (2); toggling ticks them all again.
    Table.BasculerCategorie(GPDC_Eleves);
    // The category was expanded again just before, because Basculer needs the right's own row to
    // be visible.
    ASSERT_TRUE(Basculer(PDA_SaisirParcours, GPDA_Internet));
    // Its genres no longer agree, so the Global cell is neither ticked nor unticked.
    EXPECT_TRUE(Valeur(PDA_SaisirParcours, GPDA_Global).EstNull());
    EXPECT_TRUE(Categorie(GPDC_Eleves).EstNull());
    // From a mixed state, a Global toggle ticks the right in every genre it has; it does not clear
    // them.
    ASSERT_TRUE(Basculer(PDA_SaisirParcours, GPDA_Global));
    EXPECT_TRUE(Categorie(GPDC_Eleves).EstCoche());
    // The right is ticked in all its genres at this point, so the toggle removes it from Dorvane
    // alone.
    ASSERT_TRUE(Basculer(PDA_AccesStages, GPDA_Dorvane));
    EXPECT_EQ(Categorie(GPDC_Eleves), TypeValeurDroitProf::Entier(2));
    // A partly ticked category goes to ticked, not to empty, and the restrictive right is again
    // left out.
    ASSERT_TRUE(Table.BasculerCoche(Numero, Position(PDA_Nul, GPDC_Eleves), GPDA_Global));
    EXPECT_TRUE(Valeur(PDA_AccesStages, GPDA_Dorvane).EstCoche());
    EXPECT_FALSE(Valeur(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane).EstCoche());
}

TEST_F(TEssaiAffichageDroits, Verrouillages) {
    // 52 and 53 exclude each other.
    ASSERT_TRUE(Basculer(PDA_AccesAbsRetCycleEnCours, GPDA_Dorvane));
    // The right ticked last wins: the toggle is accepted and the other right is cleared, not the
    // reverse.
    ASSERT_TRUE(Basculer(PDA_AccesAbsencesRetards, GPDA_Dorvane));
    EXPECT_FALSE(Valeur(PDA_AccesAbsRetCycleEnCours, GPDA_Dorvane).EstCoche());
    // All the classes implies one's own classes; unticking one's own clears all.
    ASSERT_TRUE(Basculer(PDA_AccesTAVClasses, GPDA_Internet));
    EXPECT_TRUE(Valeur(PDA_AccesTAVMesEleves, GPDA_Internet).EstCoche());
    // One's own classes were ticked by implication above, so this toggle unticks them, and the
    // wider right cannot stay without them.
    ASSERT_TRUE(Basculer(PDA_AccesTAVMesEleves, GPDA_Internet));
    EXPECT_FALSE(Valeur(PDA_AccesTAVClasses, GPDA_Internet).EstCoche());
    // In the timetable genre, ticking 156 writes the elements of 155 too.
    ASSERT_TRUE(Basculer(PDA_AccesTAVClasses, GPDA_Tav));
    EXPECT_TRUE(Valeur(PDA_AccesTAVMesEleves, GPDA_Tav).EstCoche());
    // The support-groups restriction is told to the configuration.
    ASSERT_TRUE(Basculer(PDA_GestionGAEVAutoriseUniquement, GPDA_Dorvane));
    // The list holds exactly one value, so none of the earlier toggles in this test called the
    // configuration service.
    EXPECT_EQ(Services->GestionGAEV, QList<bool>{true});
    // The two rights share their fields, so setting the restriction also makes the broader right
    // read as ticked.
    EXPECT_TRUE(Valeur(PDA_AffecterAuxParties, GPDA_Dorvane).EstCoche());
    // Without the roll call shown, its sub-rights no longer exist in that genre.
    ASSERT_TRUE(Basculer(PDA_AfficherAppelPlusVS, GPDA_Dorvane));
    // Possible only once the roll call is shown in this genre, hence the order of these two
    // toggles.
    ASSERT_TRUE(Basculer(PDA_SaisirAppelRetard, GPDA_Dorvane));
    EXPECT_TRUE(Profil(Numero).AutModeEnseignant.AutFeuilleAppel.SaisieAppelRetard);
    // Second toggle of the same right, so it hides the roll call; the sub-right ticked in between
    // must be cleared in the stored profile too.
    ASSERT_TRUE(Basculer(PDA_AfficherAppelPlusVS, GPDA_Dorvane));
    EXPECT_FALSE(Profil(Numero).AutModeEnseignant.AutFeuilleAppel.SaisieAppelRetard);
    EXPECT_FALSE(ContientGenre(
        Table.Get(Table.NumeroDeDroit(PDA_SaisirAppelRetard))->FGPDAs_Possible, GPDA_Dorvane));
}

TEST_F(TEssaiAffichageDroits, Nombres_BornesEtMegaOctets) {
    ModifierProfil(Numero, [](TypeAutorisationProfesseur &P) {
        // The two genres get different sizes, 3000 and 5000, so that the Global cell has no single
        // value to show.
        P.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 3000;
        P.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 5000;
        // The roll call shown, so that its past days exist.
        P.AutModeEnseignant.AutFeuilleAppel.AfficherSaisieAppelEtVS = true;
    });
    // ModifierProfil writes to the database behind the table's back; without this reload the table
    // would still show the old sizes.
    Table.ChargerProfil(Numero);
    // Starting from -1, which is not an expected result, shows that the call fills in all three
    // values.
    int32_t min = -1, max = -1, valeur = -1;
    ASSERT_TRUE(Table.BornesNombre(Numero, Position(PDA_PreciserTailleMaxDocJoint), GPDA_Dorvane,
                                   min, max, valeur));
    // Bounds and value are in megabytes: the stored 3000 is given as 3, within 1 to 10.
    EXPECT_EQ(std::tuple(min, max, valeur), std::tuple(1, 10, 3));
    const auto l = Table.Get(Table.NumeroDeDroit(PDA_PreciserTailleMaxDocJoint));
    EXPECT_EQ(l->StrDeNombre(GPDA_Internet), u"5");
    // 3 in one genre and 5 in the other cannot be shown as one number, so the text is a
    // placeholder.
    EXPECT_EQ(l->StrDeNombre(GPDA_Global), u"??");
    ASSERT_TRUE(
        Table.BornesNombre(Numero, Position(PDA_NbJoursAvant), GPDA_Dorvane, min, max, valeur));
    EXPECT_EQ(max, 10);
    EXPECT_FALSE(
        Table.BornesNombre(Numero, Position(PDA_AccesTousEleves), GPDA_Dorvane, min, max, valeur));
    // For a check box the call returns false and sets both bounds to 0, replacing the 1 and 10
    // left by the calls above.
    EXPECT_EQ(std::tuple(min, max), std::tuple(0, 0));
    // A Global edit writes every genre; megabytes are stored in kilobytes.
    ASSERT_TRUE(
        Table.ModifierNombre(Numero, Position(PDA_PreciserTailleMaxDocJoint), GPDA_Global, 7));
    // 7 times 1000 gives 7000: the factor between megabytes and the stored unit is 1000, not 1024.
    EXPECT_EQ(Profil(Numero).AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 7000);
    EXPECT_EQ(Profil(Numero).AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 7000);
}

TEST_F(TEssaiAffichageDroits, EnregistrementRefuse_CopieInchangeeEtErreurTransmise) {
    // Copied before the refused edit, to compare both the table's copy and the stored row with it.
    const TypeAutorisationProfesseur avant = Table.Profil();
    Services->Refuser = true;
    // The service throws before it writes anything, and the table has to let that exception reach
    // its caller.
    EXPECT_THROW(Basculer(PDA_AccesTousEleves, GPDA_Dorvane), Exception);
    EXPECT_EQ(Table.Profil().AutModeEnseignant, avant.AutModeEnseignant);
    // The cell is checked as well as the profile copy, since a tick left on screen would no longer
    // match what is stored.
    EXPECT_FALSE(Valeur(PDA_AccesTousEleves, GPDA_Dorvane).EstCoche());
    EXPECT_EQ(Profil(Numero).AutModeEnseignant, avant.AutModeEnseignant);
}

TEST_F(TEssaiAffichageDroits, VisibiliteFiltreEtGenres) {
    // Categories collapsed: only the category rows of active genres.
    Table.DeployerTout(false);
    // All four genres are active in this profile, so each of the 22 categories keeps its row.
    EXPECT_EQ(Table.NombreLignes(), 22);
    EXPECT_FALSE(Table.ToutEstDeploye());
    // The filter expands only the matched categories and keeps the ancestors.
    ASSERT_TRUE(Table.Filtrer(true, {Table.NumeroDeDroit(PDA_ValiderItems)}));
    // Asks for everything to be expanded while the filter is on; only the category that contains
    // the match opens.
    Table.DeployerTout(true);
    EXPECT_EQ(Table.CategoriesDeployees(), CategorieEnBit(GPDC_Competences));
    // The filtered right and the ancestors that lead to it, not the whole category.
    EXPECT_EQ(Table.NombreLignes(), 3);
    // The same filter a second time returns false: the result says whether the display changed,
    // not whether the filter is valid.
    EXPECT_FALSE(Table.Filtrer(true, {Table.NumeroDeDroit(PDA_ValiderItems)}));
    ASSERT_TRUE(Table.Filtrer(false, {}));
    // A profile with the timetable genre only: no row of a category without it.
    const uint32_t tav = CreerProfil(QStringLiteral("Tav"), false, false, false, true);
    // Expanded before loading, so a row that is missing below is absent because of its genre and
    // not because its category is closed.
    Table.DeployerTout(true);
    Table.ChargerProfil(tav);
    EXPECT_EQ(Position(PDA_AccesTousEleves), -1);
    EXPECT_GE(Position(PDA_VoirMesIndispos), 0);
    EXPECT_EQ(Position(PDA_Nul, GPDC_ServicesEtNotation), -1);
    // A profile that no longer exists: nothing shown.
    Table.ChargerProfil(9999);
    // An unknown number does not throw; it replaces the previous profile with an empty display and
    // no active genre.
    EXPECT_EQ(Table.NombreLignes(), 0);
    EXPECT_EQ(Table.GenresActifs(), 0);
}

TEST_F(TEssaiAutorisations, SynchroniserProduits) {
    // The product decides which genre is copied to the others. Here the Dorvane values are the
    // source, as the numbers below show.
    Base->Information->FProduit = PKV_DIZUDO;
    const uint32_t n = CreerProfil(QStringLiteral("S"), true, true, true, true);
    // Genres that agree: nothing written, no call.
    TAffichageProfDroitsAutorisationSynchroProduits::SynchroniserProduits(*Base, n);
    EXPECT_EQ(Services->Enregistrements, 0);

    ModifierProfil(n, [](TypeAutorisationProfesseur &P) {
        P.AutModeEnseignant.ModifierFicheProf = true; // D ticked, I and T not
        P.AutInternet.ActivationIManuelDivera = true; // a right of I only agrees already
        // 4 in the source against 6 in Internet: the source value is taken, not the larger one.
        P.AutModeEnseignant.AutGestionSemaine.NbCyclesApresModif = 4;
        P.AutInternet.AutGestionSemaine.NbCyclesApresModif = 6;
        // 5500 is not a whole number of megabytes. It is cut to 5000, and the source field itself
        // is rewritten along with Internet's 2000.
        P.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 5500;
        P.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 2000;
    });
    TAffichageProfDroitsAutorisationSynchroProduits::SynchroniserProduits(*Base, n);
    // Several rights differed, yet the profile is saved once, after all of them have been aligned.
    EXPECT_EQ(Services->Enregistrements, 1);
    const TypeAutorisationProfesseur p = Profil(n);
    EXPECT_TRUE(p.AutInternet.ModifierFicheProf);
    const TBlocDroitsTav tav = TBlocDroitsTav::DepuisOctets(p.AutTav);
    // The same right in the Tav genre is element 44 of set 0, stored in the byte block and not in
    // a named field.
    EXPECT_TRUE(tav.Contient(0, 44));
    EXPECT_EQ(p.AutInternet.AutGestionSemaine.NbCyclesApresModif, 4u);
    // The number 4 is also copied into the Tav block, so all three genres hold the same count.
    EXPECT_EQ(tav.Nombre(2), 4u);
    EXPECT_EQ(p.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
    EXPECT_EQ(p.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 5000);

    // In the timetable application the Tav genre is the source.
    Base->Information->FProduit = PKV_TAV;
    ModifierProfil(n, [](TypeAutorisationProfesseur &P) {
        TBlocDroitsTav t = TBlocDroitsTav::DepuisOctets(P.AutTav);
        // The right is granted only in the Tav block, while both named fields are set to false.
        // They can become true only if Tav is the source.
        t.Changer(0, 156, true);
        P.AutTav = t.EnOctets();
        P.AutModeEnseignant.AccesFicheEleve = false;
        P.AutInternet.AccesFicheEleve = false;
    });
    TAffichageProfDroitsAutorisationSynchroProduits::SynchroniserProduits(*Base, n);
    EXPECT_TRUE(Profil(n).AutModeEnseignant.AccesFicheEleve);
    EXPECT_TRUE(Profil(n).AutInternet.AccesFicheEleve);

    // A missing profile writes nothing.
    const int32_t appels = Services->Enregistrements;
    TAffichageProfDroitsAutorisationSynchroProduits::SynchroniserProduits(*Base, 9999);
    EXPECT_EQ(Services->Enregistrements, appels);
}
