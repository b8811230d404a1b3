#include "school/parametres/ParametresSauvegarde.h"

#include "school/parametres/BlocEnBase.h"
#include "school/parametres/BlocEssai.h"
#include "school/parametres/GestionnaireRepertoireEssai.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A base whose folder manager gives ADossier for the backups.
struct TAvecGestionnaire : TAvecGestionnaireRepertoire {
    TAvecGestionnaire(TParametresBase &ABloc, const QString &ADossier)
        : TAvecGestionnaireRepertoire(ABloc, u"SAUVEGARDE"_s, ADossier) {}
};
} // namespace

// Every setter publishes its own key, also while the base is loading; the current value
// publishes nothing.
TEST(ParametresSauvegarde, Publications) {
    TBlocEssai<TParametresSauvegarde> t;
    TParametresSauvegarde &b = *t.Bloc;
    t.Partenaire->FSuspendues = true;
    b.SetSauvegardeActive(false);
    b.SetFrequenceSauvegarde(0);
    b.SetRepertoireSauvegarde(QString());
    EXPECT_TRUE(t.Publies.isEmpty());
    b.SetSauvegardeActive(true);
    b.SetFrequenceSauvegarde(4);
    b.SetRepertoireSauvegarde(u"/sauvegardes"_s);
    b.SetCompteurDerniereSauvegarde(3);
    b.SetDateDerniereSauvegarde(43000.5);
    b.SetFrequenceSauvegarde(4);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    const char *const cles[] = {"SAUVEGARDEACTIVE", "FREQUENCESAUVEGARDE", "REPERTOIRESAUVEGARDE",
                                "COMPTEURDERNIERESAUVEGARDE", "DATEDERNIERESAUVEGARDE"};
    ASSERT_EQ(t.Publies.size(), qsizetype(std::size(cles)));
    for (qsizetype i = 0; i < t.Publies.size(); ++i)
        EXPECT_EQ(t.Publies[i], u"PARAMBASETParametresSauvegardeApresModification"_s +
                                    QLatin1StringView(cles[i]));
    EXPECT_EQ(b.GetParametresSauvegarde(),
              (TypeParametresSauvegarde{true, 4, u"/sauvegardes"_s, 3, 43000.5}));
}

// Without a folder manager, the base file's folder; the manager's folder takes the
// sub-folder too. The defaults are written without a command.
TEST(ParametresSauvegarde, ValeursEtRepertoireParDefaut) {
    TBlocEnBase<TParametresSauvegardeDodudadiv> mono;
    mono.Partenaire->FNomFichier = u"/ecole/bases/college.tav"_s;
    EXPECT_EQ(mono.Bloc->RepertoireSauvegardeParDefaut(), u"/ecole/bases/SauvegardesDodudadiv"_s);
    mono.Bloc->AppliquerValeursParDefaut();
    EXPECT_EQ(mono.Bloc->GetParametresSauvegarde(),
              (TypeParametresSauvegarde{true, 24, u"/ecole/bases/SauvegardesDodudadiv"_s, 0, 0}));
    EXPECT_TRUE(mono.Partenaire->FChangements.isEmpty());

    TBlocEnBase<TParametresSauvegarde> ecole;
    EXPECT_EQ(ecole.Bloc->RepertoireSauvegardeParDefaut(), u"Sauvegardes"_s);
    const TAvecGestionnaire gestionnaire(*ecole.Bloc, u"/donnees/sauvegardes/"_s);
    EXPECT_EQ(ecole.Bloc->RepertoireSauvegardeParDefaut(), u"/donnees/sauvegardes/Sauvegardes"_s);
}

// A folder set and present stays; forcing replaces it; an empty one becomes the default;
// the folder is made with its parents.
TEST(ParametresSauvegarde, VerifierRepertoireSauvegarde) {
    QTemporaryDir racine;
    TBlocEssai<TParametresSauvegarde> t;
    TParametresSauvegarde &b = *t.Bloc;
    const TAvecGestionnaire gestionnaire(b, racine.path() + u"/configure"_s);
    const QString choisi = racine.path() + u"/choisi"_s;
    ASSERT_TRUE(QDir().mkpath(choisi));
    b.SetRepertoireSauvegarde(choisi);
    t.Partenaire->FChangements.clear();
    EXPECT_TRUE(b.VerifierRepertoireSauvegarde(false));
    EXPECT_EQ(b.GetRepertoireSauvegarde(), choisi);

    const QString parDefaut = racine.path() + u"/configure/Sauvegardes"_s;
    EXPECT_TRUE(b.VerifierRepertoireSauvegarde(true));
    EXPECT_EQ(b.GetRepertoireSauvegarde(), parDefaut);
    EXPECT_TRUE(QDir(parDefaut).exists());
    ASSERT_TRUE(QDir(parDefaut).removeRecursively());
    b.SetRepertoireSauvegarde(QString());
    t.Partenaire->FChangements.clear();
    EXPECT_TRUE(b.VerifierRepertoireSauvegarde(false));
    EXPECT_EQ(b.GetRepertoireSauvegarde(), parDefaut);
    EXPECT_TRUE(QDir(parDefaut).exists());
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
}
