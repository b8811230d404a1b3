/*
 * Takes a sample record through an options set: described by macros, bound to a global variable,
 * saved to XML, read back, shown as text and edited. Initialiser takes the variable's values into
 * the set, edits change the set alone, and Valider copies them back to the variable, while
 * FromFile changes the variable itself. The sample global, the command line and the installed
 * input function are shared by the tests, so each test has to put them back. The last tests check
 * the library's own two sets by count, position and start-up loading.
 */
#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/MessagesTest.h"
#include "core/options/Options.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "core/serialisation/InfoType.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/xml/DomXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A set of every kind of option, declared by its record.
enum TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
// The names follow the ordinals from 0, so "Un" is 0 and "Sept" is 6. The editing test relies on
// this when it types "6" to get Sept and sees "7" refused.
TAV_INFO_TYPE_ENUMERATION(TypeEnumPourTest, u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq", u"Six",
                          u"Sept")
using TEnsembleEnumPourTest = TEnsembleDe<TypeEnumPourTest, Un, Sept>;
// The bounds 0 and 6 are the ordinals of Un and Sept and must move with the enumeration.
TAV_INFO_TYPE_ENSEMBLE(TEnsembleEnumPourTest, TypeEnumPourTest, 0, 6)
// Sets of numbers, without element names.
struct TEnsembleNonType : TEnsembleDe<uint8_t, 0, 31> {
    using TEnsembleDe::TEnsembleDe;
};
// With void as element type there are no names to show, so the members appear as numbers, as in
// "[1, 2, 3, 8, 9]". Deriving a struct gives the set a type name of its own, which GetStrType
// returns.
TAV_INFO_TYPE_ENSEMBLE(TEnsembleNonType, void, 0, 31)
struct TSemaines : TEnsembleDe<uint8_t, 1, 62> {
    using TEnsembleDe::TEnsembleDe;
};
TAV_INFO_TYPE_ENSEMBLE(TSemaines, void, 1, 62)

TSemaines Semaines1a52() {
    TSemaines s;
    // The upper bound is included: the default holds 1 to 52, while the type goes up to 62. The
    // tests look for the ending ", 51, 52]".
    for (uint8_t i = 1; i <= 52; ++i) s.Inclure(i);
    return s;
}

// The member initialisers are the default values, so a fresh TypeOptionsExemple() serves both as
// reference for the defaults and as reset. It yields 11 options: 2 direct fields, 6 in MesOptions
// and 3 in TesOptions, numbered 0 to 10 in that order.
struct TypeOptionsExemple {
    struct TypeMesOptions {
        QString MaChaine = QStringLiteral("Yep");
        TypeEnumPourTest MonEnum = Deux;
        TSemaines MesSemaines = Semaines1a52();
        uint32_t UnCardinal = 1500;
        int64_t UnInt64 = 99999999999;
        // Shown with 15 significant digits, as 3,14159265358979, so the displayed text does not
        // carry the whole value.
        double UnDouble = 3.141592653589793;
    };
    struct TypeTesOptions {
        TEnsembleEnumPourTest TonSetOfType{Un, Quatre};
        TEnsembleNonType TonSetOfNonType{1, 2, 3, 8, 9};
        // A day number: 37200 is 05/11/2001, which puts day 0 at 30/12/1899. A fraction is the
        // time of day.
        TDateTime UneDate = 37200;
    };
    bool NotreBool = false;
    int32_t NotreInt = 3;
    // Described without DeclOption: no option.
    int32_t PasUneOption = 0;
    TypeMesOptions MesOptions;
    TypeTesOptions TesOptions;
};

TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsExemple::TypeMesOptions,
                             TAV_CHAMP_OPTION(MaChaine, "chaine pour test"),
                             TAV_CHAMP_OPTION(MonEnum, "enum pour test"),
                             TAV_CHAMP_OPTION(MesSemaines, "des semaines"),
                             TAV_CHAMP_OPTION(UnCardinal, "un cardinal"),
                             TAV_CHAMP_OPTION(UnInt64, "un Int64"),
                             TAV_CHAMP_OPTION(UnDouble, "un Double"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsExemple::TypeTesOptions,
                             TAV_CHAMP_OPTION(TonSetOfType, "set of typé"),
                             TAV_CHAMP_OPTION(TonSetOfNonType, "set of non typé"),
                             TAV_CHAMP_OPTION_DATE(UneDate, "une date"))
