/*
 * Exercises small value types: day details, place intervals, option sets stored as integers,
 * access-right lists, holiday file errors, growing lists and settings records. The tests share no
 * state; they build values in memory, convert or compare them and check the result, often as a
 * whole array so that order and duplicates count. Many cases sit on an edge, such as empty input,
 * the top of the 32-bit range or a number outside an enumeration, where an empty or default answer
 * is expected instead of a failure. The integers checked for option sets also pin the position of
 * enumeration members.
 */
#include "school/types/DetailsJournee.h"
#include "school/types/FichierVacances.h"
#include "school/types/IntervalPlaces.h"
#include "school/types/ListeNumerosEtDomainesCycle.h"
#include "school/types/OptionVS.h"
#include "school/types/OptionsCalcul.h"
#include "school/types/ParamCorpsBulletinCompetence.h"
#include "school/types/PeriodeDeNotation.h"
#include "school/types/Positionnement.h"
#include "school/types/PrecisionDroit.h"
#include "school/types/Type3Etats.h"
#include "school/types/VoeuRencontre.h"

#include <gtest/gtest.h>

TEST(PetitsTypes, JourneesEtPlaces) {
    TDetailsJournee details;
    // With no day recorded both bounds are 0.0, so a caller cannot take a bound as a real day
    // before knowing that there is one.
    EXPECT_EQ(details.BorneDateInf(), 0.0);
    EXPECT_EQ(details.BorneDateSup(), 0.0);
    details.insert(45000, {TypeDemiJournee::Matin});
    EXPECT_EQ(details.BorneDateInf(), 45000.0);
    EXPECT_EQ(details.BorneDateSup(), 45000.0);
    // The new keys go below and above 45000, out of order, yet the keys come back ascending. The
    // day 46000 has an empty set of half-days and still counts as a key, so it moves the upper
    // bound.
    details.insert(44000, {TypeDemiJournee::ApresMidi});
    details.insert(46000, {});
    EXPECT_EQ(details.KeysOrdonnees(), (QList<TDateTime>{44000, 45000, 46000}));
    EXPECT_EQ(details.BorneDateSup(), 46000.0);

    // Unknown is -1, not 0, so the integer must not be tested as a plain boolean: unknown would
    // pass for yes.
    EXPECT_EQ(Type3EtatsEnEntier(TE_Inconnu), -1);
    EXPECT_EQ(Type3EtatsEnEntier(TE_Non), 0);
    EXPECT_EQ(Type3EtatsEnEntier(TE_Oui), 1);
    EXPECT_EQ(NomImageType3Etats(TE_Non), u"CocheCroixRouge");

    // The input is neither sorted nor unique. Put in order it reads 3, 4, 4, 5, 9: the repeated 4
    // does not break the run, which gives 3 to 5, and 9 stands alone as an interval with equal
    // bounds.
    const uint32_t places[] = {5, 3, 4, 9, 4};
    EXPECT_EQ(TIntervalPlaces::CreerIntervallesDePlacesContigues(places),
              (TIntervalPlacesDynArray{{3, 5}, {9, 9}}));
    EXPECT_TRUE(TIntervalPlaces::CreerIntervallesDePlacesContigues({}).isEmpty());
    // Adding 1 to 4294967295 wraps round to 0 in 32 bits. The two top places must join each other,
    // but the last one must not join place 0.
    const uint32_t bornes[] = {4294967295u, 0, 4294967294u};
    EXPECT_EQ(TIntervalPlaces::CreerIntervallesDePlacesContigues(bornes),
              (TIntervalPlacesDynArray{{0, 0}, {4294967294u, 4294967295u}}));
    // Both bounds belong to the interval: 8 is inside 4 to 8 and 9 is outside.
    const TypeIntervalPlaces i(4, 8);
    EXPECT_EQ(BornerPlace(2, i), 4u);
    EXPECT_EQ(BornerPlace(10, i), 8u);
    EXPECT_EQ(BornerPlace(6, i), 6u);
    EXPECT_EQ(BornerPlaceDansIntervalle(1, 8, 4), 4u); // reversed bounds give the last
    EXPECT_TRUE(PlaceDansIntervalle(8, i));
    EXPECT_FALSE(PlaceDansIntervalleDePlaces(9, 4, 8));
}

