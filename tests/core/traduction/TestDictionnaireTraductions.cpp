/*
 * Tests the translation dictionary, which is built from two sources: a listing, whose defines
 * number the keys and whose string table gives the French texts, and a module folder with one
 * CHAINES file per language. TModuleDeTest writes both into a temporary folder and ListageDe
 * composes the listing, so a test decides which languages and texts exist. Lookups then follow the
 * preferred languages of the process, which TLanguesTemporaires sets for a scope. The last test
 * repeats the lookups on the listing and the module of the build itself.
 */
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/LanguesPreferees.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/traduction/DictionnaireTraductions.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

// A resource module as a folder: "CHAINES/<language>" files, and listings beside it.
class TModuleDeTest {
public:
    // CHAINES exists from the start, so a test that adds no language meets an empty folder and not
    // a missing one.
    TModuleDeTest() { QDir(FDossier.path()).mkpath(QStringLiteral("module/CHAINES")); }
    QString Racine() const { return FDossier.path() + QStringLiteral("/module"); }
    // The elements go in as they are: callers write their own entities. A second call for the same
    // language replaces its file.
    void Chaines(uint16_t ALangue, const QString &AElements) {
        Ecrire(Racine() + QStringLiteral("/CHAINES/") + QString::number(ALangue),
               (QStringLiteral("<chaines>") + AElements + QStringLiteral("</chaines>")).toUtf8());
    }
    QString Listage(const QString &ANom, const QByteArray &ATexte) {
        const QString chemin = FDossier.path() + u'/' + ANom;
        Ecrire(chemin, ATexte);
        return chemin;
    }

private:
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    static void Ecrire(const QString &AChemin, const QByteArray &AOctets) {
        QFile f(AChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    QTemporaryDir FDossier;
};

// Numbers run from 41024 in the order of the list, so the third key gets 41026. Texts are put
// between the quotes unchanged: callers supply the escapes that the dictionary has to decode. A
// key given twice gets two defines with different numbers, which is how the duplicate case is
// made.
QByteArray ListageDe(const QList<std::pair<const char *, const char *>> &ACles) {
    QByteArray defines = "/* listing */\n", table = "STRINGTABLE\nBEGIN\n";
    int id = 41024;
    for (const auto &[cle, texte] : ACles) {
        defines += "#define " + QByteArray(cle) + ' ' + QByteArray::number(id++) + '\n';
        table += "\t" + QByteArray(cle) + ",\tL\"" + texte + "\"\n";
    }
    return defines + '\n' + table + "END\n";
}

// Puts the process's preferred languages back.
class TLanguesTemporaires {
public:
    explicit TLanguesTemporaires(const TListeLangues &ALangues) {
        DefinirLanguesProcessus(ALangues);
    }
    // Leaves an empty list, not the one found at construction: after an inner object ends, the
    // languages of an outer one no longer apply.
    ~TLanguesTemporaires() { DefinirLanguesProcessus({}); }
};

class TArgumentsTemporaires {
public:
    explicit TArgumentsTemporaires(const QStringList &AArguments) {
        TLigneDeCommande::DefinirArguments(QStringList{QStringLiteral("tav")} + AArguments);
    }
    ~TArgumentsTemporaires() { TLigneDeCommande::DefinirArguments({QStringLiteral("tav")}); }
};

TPtr<TDictionnaireTraductions> Dictionnaire(const QString &AListage, const QString &ARacine) {
    return Creer<TDictionnaireTraductions>(AListage, ARacine);
}

} // namespace

TEST(DictionnaireTraductions, LanguesEtTextesFrancaisDuListage) {
    TModuleDeTest m;
    // The module has Italian (16) and English (9) but no French, which must then come from the
    // listing.
    m.Chaines(16, QStringLiteral("<chaine numero=\"41024\" cle=\"U_RS_A\">Titolo</chaine>"));
    m.Chaines(9, QStringLiteral("<chaine numero=\"41024\" cle=\"U_RS_A\">Title</chaine>"));
    const QString listage =
        m.Listage(QStringLiteral("l.drc"), ListageDe({{"U_RS_A", "Titre"},
                                                      {"U_RS_B", "Probl\\x00e8me"},
                                                      {"U_RS_C", "a\\\"b\\\\c\\r\\nd"}}));
    const auto d = Dictionnaire(listage, m.Racine());
    // The module's languages are in ascending order, although 16 was written first; 12 comes last,
    // added from the listing as the development language.
    EXPECT_EQ(d->GetLangues(), (TListeLangues{9, 16, 12}));
    EXPECT_TRUE(d->LangueDevAjoutee());
    EXPECT_TRUE(d->EstCharge());

    const TLanguesTemporaires langues({12});
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_A")), u"Titre");
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_B")), T(u"Problème"));
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_C")), T(u"a\"b\\c\r\nd"));
    // 41026 is U_RS_C, two after 41024: the number leads to the same text as the key.
    EXPECT_EQ(d->GetTraductionParModuleEtIdRessource(ModulePrincipal, 41026), T(u"a\"b\\c\r\nd"));
    // An unknown key or number gives an empty text and no exception.
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_Absente")), u"");
    EXPECT_EQ(d->GetTraductionParModuleEtIdRessource(ModulePrincipal, 41999), u"");
    {
        const TLanguesTemporaires italien({16, 9});
        EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_A")), u"Titolo");
        // No Italian or English text: French.
        EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_B")), T(u"Problème"));
        // French answered for U_RS_B as a last resort, without counting among the evaluated
        // languages.
        EXPECT_EQ(d->GetLanguesEvaluees(), (TListeLangues{16, 9}));
    }
}