template <> struct TAttributsTypeDe<TypeOptionsExemple> {
    // Names the set and, with ".xml" added, its saved file. The specialisation has to be declared
    // before anything instantiates the general template for this type.
    static constexpr const char16_t *DeclNomOptions = u"Options Exemple";
};
// A nested record given by TAV_CHAMP is not an option itself; its fields are, under a dotted name
// such as "MesOptions.MaChaine".
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsExemple,
                             TAV_CHAMP_OPTION(NotreBool, "ce que fait ce booleen"),
                             TAV_CHAMP_OPTION(NotreInt, "une valeur entière"),
                             TAV_CHAMP(PasUneOption), TAV_CHAMP(MesOptions), TAV_CHAMP(TesOptions))

// A field of a type no option can have.
struct TypeOptionsRefusees {
    QList<int32_t> Liste;
};
template <> struct TAttributsTypeDe<TypeOptionsRefusees> {
    static constexpr const char16_t *DeclNomOptions = u"Refusées";
};
// The description compiles although a list cannot be an option; the refusal comes at run time,
// from Initialiser.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsRefusees, TAV_CHAMP_OPTION(Liste, "une liste"))

TypeOptionsExemple GOptionsExemple;

// Binds the set to the global variable and to a fresh record holding the defaults. The constructor
// takes no argument because ChargerDepuisFichier is given the class and no instance.
class TOptionsWrapperExemple : public TOptionsWrapperRTTI<TypeOptionsExemple> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsExemple>;
    TAV_CLASSE(TOptionsWrapperExemple, TParent)
public:
    TOptionsWrapperExemple() : TParent(GOptionsExemple, TypeOptionsExemple()) {}
};

