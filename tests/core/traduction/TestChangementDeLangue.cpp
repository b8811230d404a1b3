/*
 * Tests how the startup language is chosen and how a language file leads to a resource module. The
 * fixture writes tav.lng and its modules into one temporary folder, where the names in the Fichier
 * entries are looked up. Constructing TChangementDeLangue reads the file and, as a side effect,
 * sets the preferred languages of the process; ChargerModuleDeRessources then attaches the module
 * found. Languages, arguments and the attached module are shared by the whole process, so one test
 * could disturb the next without the fixture's destructor.
 */
#include "core/socle/Exceptions.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/LanguesPreferees.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/systeme/Path.h"
#include "core/traduction/ChangementDeLangue.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

// A language file and its modules in a folder of their own, user and machine settings
// stores in temporary folders; the process's languages and the command line put back.
class ChangementDeLangue : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the module is detached while its folder
    // still exists.
    ~ChangementDeLangue() override {
        DefinirLanguesProcessus({});
        TLigneDeCommande::DefinirArguments({QStringLiteral("tav")});
        TModuleDeRessources::Detacher();
    }
    QString Fichier(const QString &ANom, const QByteArray &AContenu) {
        const QString chemin = FDossier.path() + u'/' + ANom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return chemin;
    }
    // Each call rewrites the same tav.lng, so build the object from it before calling again.
    QString Langues(const QByteArray &AContenu) {
        return Fichier(QStringLiteral("tav.lng"), AContenu);
    }
    void Arguments(const QStringList &AArguments) {
        TLigneDeCommande::DefinirArguments(QStringList{QStringLiteral("tav")} + AArguments);
    }

    TDossiersXdgTemporaires FXdg;
    QTemporaryDir FDossier;
};

// 1036 is 1024 + 12: the French of France, with 12 as its primary language.
const QByteArray ModuleFrancais =
    "[Module_Fr]\nFichier=m.rcc\nLangues=1036\nLangueParDefaut=1036\n";

} // namespace

TEST_F(ChangementDeLangue, LangueDeDemarrage) {
    Fichier(QStringLiteral("m.rcc"), "x");
    const QString lng = Langues(ModuleFrancais);
    const QString executable = TPath::CheminExecutable();

    // The braces make a temporary, built for its effect on the preferred languages; parentheses
    // would declare a variable named lng instead.
    TChangementDeLangue{lng};
    EXPECT_EQ(LanguesPreferees().value(0), 1036);
    EcrireLangueRegistre(true, executable, 2060);
    TChangementDeLangue{lng};
    EXPECT_EQ(LanguesPreferees().value(0), 2060);
    EcrireLangueRegistre(false, executable, 1031);
    TChangementDeLangue{lng};
    EXPECT_EQ(LanguesPreferees().value(0), 1031); // the user's beats the machine's
    // The machine's value is still stored: the user's hides it without replacing it.
    uint16_t lue = 0;
    EXPECT_TRUE(LireLangueRegistre(true, executable, lue));
    EXPECT_EQ(lue, 2060);
    // The argument outranks both stores, which still hold 2060 and 1031.
    Arguments({QStringLiteral("-Locale"), QStringLiteral("1033")});
    TChangementDeLangue{lng};
    EXPECT_EQ(LanguesPreferees().value(0), 1033);
}

TEST_F(ChangementDeLangue, FichierDeLangues) {
    Fichier(QStringLiteral("present.rcc"), "x");
    // The lower-case section is not taken as a module although its file exists, and Module_Absent
    // is passed over for want of its file, so the third section supplies the three languages.
    const TChangementDeLangue c(
        Langues("[Configuration]\n[module_minuscule]\nFichier=present.rcc\n"
                "[Module_Absent]\nFichier=absent.rcc\nLangues=9\n"
                "[Module_Present]\nFichier=present.rcc\nLangues=1036,2060,1033\n"));
    EXPECT_EQ(c.NomFichierDll(), FDossier.path() + QStringLiteral("/present.rcc"));
    EXPECT_TRUE(c.CheminMiseAJour().isEmpty());
    const TypeDefinitionsLangues &d = c.DefinitionsLangues();
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].Description, T(u"français (France)"));
    EXPECT_EQ(d[1].Description, T(u"français (Belgique)"));
    EXPECT_EQ(d[2].Description, u"English");
    // 1036 and 2060 (2048 + 12) share primary language 12, so neither is alone; 1033 is the one
    // variant of 9, hence a description without a country.
    EXPECT_FALSE(d[0].SeuleLangueDeCetteLangueNeutre);
    EXPECT_TRUE(d[2].SeuleLangueDeCetteLangueNeutre);
    EXPECT_EQ(d[1].IdLangueNeutre, 12);

    // An update location takes the first section whatever its file.
    const TChangementDeLangue m(Langues("[Configuration]\nCheminMiseAJour=https://exemple/maj/\n"
                                        "[Module_Absent]\nFichier=absent.rcc\n"));
    EXPECT_EQ(m.CheminMiseAJour(), u"https://exemple/maj/");
    EXPECT_TRUE(m.NomFichierDll().endsWith(u"/absent.rcc"));
    Arguments({QStringLiteral("-MettreAJourDll"), QStringLiteral("faux")});
    // With updating turned off by the argument, an update location no longer makes up for a
    // missing module file.
    EXPECT_THROW(TChangementDeLangue(Langues("[Configuration]\nCheminMiseAJour=https://exemple/\n"
                                             "[Module_Absent]\nFichier=absent.rcc\n")),
                 Exception);
}

TEST_F(ChangementDeLangue, Refus) {
    try {
        TChangementDeLangue{Langues("[Module_Absent]\nFichier=absent.rcc\n")};
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Module de ressource introuvable");
    }
    Fichier(QStringLiteral("m.rcc"), "x");
    EXPECT_THROW(TChangementDeLangue{Langues("[Module_Fr]\nFichier=m.rcc\nLangues=1036,x\n")},
                 EConvertError);
    // Once C++ has read the escapes, the value ends in a backslash, and the file is refused.
    EXPECT_THROW(TChangementDeLangue{Langues("[Module_Fr]\nFichier=m.rcc\nLangues=1036\\\n")},
                 Exception);
}

TEST_F(ChangementDeLangue, ChargementDuModule) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAV_MODULE_RESSOURCES_TEST),
                            FDossier.path() + QStringLiteral("/m.rcc")));
    TChangementDeLangue c(Langues(ModuleFrancais));
    EXPECT_TRUE(c.ChargerModuleDeRessources(nullptr));
    const QString premiere = TModuleDeRessources::RacineAttachee();
    EXPECT_TRUE(QFile::exists(premiere + QStringLiteral("/CHAINES/12")));
    // A new load replaces the attached one.
    EXPECT_TRUE(c.ChargerModuleDeRessources(nullptr));
    EXPECT_NE(TModuleDeRessources::RacineAttachee(), premiere);
    EXPECT_FALSE(QFile::exists(premiere + QStringLiteral("/CHAINES/12")));

    Fichier(QStringLiteral("m.rcc"), "pas un module");
    // Construction needs the file to exist and no more; that its bytes are no module shows at
    // loading, as false and not as an exception.
    TChangementDeLangue abime(Langues(ModuleFrancais));
    EXPECT_FALSE(abime.ChargerModuleDeRessources(nullptr));
}