TEST(DictionnaireTraductions, LeFrancaisDesChainesPrimeSurLeListage) {
    TModuleDeTest m;
    // U_RS_A appears twice and the later element wins. Its CR LF must come through whole, where an
    // XML parser's line-end rule would leave a lone LF.
    m.Chaines(12, QStringLiteral("<chaine cle=\"U_RS_A\">\n  Titre &amp; &#233;l&#xE8;ve\n</chaine>"
                                 "<chaine cle=\"U_RS_Vide\"/>"
                                 "<chaine cle=\"U_RS_A\">Titre &amp; élève\r\nsuite</chaine>"));
    m.Chaines(9, QStringLiteral("<chaine cle=\"U_RS_B\">Only English</chaine>"));
    const QString listage =
        m.Listage(QStringLiteral("l.drc"),
                  ListageDe({{"U_RS_A", "Texte du listage"}, {"U_RS_Vide", "rempli"}}));
    const auto d = Dictionnaire(listage, m.Racine());
    EXPECT_EQ(d->GetLangues(), (TListeLangues{9, 12}));
    // The module has its own French, so the listing adds no language.
    EXPECT_FALSE(d->LangueDevAjoutee());
    // 12 is found before 9, yet only 9 has a text for U_RS_B.
    const TLanguesTemporaires langues({1036, 12, 1033, 9});
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_A")), T(u"Titre & élève\r\nsuite"));
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_B")), u"Only English");
    // An empty text in the module is an answer: the listing's "rempli" does not fill it.
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_Vide")), u"");
}

TEST(DictionnaireTraductions, PrefixeDesNumeros) {
    const TArgumentsTemporaires arguments({QStringLiteral("-NumerosClesTraduction")});
    TModuleDeTest m;
    m.Chaines(12, QStringLiteral("<chaine numero=\"17\" cle=\"Unit_RS_Titre\">Titre</chaine>"
                                 "<chaine numero=\"18\" cle=\"Unit_RS_SP_Titre\">Titre</chaine>"));
    m.Chaines(9, QStringLiteral("<chaine numero=\"17\" cle=\"Unit_RS_Titre\">Title</chaine>"));
    const QString listage = m.Listage(QStringLiteral("l.drc"), ListageDe({{"Unit_RS_Titre", "x"}}));
    const TLanguesTemporaires langues({12});
    const auto d = Dictionnaire(listage, m.Racine());
    // The prefix is the numero attribute, 17, and not the listing's 41024. The second key, with SP
    // after RS in its name, gets none.
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("Unit_RS_Titre")), u"17 Titre");
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("Unit_RS_SP_Titre")), u"Titre");

    // With one language, never a prefix.
    TModuleDeTest seul;
    seul.Chaines(12, QStringLiteral("<chaine numero=\"17\" cle=\"Unit_RS_Titre\">Titre</chaine>"));
    EXPECT_EQ(
        Dictionnaire(listage, seul.Racine())->GetTraductionParCle(QStringLiteral("Unit_RS_Titre")),
        u"Titre");
}