namespace {

// The answer No of the message boxes.
constexpr int32_t ReponseMessageNon = 7;

// Each test starts from the defaults and leaves no saved file.
class OptionsWrapper : public ::testing::Test {
protected:
    // FOptions is built before this body runs, when the global may still hold the values of the
    // previous test. That does no harm, since the set takes the values up in Initialiser.
    OptionsWrapper() { GOptionsExemple = TypeOptionsExemple(); }
    ~OptionsWrapper() override {
        // DeleteFile returns false when there is no file, so tests that save nothing can end here
        // too.
        FOptions->DeleteFile();
        // The arguments outlive the test, and a parameter left behind would suppress the question
        // the round-trip test expects.
        TLigneDeCommande::DefinirArguments({});
    }
    const TPtr<TOptionsWrapperExemple> FOptions = Creer<TOptionsWrapperExemple>();
};

// Gives each field a value other than its default, so that a field lost on the way shows up. The
// values also press on the limits: XML special characters, the last enumeration value, the end
// members of the sets and negative numbers.
void ChangerToutes(TypeOptionsExemple &O) {
    O.NotreBool = true;
    O.PasUneOption = 5;
    O.NotreInt = -7;
    O.MesOptions.MaChaine = QStringLiteral("<é & \"x\">");
    O.MesOptions.MonEnum = Sept;
    O.MesOptions.MesSemaines = TSemaines{2, 62};
    // Above 2147483647, so it would not survive a pass through a signed 32-bit integer.
    O.MesOptions.UnCardinal = 4000000000u;
    O.MesOptions.UnInt64 = -5000000000;
    O.MesOptions.UnDouble = -0.1;
    O.TesOptions.TonSetOfType = TEnsembleEnumPourTest{Deux, Sept};
    O.TesOptions.TonSetOfNonType = TEnsembleNonType{0, 31};
    // A date before day 0, with a fraction.
    O.TesOptions.UneDate = -1.25;
}

// Leaves out PasUneOption, which the file does not carry and which is checked apart. UnDouble is
// compared exactly, so the saved text needs enough digits to give back the same number.
void ExpectEgales(const TypeOptionsExemple &A, const TypeOptionsExemple &B) {
    EXPECT_EQ(A.NotreBool, B.NotreBool);
    EXPECT_EQ(A.NotreInt, B.NotreInt);
    EXPECT_EQ(A.MesOptions.MaChaine, B.MesOptions.MaChaine);
    EXPECT_EQ(A.MesOptions.MonEnum, B.MesOptions.MonEnum);
    EXPECT_TRUE(A.MesOptions.MesSemaines == B.MesOptions.MesSemaines);
    EXPECT_EQ(A.MesOptions.UnCardinal, B.MesOptions.UnCardinal);
    EXPECT_EQ(A.MesOptions.UnInt64, B.MesOptions.UnInt64);
    EXPECT_EQ(A.MesOptions.UnDouble, B.MesOptions.UnDouble);
    EXPECT_TRUE(A.TesOptions.TonSetOfType == B.TesOptions.TonSetOfType);
    EXPECT_TRUE(A.TesOptions.TonSetOfNonType == B.TesOptions.TonSetOfNonType);
    EXPECT_EQ(A.TesOptions.UneDate, B.TesOptions.UneDate);
}

TEST_F(OptionsWrapper, AllerRetourDeChaqueTypeParLeFichier) {
    ChangerToutes(GOptionsExemple);
    const TypeOptionsExemple ecrites = GOptionsExemple;
    // Must follow the change of the variable: the set saves the values it took up here.
    FOptions->Initialiser();
    FOptions->ToFile();
    EXPECT_EQ(FOptions->FichierSauvegarde(),
              GetDossierInterneApplication() + QStringLiteral("Options Exemple.xml"));

    const TPtr<IDocumentXml> document = CreerDocumentXml();
    ASSERT_TRUE(document->load(FOptions->FichierSauvegarde()));
    EXPECT_EQ(document->documentElement()->nodeName(), QStringLiteral("Options"));
    // One element for each of the six fields of MesOptions, nested under an element that bears the
    // record's name.
    EXPECT_EQ(
        document->selectNodes(QStringLiteral("/Options/Proprietes[@nom='MesOptions']/*"))->length(),
        6);

    // Read back at the next start, without parameters: the user is asked first.
    GOptionsExemple = TypeOptionsExemple();
    // Captures the message boxes and answers them with the given reply; it has to exist before the
    // load that asks.
    TMessagesCaptures boites(ReponseMessageOui);
    // The null name stands for the set's own saved file.
    TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapperExemple::ClassType(), QString());
    ExpectEgales(GOptionsExemple, ecrites);
    // The variable held 5 when the file was written; 0 comes from the reset above, since the file
    // says nothing of this field.
    EXPECT_EQ(GOptionsExemple.PasUneOption, 0);
    ASSERT_EQ(boites.Boites.size(), 1);
    EXPECT_EQ(
        boites.Boites[0].Message,
        QStringLiteral("Voulez-vous lire le fichier xml (TOptionsWrapperExemple) d'options alors "
                       "que le logiciel a été compilé en mode release\r\net que le fichier xml "
                       "ne contient pas forcément les options de production ?"));
    EXPECT_TRUE(boites.Boites[0].Titre.isEmpty());
    EXPECT_EQ(boites.Boites[0].Boutons, BoutonMessageOui | BoutonMessageNon);

    // No: nothing read. With a parameter: read without a question.
    GOptionsExemple = TypeOptionsExemple();
    boites.Reponse = ReponseMessageNon;
    EXPECT_FALSE(FOptions->FromFile(QString()));
    ExpectEgales(GOptionsExemple, TypeOptionsExemple());
    // The first argument is the program's name, so "-Base" is the one parameter. Its presence is
    // enough to skip the question.
    TLigneDeCommande::DefinirArguments({QStringLiteral("tav"), QStringLiteral("-Base")});
    EXPECT_TRUE(FOptions->FromFile(QString()));
    ExpectEgales(GOptionsExemple, ecrites);
    // One box for each of the two reads without parameters; the third read added none.
    EXPECT_EQ(boites.Boites.size(), 2);

    EXPECT_TRUE(FOptions->DeleteFile());
    // A missing file is an ordinary result, false, both for deleting and for reading.
    EXPECT_FALSE(FOptions->DeleteFile());
    EXPECT_FALSE(FOptions->FromFile(QString()));
}

