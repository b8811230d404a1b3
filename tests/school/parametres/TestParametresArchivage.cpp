#include "school/parametres/ParametresArchivage.h"

#include "core/application/HorlogeDateTest.h"
#include "core/dates/Calendrier.h"
#include "school/parametres/BlocEnBase.h"
#include "school/parametres/BlocEssai.h"
#include "school/parametres/GestionnaireRepertoireEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A base whose folder manager gives ADossier for the archives.
struct TAvecGestionnaire : TAvecGestionnaireRepertoire {
    TAvecGestionnaire(TParametresBase &ABloc, const QString &ADossier)
        : TAvecGestionnaireRepertoire(ABloc, u"ARCHIVAGE"_s, ADossier) {}
};

const TDateTime Lundi4Septembre = 42982;

} // namespace

// Every setter publishes its own suffix, also while the base is loading; an equal value
// publishes nothing. The options' byte is kept whole.
TEST(ParametresArchivage, PublicationsEtOptions) {
    TBlocEssai<TParametresArchivage> t;
    TParametresArchivage &b = *t.Bloc;
    t.Partenaire->FSuspendues = true;
    b.SetArchivageActif(true);
    b.SetOptionsArchivage({oaQuotidien});
    b.SetHeureArchivage(0.5);
    b.SetNombreArchivesMax(3);
    b.SetRepertoireArchivage(u"/archives"_s);
    b.SetDateProchainArchivage(Lundi4Septembre);
    b.SetAvecPhoto(true);
    b.SetAvecDocJoint(true);
    b.SetAvecLettreEnvoyee(true);
    b.SetOptionsArchivage({oaQuotidien});
    b.SetRepertoireArchivage(u"/archives"_s);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    const char *const suffixes[] = {
        "ARCHIVAGEACTIF",    "OPTIONSARCHIVAGE",    "HEUREARCHIVAGE",
        "NOMBREARCHIVESMAX", "REPERTOIREARCHIVAGE", "DATEPROCHAINARCHIVAGE",
        "AVECPHOTO",         "AVECDOCJOINT",        "AVECLETTREENVOYEE"};
    ASSERT_EQ(t.Publies.size(), qsizetype(std::size(suffixes)));
    for (qsizetype i = 0; i < t.Publies.size(); ++i)
        EXPECT_EQ(t.Publies[i], u"PARAMBASETParametresArchivageApresModification"_s +
                                    QLatin1StringView(suffixes[i]));

    QByteArray champs = t.Champs();
    champs.replace(1, 4, Hex("FF000000"));
    const auto lecteur = Lecteur(champs);
    b.LireChamps(lecteur.get());
    EXPECT_EQ(*b.GetOptionsArchivage().Octets(), 0xFF);
    EXPECT_EQ(t.Champs(), champs);
}

// The defaults: today at the block's hour; with the adjustment, tomorrow once it is past.
TEST(ParametresArchivage, ValeursParDefautAvantEtApresLHeure) {
    const THorlogeDateTest horloge(Lundi4Septembre + 10.0 / 24);
    TBlocEssai<TParametresArchivage> general;
    TBlocEssai<TParametresArchivageDodudadiv> mono;
    general.Bloc->InitialiserValeursParDefaut();
    mono.Bloc->InitialiserValeursParDefaut();
    for (TParametresCPArchivage *b :
         std::initializer_list<TParametresCPArchivage *>{general.Bloc.get(), mono.Bloc.get()}) {
        EXPECT_TRUE(b->GetArchivageActif());
        EXPECT_EQ(b->GetOptionsArchivage(), TypeOptionsArchivage{oaQuotidien});
        EXPECT_EQ(b->GetNombreArchivesMax(), 15);
        EXPECT_EQ(b->GetRepertoireArchivage(), b->SousRepertoireParDefaut());
        EXPECT_FALSE(b->GetAvecPhoto() || b->GetAvecDocJoint() || b->GetAvecLettreEnvoyee());
    }
    EXPECT_EQ(general.Bloc->GetHeureArchivage(), 8.0 / 24);
    EXPECT_EQ(mono.Bloc->GetHeureArchivage(), 13.0 / 24);
    // Not adjusted for a new base, even past the hour.
    EXPECT_EQ(general.Bloc->GetDateProchainArchivage(), Lundi4Septembre + 8.0 / 24);
    EXPECT_EQ(mono.Bloc->GetDateProchainArchivage(), Lundi4Septembre + 13.0 / 24);
    EXPECT_TRUE(general.Partenaire->FChangements.isEmpty());
    EXPECT_TRUE(general.Publies.isEmpty());

    TypeParametresArchivage p;
    general.Bloc->ValeursParDefaut(p, true);
    EXPECT_EQ(p.DateProchainArchivage, Lundi4Septembre + 1 + 8.0 / 24);
    mono.Bloc->ValeursParDefaut(p, true);
    EXPECT_EQ(p.DateProchainArchivage, Lundi4Septembre + 13.0 / 24);
    EXPECT_EQ(general.Bloc->GetParametres().HeureArchivage, 8.0 / 24);
    EXPECT_EQ(mono.Bloc->GetParametres().RepertoireArchivage, u"ArchivesDodudadiv"_s);
}

// Without a directory manager, the base file's folder; without a file, the sub-folder
// alone; the manager's folder takes the sub-folder too.
TEST(ParametresArchivage, RepertoireParDefaut) {
    TBlocEnBase<TParametresArchivageDodudadiv> t;
    EXPECT_EQ(t.Bloc->RepertoireParDefaut(), u"ArchivesDodudadiv"_s);
    t.Partenaire->FNomFichier = u"/ecole/bases/college.tav"_s;
    EXPECT_EQ(t.Bloc->RepertoireParDefaut(), u"/ecole/bases/ArchivesDodudadiv"_s);
    const TAvecGestionnaire gestionnaire(*t.Bloc, u"/donnees/archives/"_s);
    EXPECT_EQ(t.Bloc->RepertoireParDefaut(), u"/donnees/archives/ArchivesDodudadiv"_s);
}

// An empty folder, or any when forced, becomes the default one without a command; the
// folder is then made on disk.
TEST(ParametresArchivage, VerifierRepertoire) {
    QTemporaryDir racine;
    TBlocEssai<TParametresArchivage> t;
    TParametresArchivage &b = *t.Bloc;
    const TAvecGestionnaire gestionnaire(b, racine.path() + u"/configure"_s);
    const QString choisi = racine.path() + u"/choisi/archives"_s;
    b.SetRepertoireArchivage(choisi);
    t.Partenaire->FChangements.clear();
    EXPECT_TRUE(b.VerifierRepertoire(false));
    EXPECT_EQ(b.GetRepertoireArchivage(), choisi);
    EXPECT_TRUE(QDir(choisi).exists());

    const QString parDefaut = racine.path() + u"/configure/Archives"_s;
    EXPECT_TRUE(b.VerifierRepertoire(true));
    EXPECT_EQ(b.GetRepertoireArchivage(), parDefaut);
    EXPECT_TRUE(QDir(parDefaut).exists());
    b.SetRepertoireArchivage(QString());
    t.Partenaire->FChangements.clear();
    EXPECT_TRUE(b.VerifierRepertoire(false));
    EXPECT_EQ(b.GetRepertoireArchivage(), parDefaut);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());

    // A folder that cannot be made is reported.
    QFile fichier(racine.path() + u"/fichier"_s);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    b.SetRepertoireArchivage(fichier.fileName() + u"/archives"_s);
    EXPECT_FALSE(b.VerifierRepertoire(false));
}