TEST(DictionnaireTraductions, CreationsRefusees) {
    TModuleDeTest m;
    // Language 12 exists, though without any string, so the refusals of the two listings below are
    // due to the listings alone.
    m.Chaines(12, QString());
    const QString simple = m.Listage(QStringLiteral("a.drc"), ListageDe({{"U_RS_A", "a"}}));
    const QString doublon =
        m.Listage(QStringLiteral("d.drc"), ListageDe({{"U_RS_A", "a"}, {"U_RS_A", "b"}}));
    const QString nonNumerique = m.Listage(QStringLiteral("n.drc"), "#define U_RS_A 4x024\n");
    // Gives the message of the Exception thrown, or a null string when the creation succeeds,
    // which then fails the comparison. Exceptions of other types pass through and fail the test.
    const auto message = [](const std::function<void()> &ACreer) {
        try {
            ACreer();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { Dictionnaire(doublon, m.Racine()); }),
              T(u"La clé de traduction U_RS_A est en doublon."));
    // A number that starts well and then goes wrong is an error, not a define to skip.
    EXPECT_THROW(Dictionnaire(nonNumerique, m.Racine()), EConvertError);
    EXPECT_EQ(message([&] { Dictionnaire(simple, QString()); }),
              T(u"Installation incorrecte : impossible de charger le module de ressources."));
    TModuleDeTest sansChaines;
    EXPECT_TRUE(message([&] {
                    Dictionnaire(simple, sansChaines.Racine());
                }).contains(u"EnumResourceLanguages"));
}

TEST(DictionnaireTraductions, PersonnaliserRepartDuTexteCharge) {
    struct TPointExclamation : TObjetInterfacable, IPersonnalisationTraductions {
        TAV_INTERFACES(TPointExclamation, TObjetInterfacable, IPersonnalisationTraductions)
    public:
        TPointExclamation() : TObjetInterfacable(true) {}
        // Appends to whatever it receives, so a second pass over its own result would give
        // "Bonjour!!". The single mark expected after two calls shows that each call starts again
        // from the loaded text.
        void Personnaliser(QString &AValeur, uint16_t) override { AValeur += u'!'; }
    };
    TModuleDeTest m;
    m.Chaines(12, QStringLiteral("<chaine cle=\"U_RS_A\">Bonjour</chaine>"));
    const auto d =
        Dictionnaire(m.Listage(QStringLiteral("l.drc"), ListageDe({{"U_RS_A", "x"}})), m.Racine());
    const TPtr<IPersonnalisationTraductions> p(Creer<TPointExclamation>().get());
    d->PersonnaliserTraductions(p, 1036); // through its primary language, 12
    d->PersonnaliserTraductions(p, 1036);
    EXPECT_EQ(d->GetTraductionParCle(QStringLiteral("U_RS_A")), u"Bonjour!");
}

// The build's own listing and French module answer every declaration's French text.
TEST(DictionnaireTraductions, ListageEtModuleDeLaConstruction) {
    QFile f(QStringLiteral(TAV_LISTAGE_TEST));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString listage = QString::fromLatin1(f.readAll());
    TModuleDeRessources module(QStringLiteral(TAV_MODULE_RESSOURCES_TEST), nullptr);
    EXPECT_EQ(module.Version(), QStringLiteral(TAV_VERSION_TEST));
    // The leading colon makes this a path in Qt's resource system, so the dictionary reads the
    // mounted module with the same file access as a folder.
    const QString racine = u':' + module.Handle(false);
    const auto d = Dictionnaire(QStringLiteral(TAV_LISTAGE_TEST), racine);
    EXPECT_EQ(d->GetLangues(), TListeLangues{12});

    // The multiline option lets ^ and $ match at every line; without it the pattern would look at
    // the whole listing as one line.
    static const QRegularExpression define(QStringLiteral("^#define (\\S+) (\\d{5})$"),
                                           QRegularExpression::MultilineOption);
    QSet<QString> cles;
    for (const auto &m : define.globalMatch(listage)) {
        const QString cle = m.captured(1);
        // A key defined twice would make the number it leads to ambiguous.
        EXPECT_FALSE(cles.contains(cle)) << cle.toStdString();
        cles.insert(cle);
        EXPECT_EQ(d->GetTraductionParCle(cle),
                  d->GetTraductionParModuleEtIdRessource(ModulePrincipal, m.captured(2).toUInt()));
    }
    // Guards the loop above: were the pattern to match nothing, all its checks would pass without
    // having run.
    EXPECT_GT(cles.size(), 200);
    // Two strings declared in the program, compared with the text of their declarations. The key
    // is the module name, an underscore and the identifier.
    for (const TChaineRessource &c :
         {ExceptionSysteme_RS_ErreurInterne_DSS, ProxyServiceInvocable_RS_ProxyIntrouvable_S})
        EXPECT_EQ(d->GetTraductionParCle(QLatin1StringView(c.Module) + u'_' +
                                         QLatin1StringView(c.Identifiant)),
                  QString::fromUtf16(c.Texte));
}