TEST_F(OptionsWrapper, TextesDesOptionsDansLOrdreDeDeclaration) {
    FOptions->Initialiser();
    // The position in the table is the option's number. The weeks have no expected text here, as
    // it would list 52 numbers; its two ends are checked after the loop.
    const struct {
        const char16_t *identifiant, *type, *valeur;
    } cas[] = {
        {u"NotreBool", u"Boolean", u"FALSE"},
        {u"NotreInt", u"Integer", u"3"},
        {u"MesOptions.MaChaine", u"String", u"Yep"},
        {u"MesOptions.MonEnum", u"TypeEnumPourTest", u"Deux"},
        {u"MesOptions.MesSemaines", u"TSemaines", nullptr},
        {u"MesOptions.UnCardinal", u"Cardinal", u"1500"},
        {u"MesOptions.UnInt64", u"Int64", u"99999999999"},
        {u"MesOptions.UnDouble", u"Double", u"3,14159265358979"},
        {u"TesOptions.TonSetOfType", u"TEnsembleEnumPourTest", u"[Un, Quatre]"},
        {u"TesOptions.TonSetOfNonType", u"TEnsembleNonType", u"[1, 2, 3, 8, 9]"},
        {u"TesOptions.UneDate", u"TDateTime", u"05/11/2001"},
    };
    // Stops the test when the counts differ, because the loop would otherwise read beyond the
    // table.
    ASSERT_EQ(FOptions->NbOptions(), int32_t(std::size(cas)));
    for (int32_t i = 0; i < FOptions->NbOptions(); ++i) {
        const auto &c = cas[i];
        EXPECT_EQ(FOptions->GetStrIdentifiant(i), QString::fromUtf16(c.identifiant));
        EXPECT_EQ(FOptions->GetStrType(i), QString::fromUtf16(c.type)) << i;
        if (c.valeur) {
            EXPECT_EQ(FOptions->GetStrValeur(i), QString::fromUtf16(c.valeur)) << i;
        }
        EXPECT_TRUE(FOptions->GetEstValeurParDefaut(i));
    }
    EXPECT_EQ(FOptions->GetStrDescription(3), QStringLiteral("enum pour test"));
    EXPECT_TRUE(FOptions->GetStrValeur(4).startsWith(QStringLiteral("[1, 2, 3, ")));
    EXPECT_TRUE(FOptions->GetStrValeur(4).endsWith(QStringLiteral(", 51, 52]")));
    // Valid numbers are 0 to 10; one past the end and -1 both raise the list error.
    EXPECT_THROW(FOptions->GetStrIdentifiant(11), EListError);
    EXPECT_THROW(FOptions->GetStrValeur(-1), EListError);

    // Away from the default, and back.
    GOptionsExemple.NotreInt = 4;
    // Half a day gives 12:00:00. The time is shown because the value has a fraction; 37200 alone
    // shows just the date.
    GOptionsExemple.TesOptions.UneDate = 37200.5;
    // Needed again after a direct change of the variable, which the set does not see by itself.
    FOptions->Initialiser();
    EXPECT_FALSE(FOptions->GetEstValeurParDefaut(1));
    EXPECT_EQ(FOptions->GetStrValeur(10), QStringLiteral("05/11/2001 12:00:00"));
    FOptions->AffecterValeurParDefautAOptionNumero(1);
    EXPECT_TRUE(FOptions->GetEstValeurParDefaut(1));
    // The default has been put in the set alone: the variable keeps 4 until Valider.
    EXPECT_EQ(GOptionsExemple.NotreInt, 4);
    FOptions->Valider();
    EXPECT_EQ(GOptionsExemple.NotreInt, 3);
}