TEST(PetitsTypes, OptionsEtDroits) {
    // Each option is one bit. The pair gives 3, so it fills bits 0 and 1, and decoding 2 shows
    // that OVS_DirIzirorar is bit 1. The value 256 matches no option and is dropped without an
    // error.
    EXPECT_EQ(TMethodesOptionsVS::EnsembleEnCardinal({OVS_EmploiDuTemps, OVS_DirIzirorar}), 3u);
    const TypeOptionsVS deux = TMethodesOptionsVS::CardinalEnEnsemble(2);
    EXPECT_TRUE(deux.Contient(OVS_DirIzirorar));
    EXPECT_FALSE(deux.Contient(OVS_EmploiDuTemps));
    EXPECT_TRUE(TMethodesOptionsVS::CardinalEnEnsemble(256).EstVide());

    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(255),
              TypeOptionsCalculQuinzaines::Plein());
    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal({}), 0u);
    // This option alone gives 8, which is 1 shifted left by 3. Inserting a member before it in the
    // enumeration would change the number and the meaning of values already stored.
    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(
                  {oqMaxHoraireClasseStrictChaqueQuinzaine}),
              8u);
    EXPECT_EQ(TMethodesRegroupementRencontre::EnsembleEnCardinal({rrProfs, rrResponsables}), 3u);
    // Two members use bits 0 and 1, as the 3 above shows, so bit 2 is ignored.
    EXPECT_TRUE(TMethodesRegroupementRencontre::CardinalEnEnsemble(4).EstVide());

    // The record keeps one array per kind, and the conversion lays them end to end, users before
    // professors. Inside a kind the order of entry stays: 4 comes before 2, with no sorting.
    TypeRecPrecisionsDroitPour pour;
    pour.Utilisateurs = {4, 2};
    pour.Professeurs = {7};
    EXPECT_EQ(pour.Count(), 3);
    EXPECT_EQ(TypePrecisionDroitPourDynArray(pour),
              (TypePrecisionDroitPourDynArray{
                  {GPDP_Utilisateur, 4}, {GPDP_Utilisateur, 2}, {GPDP_Professeur, 7}}));
    EXPECT_EQ(pour.DeGenre(GPDP_Utilisateur), (TCardinalDynArray{4, 2}));
    // The number 6 is forced into the enumeration; it yields an empty array, not an error.
    EXPECT_TRUE(pour.DeGenre(TypeGenrePrecisionDroitPour(6)).isEmpty());
    // Materials are filled first but lessons come out first: the order of kinds is set by the
    // conversion, not by the assignments.
    TypeRecPrecisionsDroitSur sur;
    sur.Materiels = {1};
    sur.Cours = {5};
    EXPECT_EQ(TypePrecisionDroitSurDynArray(sur),
              (TypePrecisionDroitSurDynArray{{GPDS_Cours, 5}, {GPDS_Materiel, 1}}));
    EXPECT_EQ(GenreRessourceExDePrecisionDroitSur(GPDS_Salle), SalleEx);
    // A lesson has no matching resource kind, so the answer is InvalideEx, which callers have to
    // expect.
    EXPECT_EQ(GenreRessourceExDePrecisionDroitSur(GPDS_Cours), InvalideEx);
}

TEST(PetitsTypes, ErreursDuFichierVacances) {
    // The next two exceptions open with this sentence, then a line break and their own detail. The
    // internet access one does not use it.
    const QString general = QString::fromUtf16(
        u"Une erreur s'est produite pendant la mise à jour du fichier vacances.");
    EXPECT_EQ(
        EExceptionCreationFichier(QStringLiteral("disque plein")).Message(),
        general +
            QString::fromUtf16(
                u"\r\nImpossible de créer le fichier vacances sur le disque (disque plein)."));
    // The null detail still leaves its line break, so the message ends with an empty line. The
    // code 503 stays in its field and does not appear in the text.
    const EExceptionProblemeServeur serveur(QString(), 503);
    EXPECT_EQ(serveur.Message(),
              general + QStringLiteral("\r\nLe serveur n'a pas pu répondre correctement.\r\n"));
    EXPECT_EQ(serveur.FCodeErreurHttp, 503);
    EXPECT_EQ(serveur.ClassName(), u"EExceptionProblemeServeur");
    EXPECT_EQ(EExceptionAccesInternet().Message(), u"Pas de connexion internet.");
    // Catching by reference to the base keeps the derived object whole, so ClassName still names
    // the class that was thrown.
    try {
        throw EExceptionAccesInternet();
    } catch (const EExceptionMetierFichierVacances &e) {
        EXPECT_EQ(e.ClassName(), u"EExceptionAccesInternet");
    }
}

TEST(PetitsTypes, ListeNumerosEtDomaines) {
    TypeListeNumerosEtDomainesCycle l;
    EXPECT_TRUE(l.Items().isEmpty());
    // Notes the length of the storage each time it changes. It grows by ten up to 30 and by a
    // hundred from there: 10, 20, 30, 130.
    QList<qsizetype> capacites;
    for (uint32_t i = 0; i < 35; ++i) {
        const qsizetype avant = l.FItems.size();
        l.Ajouter(i, TypeDomaine::FromArray({int32_t(i % 62 + 1)}), 0);
        if (l.FItems.size() != avant) capacites.append(l.FItems.size());
    }
    EXPECT_EQ(capacites, (QList<qsizetype>{10, 20, 30, 130}));
    // Items cuts the storage down to the 35 entries in use before handing it out. The next Ajouter
    // therefore finds no spare room and grows by a hundred, to 135.
    const TypeNumerosEtDomainesCycle items = l.Items();
    ASSERT_EQ(items.size(), 35);
    EXPECT_EQ(items.at(34).Numero, 34u);
    EXPECT_EQ(items.at(2).Domaine, TypeDomaine::FromArray({3}));
    l.Ajouter(99, TypeDomaine(), 1);
    EXPECT_EQ(l.FItems.size(), 135); // grown again from the cut length
    EXPECT_EQ(items.size(), 35);     // the array handed out does not change
    l.Clear();
    EXPECT_TRUE(l.Items().isEmpty());
}

