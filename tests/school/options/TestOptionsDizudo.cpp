/*
 * Checks the product's options both as the wrapper lists them, by index and as text, and as code
 * reads them, from the global records. The wrapper and the start-up reading meet in OptionsDizudo:
 * what is put there is saved through the wrapper and comes back through ChargerOptionsDizudo. That
 * record outlives a test, so the reading test restores it and deletes its file at the end;
 * otherwise the default values expected here would no longer hold.
 */
#include "school/options/OptionsDizudo.h"
#include "school/options/OptionsProgramme.h"

#include "core/objets/MessagesTest.h"
#include "core/systeme/LigneDeCommande.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The set as the option window lists it: declaration order, groups dotted, every option at
// its default; the values the school blocks read are the delivered ones.
TEST(OptionsDizudo, JeuDeLaLigneDeProduits) {
    const TPtr<TOptionsWrapperDizudo> options = Creer<TOptionsWrapperDizudo>();
    options->Initialiser();
    EXPECT_EQ(options->NomOptions(), u"Options DIZUDO"_s);
    // Stops the test on a wrong count, since the table below reads up to index 74, the last of 75.
    ASSERT_EQ(options->NbOptions(), 75);
    // A sample tied to positions: an option inserted in the middle shifts every later index. Set
    // values are written in brackets with commas between the members.
    const struct {
        int32_t indice;
        const char16_t *identifiant, *type, *valeur;
    } cas[] = {
        {0, u"debug", u"Boolean", u"FALSE"},
        {1, u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences", u"Boolean", u"FALSE"},
        {4, u"VerificateurSuperpositionCours", u"TypeActivationVerificateur",
         u"TAV_ActifEnVerificationManuelle"},
        {7, u"rudizedoridere.dossierexport", u"String", u"c:\\temp\\"},
        {11, u"GestionSemaines.ModeVerrou", u"TypeModeVerrouSemaines",
         u"cVerrousSemainesSecondaires"},
        {20, u"evaluateur.avec_cache_parties_liees", u"TypeModeCachePartiesLiees",
         u"[cCacheListePartiesLiees, cCacheArbre]"},
        {21, u"evaluateur.strategie_cliques", u"TypeStrategieCliques", u"cCliquesParJour"},
        {23, u"evaluateur.coeff_place_unique", u"Integer", u"234"},
        {48, u"NetSynchro.CheminTache", u"String", u"/tache/"},
        {56, u"LatenceImportAutomatique", u"Integer", u"200"},
        {72, u"ActiverVisualisationBulletinLSU", u"Boolean", u"FALSE"},
        {73, u"ElevesEnCommunParIntervalles", u"Boolean", u"FALSE"},
        {74, u"ElevesParSemaineDansConflits", u"Boolean", u"FALSE"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(options->GetStrIdentifiant(c.indice), QString::fromUtf16(c.identifiant));
        EXPECT_EQ(options->GetStrType(c.indice), QString::fromUtf16(c.type)) << c.indice;
        EXPECT_EQ(options->GetStrValeur(c.indice), QString::fromUtf16(c.valeur)) << c.indice;
    }
    EXPECT_EQ(options->GetStrDescription(21), u"Gestion du pb classes-parties"_s);
    // Covers the options that the sample leaves out.
    for (int32_t i = 0; i < options->NbOptions(); ++i)
        EXPECT_TRUE(options->GetEstValeurParDefaut(i))
            << options->GetStrIdentifiant(i).toStdString();

    EXPECT_FALSE(OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences);
    EXPECT_EQ(OptionsDizudo.evaluateur.strategie_cliques, cCliquesParJour);
    EXPECT_FALSE(OptionsProgramme.debug);
    EXPECT_TRUE(OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres);
    EXPECT_TRUE(OptionsProgramme.PlacesOuvertesHorsJoursFeries);
}

// The start-up reading: nothing without a saved file; a saved file is read back, without a
// question when the program was given a parameter.
TEST(OptionsDizudo, LectureAuDemarrage) {
    // Must exist before the first load, so that a box shown by it is caught in Boites.
    TMessagesCaptures boites;
    ChargerOptionsDizudo();
    EXPECT_TRUE(boites.Boites.isEmpty());
    EXPECT_EQ(OptionsDizudo.evaluateur.strategie_cliques, cCliquesParJour);

    const TPtr<TOptionsWrapperDizudo> options = Creer<TOptionsWrapperDizudo>();
    // The strategy and the cache set both differ from their defaults, so a load that read nothing
    // would be noticed.
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesParJourSaufTavSemaine;
    OptionsDizudo.evaluateur.avec_cache_parties_liees = {cCacheArbre};
    // The %s has to come back as plain text, not be treated as a format.
    OptionsDizudo.NetSynchro.URL = u"https://%s.ailleurs.invalid"_s;
    // Comes after the changes to the global record and before ToFile, so that the file receives
    // the changed values.
    options->Initialiser();
    options->ToFile();
    // Back to defaults, so the values checked below can only come from the file.
    OptionsDizudo = TypeOptionsDizudo();

    // The second argument is the parameter that suppresses the question. The arguments are emptied
    // right after the load, so that later tests do not inherit them.
    TLigneDeCommande::DefinirArguments({u"tav"_s, u"-x"_s});
    ChargerOptionsDizudo();
    TLigneDeCommande::DefinirArguments({});
    EXPECT_TRUE(boites.Boites.isEmpty());
    EXPECT_EQ(OptionsDizudo.evaluateur.strategie_cliques, cCliquesParJourSaufTavSemaine);
    EXPECT_TRUE(OptionsDizudo.evaluateur.avec_cache_parties_liees ==
                TypeModeCachePartiesLiees{cCacheArbre});
    EXPECT_EQ(OptionsDizudo.NetSynchro.URL, u"https://%s.ailleurs.invalid"_s);
    // Without this, the next run would find a saved file where the first load expects none.
    EXPECT_TRUE(options->DeleteFile());
    OptionsDizudo = TypeOptionsDizudo();
}