TEST_F(OptionsWrapper, EditionParLaSaisieInstallee) {
    FOptions->Initialiser();
    // With no input function installed, editing returns false instead of failing.
    EXPECT_FALSE(FOptions->EditerOptionNumero(0, nullptr));
    QString titre, proposee, reponse;
    // The function is shared by all sets. It receives the current text in AValeur, replaces it
    // with the typed one and returns true to accept. It refers to local variables of this test, so
    // it must be removed before they go out of scope.
    TOptionsWrapper::DefinirSaisieOption(
        [&](QObject *, const QString &ATitre, const TAutreInfo &, QString &AValeur) {
            titre = ATitre;
            proposee = AValeur;
            AValeur = reponse;
            return true;
        });
    // Typed text and the text shown afterwards. Case is ignored for names, spaces around a number
    // are dropped but those of a string are kept, and an ordinal may replace a name: "[sept, Deux,
    // 0]" becomes "[Un, Deux, Sept]", in ordinal order.
    const struct {
        int32_t numero;
        const char16_t *saisie, *affichee;
    } cas[] = {
        {0, u"true", u"TRUE"},
        {1, u" -12 ", u"-12"},
        {2, u" deux blancs ", u" deux blancs "},
        {3, u"quatre", u"Quatre"},
        {3, u"6", u"Sept"},
        {5, u"4294967295", u"4294967295"},
        {7, u"2,5", u"2,5"},
        {8, u"[sept, Deux, 0]", u"[Un, Deux, Sept]"},
        {8, u"[]", u"[]"},
        {9, u"[31,0]", u"[0, 31]"},
        {10, u"24/12/1899 06:30", u"24/12/1899 06:30:00"},
    };
    for (const auto &c : cas) {
        reponse = QString::fromUtf16(c.saisie);
        // True means the value changed, so each row must differ from what the option holds by
        // then: option 3 goes from Deux to Quatre, then to Sept.
        EXPECT_TRUE(FOptions->EditerOptionNumero(c.numero, nullptr)) << c.numero;
        EXPECT_EQ(FOptions->GetStrValeur(c.numero), QString::fromUtf16(c.affichee));
    }
    // Both strings come from the last row, option 10. The text proposed is the value before the
    // edit, here still the default.
    EXPECT_EQ(titre, QStringLiteral("Modification de TesOptions.UneDate (TDateTime)"));
    EXPECT_EQ(proposee, QStringLiteral("05/11/2001"));
    // The same value is no change.
    reponse = QStringLiteral("Sept");
    // Option 3 already holds Sept from the row that typed "6".
    EXPECT_FALSE(FOptions->EditerOptionNumero(3, nullptr));

    // Each row breaks one rule: 7 is past Sept, -1 is below a cardinal, "Un, Deux" lacks its
    // brackets, 32 is past the set's last member 31, and neither 31 February nor 24:00 exists.
    const struct {
        int32_t numero;
        const char16_t *saisie;
    } refus[] = {{0, u"peut-être"}, {1, u"1.5"},         {3, u"Huit"},           {3, u"7"},
                 {5, u"-1"},        {7, u"2.5,1"},       {8, u"Un, Deux"},       {8, u"[Un, Huit]"},
                 {9, u"[32]"},      {10, u"31/02/2001"}, {10, u"1/1/2001 24:00"}};
    for (const auto &r : refus) {
        // Kept to show that a refused text leaves the option as it was.
        const QString avant = FOptions->GetStrValeur(r.numero);
        reponse = QString::fromUtf16(r.saisie);
        EXPECT_THROW(FOptions->EditerOptionNumero(r.numero, nullptr), EConvertError) << r.numero;
        EXPECT_EQ(FOptions->GetStrValeur(r.numero), avant);
    }
    TOptionsWrapper::DefinirSaisieOption(nullptr);
    // Cancelled or absent: nothing changes.
    EXPECT_FALSE(FOptions->EditerOptionNumero(1, nullptr));
}

TEST_F(OptionsWrapper, FichiersQuiNeSontPasDesOptions) {
    // Any parameter will do; it lets the files be read without a question.
    TLigneDeCommande::DefinirArguments({QStringLiteral("tav"), QStringLiteral("-x")});
    QTemporaryDir dossier;
    // Rewrites the same file at each call and returns its name. The file is closed when f is
    // destroyed on return, so its content is on disk before FromFile opens it.
    const auto ecrire = [&](const QByteArray &AContenu) {
        QFile f(dossier.filePath(QStringLiteral("o.xml")));
        f.open(QIODevice::WriteOnly);
        f.write(AContenu);
        return f.fileName();
    };
    EXPECT_FALSE(FOptions->FromFile(dossier.filePath(QStringLiteral("absent.xml"))));
    // Text that is not well-formed XML raises the options' own error, whereas a well-formed file
    // with an unknown tag raises the reader's error.
    EXPECT_THROW(FOptions->FromFile(ecrire("<Options>")), EExceptionOptions);
    EXPECT_THROW(
        FOptions->FromFile(ecrire("<Options><Inconnu nom=\"NotreInt\" val=\"1\"/></Options>")),
        EExceptionSauvegardeurXML);
    // Neither failed read has touched the variable.
    ExpectEgales(GOptionsExemple, TypeOptionsExemple());
    // Values of another kind, ordinals and set members outside their types: the variables keep
    // theirs; the other values are read.
    EXPECT_TRUE(FOptions->FromFile(
        ecrire("<Options><String nom=\"NotreInt\">8</String><Boolean nom=\"NotreBool\" val=\"-1\"/>"
               "<Proprietes nom=\"MesOptions\"><Integer nom=\"MonEnum\" val=\"7\"/></Proprietes>"
               "<Proprietes nom=\"TesOptions\"><Set nom=\"TonSetOfType\">"
               "FF00000000000000000000000000000000000000000000000000000000000000</Set></Proprietes>"
               "</Options>")));
    EXPECT_EQ(GOptionsExemple.NotreInt, 3);
    EXPECT_TRUE(GOptionsExemple.NotreBool);
    // Ordinal 7 is one past Sept, so the default stays.
    EXPECT_EQ(GOptionsExemple.MesOptions.MonEnum, Deux);
    // The first byte FF holds members 0 to 7. Member 7 does not exist in the type and is dropped,
    // which leaves the full set Un to Sept.
    EXPECT_TRUE(GOptionsExemple.TesOptions.TonSetOfType == TEnsembleEnumPourTest::Plein());
}