TEST(PetitsTypes, VoeuxDeRencontre) {
    EXPECT_EQ(LibelleVoeuRencontre(Indispensable), u"Rencontre prioritaire");
    // The last argument picks the author, 1 for the professor and 0 for the parent. It has no
    // effect when the flag before it is false.
    EXPECT_EQ(LibelleVoeuRencontreAvecOrigine(Souhaite, true, 1),
              u"Rencontre souhaitée, saisie par le professeur ou validé par la vie scolaire");
    EXPECT_EQ(LibelleVoeuRencontreAvecOrigine(PasRencontre, true, 0),
              u"Pas de rencontre, saisie par le parent ou validé par la vie scolaire");
    EXPECT_EQ(LibelleVoeuRencontreAvecOrigine(Souhaite, false, 1), u"Rencontre souhaitée");
}

// Checked while compiling, so the function has to stay constexpr.
static_assert(!EstPositionnementSansMoyenne(POS_Moyenne) &&
              EstPositionnementSansMoyenne(POS_Echelle) &&
              EstPositionnementSansMoyenne(POS_ObjApprentissage));

// Field by field as unsigned bytes: the first difference decides.
TEST(PetitsTypes, PeriodesDeNotation) {
    using enum TypeGenreNotation;
    struct Cas {
        TypePeriodeDeNotation A, B;
        int32_t Resultat;
    };
    // In the last two rows the later fields point the other way. Trimestre3 against Trimestre1
    // would give 1, but the kind of notation has already settled the result at -1.
    const Cas cas[] = {
        {{Multiple, Trimestre3, Semestre1}, {Multiple, Trimestre3, Semestre2}, -1},
        {{Trimestrielle, Trimestre1, Semestre2}, {Trimestrielle, Trimestre1, Semestre1}, 1},
        {{Semestrielle, Trimestre3, Semestre2}, {Semestrielle, Trimestre3, Semestre2}, 0},
        {{Aucun, Trimestre3, Semestre2}, {Trimestrielle, Trimestre1, Semestre1}, -1},
        {{Trimestrielle, Trimestre2, Semestre1}, {Trimestrielle, Trimestre1, Semestre2}, 1},
    };
    // The same comparison in the form that takes addresses. Called with the operands swapped it
    // must give the exact opposite, or a sort using it would be inconsistent.
    const TComparaisonAdresses comparer = TComparerPeriodeDeNotation::GetComparateur();
    for (const Cas &c : cas) {
        EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(c.A, c.B), c.Resultat);
        EXPECT_EQ(comparer(&c.B, &c.A), -c.Resultat);
    }
}

TEST(PetitsTypes, CorpsDuBulletinDeCompetences) {
    // An empty set of kinds is not kept: Create puts tGBC_ParMatiere in its place. A set with
    // members, as in the last call to Create, is left as it is.
    const TypeParamCorpsBulletinCompetence corps = TypeParamCorpsBulletinCompetence::Create({});
    EXPECT_EQ(corps.GenresAffichable, TypeGenresBulletinCompetence{tGBC_ParMatiere});
    const TypeOptionsBulletinCompetence &matiere = corps.ParamsParGenre[tGBC_ParMatiere];
    EXPECT_TRUE(matiere.AfficherEnseignant && matiere.AfficherPositionnementLSU &&
                matiere.AfficherAppreciation && matiere.AfficherJaugeEvaluation);
    EXPECT_FALSE(matiere.AfficherPourcentage || matiere.SaisirNiveauAcquisition ||
                 matiere.AfficherTsLesElements);
    EXPECT_EQ(matiere.OptionsAffichage,
              TypeOptionsAffichageBulletinCompetence{tOABC_DetailCompetences});
    // The transversal settings are filled too, although that kind is not in the displayable set
    // here.
    const TypeOptionsBulletinCompetence &transversal = corps.ParamsParGenre[tGBC_Transversal];
    EXPECT_TRUE(transversal.AfficherEnseignant && transversal.AfficherAppreciation);
    EXPECT_FALSE(transversal.AfficherJaugeEvaluation);
    EXPECT_TRUE(transversal.OptionsAffichage.EstVide());
    const TypeGenresBulletinCompetence deux{tGBC_ParMatiere, tGBC_Transversal};
    EXPECT_EQ(TypeParamCorpsBulletinCompetence::Create(deux).GenresAffichable, deux);

    TypeParamCorpsAncienBulletinCompetence ancien;
    ancien.AfficherNombreEvals = true;
    ancien.OrdreDAffichage = tODBC_DomaineService;
    // Init overwrites what was set before: the display order goes from tODBC_DomaineService back
    // to tODBC_ServiceDomaine.
    ancien.Init();
    EXPECT_EQ(ancien, (TypeParamCorpsAncienBulletinCompetence{true, false, true, false,
                                                              tODBC_ServiceDomaine}));
}