TEST_F(OptionsWrapper, UnFichierDUneAutreVersionLaisseChaqueOptionAccessible) {
    TLigneDeCommande::DefinirArguments({QStringLiteral("tav"), QStringLiteral("-x")});
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("o.xml"));
    {
        // NotreInt of another kind, NotreBool changed, the other options absent.
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Options><String nom=\"NotreInt\">8</String>"
                "<Boolean nom=\"NotreBool\" val=\"-1\"/></Options>");
    }
    // Accepts the proposed text unchanged, so that each option's displayed text is passed back
    // through the editing code.
    TOptionsWrapper::DefinirSaisieOption(
        [](QObject *, const QString &, const TAutreInfo &, QString &) { return true; });
    // Read by a set just made (as at start-up), or by one already initialised.
    for (const bool initialiser : {true, false}) {
        GOptionsExemple = TypeOptionsExemple();
        const TPtr<TOptionsWrapperExemple> o = Creer<TOptionsWrapperExemple>();
        // Without this call FromFile alone must still leave a complete list of options.
        if (initialiser) o->Initialiser();
        ASSERT_TRUE(o->FromFile(nom));
        EXPECT_TRUE(GOptionsExemple.NotreBool);
        EXPECT_EQ(GOptionsExemple.NotreInt, 3);
        // All options are there although the file names only two of them.
        ASSERT_EQ(o->NbOptions(), 11) << initialiser;
        EXPECT_EQ(o->GetStrValeur(0), QStringLiteral("TRUE"));
        EXPECT_EQ(o->GetStrType(1), QStringLiteral("Integer"));
        EXPECT_EQ(o->GetStrValeur(1), QStringLiteral("3"));
        for (int32_t i = 0; i < o->NbOptions(); ++i) {
            EXPECT_FALSE(o->GetStrType(i).isEmpty()) << i;
            EXPECT_FALSE(o->GetStrValeur(i).isEmpty()) << i;
            // Only option 0, NotreBool, was changed by the file.
            EXPECT_EQ(o->GetEstValeurParDefaut(i), i != 0) << i;
            o->EditerOptionNumero(i, nullptr);
            o->AffecterValeurParDefautAOptionNumero(i);
            EXPECT_TRUE(o->GetEstValeurParDefaut(i)) << i;
        }
        EXPECT_THROW(o->GetStrValeur(11), EListError);
        EXPECT_THROW(o->EditerOptionNumero(11, nullptr), EListError);
        // Written back, every option has its declared kind.
        o->ToFile();
        const TPtr<IDocumentXml> document = CreerDocumentXml();
        ASSERT_TRUE(document->load(o->FichierSauvegarde()));
        // Looks at direct children only: MaChaine is rightly a String, but sits under MesOptions.
        EXPECT_EQ(document->selectNodes(QStringLiteral("/Options/String"))->length(), 0);
        EXPECT_EQ(
            document->selectNodes(QStringLiteral("/Options/Integer[@nom='NotreInt']"))->length(),
            1);
        // Six fields of MesOptions and three of TesOptions, all written although the file read had
        // none of them.
        EXPECT_EQ(document->selectNodes(QStringLiteral("//Proprietes/*"))->length(), 9);
    }
    TOptionsWrapper::DefinirSaisieOption(nullptr);
}

TEST(OptionsWrapperRTTI, UnChampQuAucuneOptionNePeutEtreEstRefuse) {
    TypeOptionsRefusees variable;
    const TPtr<TOptionsWrapperRTTI<TypeOptionsRefusees>> o =
        Creer<TOptionsWrapperRTTI<TypeOptionsRefusees>>(variable, TypeOptionsRefusees());
    EXPECT_EQ(o->NomOptions(), QStringLiteral("Refusées"));
    // The refusal comes here and not at construction, which is why the name could be read just
    // before.
    EXPECT_THROW(o->Initialiser(), EExceptionOptions);
}

// The counts and numbers depend on the order of declaration: adding an option to either record
// moves those after it and has to be followed here. The last number is the count less one, 32 for
// 33 options and 68 for 69.
TEST(OptionsDuCore, JeuxLibrairiesEtCommunProduits) {
    const TPtr<TOptionsWrapperLibrairies> librairies = Creer<TOptionsWrapperLibrairies>();
    librairies->Initialiser();
    EXPECT_EQ(librairies->NomOptions(), QStringLiteral("Options Librairies"));
    EXPECT_EQ(librairies->NbOptions(), 33);
    EXPECT_EQ(librairies->GetStrIdentifiant(1), QStringLiteral("trace.actif"));
    EXPECT_EQ(librairies->GetStrIdentifiant(8),
              QStringLiteral("assertions.OptionAssertThreadPrincipal"));
    EXPECT_EQ(librairies->GetStrValeur(8), QStringLiteral("cAssertStd"));
    EXPECT_EQ(librairies->GetStrType(23), QStringLiteral("Cardinal"));
    EXPECT_EQ(librairies->GetStrValeur(23), QStringLiteral("30000"));
    EXPECT_EQ(librairies->GetStrIdentifiant(32), QStringLiteral("ServiceWeb.ValiderReponses"));

    const TPtr<TOptionsWrapperCommunProduits> communs = Creer<TOptionsWrapperCommunProduits>();
    communs->Initialiser();
    EXPECT_EQ(communs->NomOptions(), QStringLiteral("Options CommunProduits"));
    EXPECT_EQ(communs->NbOptions(), 69);
    EXPECT_EQ(communs->GetStrIdentifiant(31),
              QStringLiteral("sauvegardeserveur.changementinterdit"));
    EXPECT_EQ(communs->GetStrIdentifiant(68), QStringLiteral("GestionAppelAideEnLigne.urldev"));
    // The casts give both pointers the common base type, which the braced list needs to have a
    // single element type.
    for (TOptionsWrapper *o : {static_cast<TOptionsWrapper *>(librairies.get()),
                               static_cast<TOptionsWrapper *>(communs.get())})
        for (int32_t i = 0; i < o->NbOptions(); ++i)
            EXPECT_TRUE(o->GetEstValeurParDefaut(i)) << o->GetStrIdentifiant(i).toStdString();
    EXPECT_TRUE(OptionsCommunProduits.BackupAutoActif);
    EXPECT_TRUE(OptionsCommunProduits.VerifRegistreMenuOrlek);
    EXPECT_EQ(OptionsCommunProduits.SMS.PortServeurTest, 443);

    // Without saved files, the start-up reading asks nothing and changes nothing.
    TMessagesCaptures boites;
    ChargerOptionsCore();
    EXPECT_TRUE(boites.Boites.isEmpty());
    EXPECT_FALSE(ModeDeveloppeur());

    // A file that cannot be read is reported; the other set is read all the same.
    OptionsCommunProduits.debug = true;
    // Takes up debug = true, so that the file written next carries it.
    communs->Initialiser();
    communs->ToFile();
    // Back to false, so that a true seen at the end can only come from the file.
    OptionsCommunProduits = TypeOptionsCommunProduits();
    {
        QFile f(librairies->FichierSauvegarde());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Options><Boolean nom=\"debug\"");
    }
    // With a parameter no question is asked, so the single box counted below is the error report.
    TLigneDeCommande::DefinirArguments({QStringLiteral("tav"), QStringLiteral("-x")});
    ChargerOptionsCore();
    TLigneDeCommande::DefinirArguments({});
    ASSERT_EQ(boites.Boites.size(), 1);
    EXPECT_TRUE(boites.Boites[0].Message.contains(QStringLiteral("Options Librairies.xml")));
    EXPECT_FALSE(OptionsLibrairies.debug);
    EXPECT_TRUE(OptionsCommunProduits.debug);
    // This test has no fixture to clean up after it, so it removes both files and resets the
    // changed variable itself.
    EXPECT_TRUE(librairies->DeleteFile());
    EXPECT_TRUE(communs->DeleteFile());
    OptionsCommunProduits = TypeOptionsCommunProduits();
}

} // namespace
