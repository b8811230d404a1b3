/*
 * Checks how tables of a base are written to a binary stream and read back through layouts, the
 * classes that convert between a row in memory and its stored record. In memory a reference is
 * mostly a row number, while the file holds an identifier, so conversions translate both ways and
 * read errors are gathered in a tree. The tests drive the layouts through shared static orders,
 * which the fixture resets around each test. They compare exact bytes, error texts, row counts and
 * index contents, for good input as well as damaged, enciphered, truncated or rolled-back input.
 */
#include "core/serialisation/OutilsSerialisation.h"
#include "data/base/BaseEssai.h"

#include "data/net/ActionPostLecture.h"
#include "data/net/ArticleNetXiSerialise.h"
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetException.h"
#include "data/net/NetXiTransType.h"

#include "data/base/GestionnaireArticlesInitiaux.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/verification/ErreursVerification.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/systeme/Registre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// The stored record of a class. It takes four bytes for the identifier, four for the length of the
// name, then the name in UTF-8.
struct TypeNetClasseEssai {
    uint32_t Ident;
    QString Nom;
};
// Both class fields hold identifiers here, whereas the pupil in memory holds row numbers. Numbers
// are taken again after a deletion, so they would mean nothing in a file.
struct TypeNetEleveEssai {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentClassePrecedente;
    QString Nom;
};
struct TypeNetPublicationEssai {
    uint32_t Ident;
    uint32_t IdentPere;
    QString Titre;
};
// Genre decides in which table IdentRessource is to be looked up, so the conversion must read it
// first.
struct TypeNetDocumentEssai {
    uint32_t Ident;
    TypeGenreRessourceRef Genre;
    uint32_t IdentRessource;
    uint32_t IdentPublication;
    QString Commentaire;
};

} // namespace

// The order of the fields in these lists is the order of the bytes in a record, so moving one
// changes the stored format that the tests compare in hexadecimal.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetClasseEssai, TAV_CHAMP(Ident), TAV_CHAMP(Nom))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveEssai, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentClassePrecedente), TAV_CHAMP(Nom))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPublicationEssai, TAV_CHAMP(Ident), TAV_CHAMP(IdentPere),
                             TAV_CHAMP(Titre))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentEssai, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(IdentPublication),
                             TAV_CHAMP(Commentaire))

namespace {

// What a test makes the class layout do with the next article it converts.
struct TConsignes {
    // Compared with the name of the article being written: just the class of that name raises,
    // always with the message "refus". Empty switches it off.
    QString LeverEcriture;     // a message: ConvertirVersNet raises
    bool Abandon = false;      // the conversion answers the drop marker
    bool LeverLecture = false; // EExceptionDeserialisationArticle
    uint32_t IdentClasse = 0;  // a class the reading refers to
};
// The tables create the layouts themselves, so a test has no hand on the instance and leaves its
// orders here.
TConsignes &Consignes() {
    static TConsignes c;
    return c;
}
// The class layout arms Action for the classes of these names.
struct TArmement {
    // Not owned: the action belongs to the table it was added to. The pointer must be cleared
    // before that table's base is reused or gone, which the fixture does.
    TActionPostLectureArticle *Action = nullptr;
    QStringList Noms;
};
TArmement &Armement() {
    static TArmement a;
    return a;
}

// The current layout of the classes: a plain copy, and one reference for the cases.
class TNetClasseEssai : public TNetXiTransType<TypeClasseRef, TypeNetClasseEssai> {
    TAV_CLASSE(TNetClasseEssai, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // The order matters: dropping and raising come before anything is filled or armed, and the
    // unknown reference comes after, because that case must still yield a complete article.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasseEssai &ANet,
                            TypeClasseRef &AArticle, uint8_t) override {
        if (Consignes().Abandon) {
            // This class of error is a marker, not a failure: the reader creates no row and
            // reports nothing, as the "abandon" case expects.
            AErreurs =
                TPtr<IErreur>(Creer<TErreurAbandonLectureArticle>(QStringLiteral("x")).get());
            return;
        }
        if (Consignes().LeverLecture)
            throw ExceptionDeErreur<EExceptionDeserialisationArticle>(QStringLiteral("illisible"));
        // The row does not exist yet at this point. Arming just leaves a mark, and the reader runs
        // the action once the row has its number.
        if (Armement().Action && Armement().Noms.contains(ANet.Nom)) Armement().Action->Armer();
        // The number found is thrown away; the call is there for the error it puts in AErreurs
        // when the identifier is unknown.
        if (Consignes().IdentClasse)
            TraduireIdentEnNumero(static_cast<TBaseXiEssai *>(BaseXi())->XiClasse,
                                  Consignes().IdentClasse, true, this, AErreurs);
        AArticle.Ident = ANet.Ident;
        AArticle.Nom = ANet.Nom;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypeClasseRef &AArticle, TypeNetClasseEssai &ANet,
                          uint8_t, uint32_t) override {
        // Raised before the record is filled, so the writer must put its "not written" marker in
        // the article's place.
        if (!Consignes().LeverEcriture.isEmpty() && AArticle.Nom == Consignes().LeverEcriture)
            throw Exception(QStringLiteral("refus"));
        ANet.Ident = AArticle.Ident;
        ANet.Nom = AArticle.Nom;
    }
};
// Older layouts, only read.
class TNetClasseAvant26 : public TNetClasseEssai {
    TAV_CLASSE(TNetClasseAvant26, TNetClasseEssai)
public:
    using TNetClasseEssai::TNetClasseEssai;
};
class TNetClasseAvant2017 : public TNetClasseEssai {
    TAV_CLASSE(TNetClasseAvant2017, TNetClasseEssai)
public:
    using TNetClasseEssai::TNetClasseEssai;
};

class TNetEleveEssai : public TNetXiTransType<TypeEleveRef, TypeNetEleveEssai> {
    TAV_CLASSE(TNetEleveEssai, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    TXiClientServeur_ *Classes() const { return static_cast<TBaseXiEssai *>(BaseXi())->XiClasse; }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetEleveEssai &N, TypeEleveRef &A,
                            uint8_t) override {
        A.Ident = N.Ident;
        A.NumeroClasse = TraduireIdentEnNumero(Classes(), N.IdentClasse, true, this, E);
        // A pupil may have no previous class: an identifier of 0 gives number 0 and no error. The
        // current class above is translated with the other value of the flag.
        A.NumeroClassePrecedente =
            TraduireIdentEnNumero(Classes(), N.IdentClassePrecedente, false, this, E);
        A.Nom = N.Nom;
    }
    // The reverse of the reading: each row number becomes the identifier of that row, so the
    // record no longer depends on where rows sit in this base.
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeEleveRef &A, TypeNetEleveEssai &N, uint8_t,
                          uint32_t) override {
        N.Ident = A.Ident;
        N.IdentClasse = TraduireNumeroEnIdent(Classes(), A.NumeroClasse, true, this, E);
        N.IdentClassePrecedente =
            TraduireNumeroEnIdent(Classes(), A.NumeroClassePrecedente, false, this, E);
        N.Nom = A.Nom;
    }
};

class TNetPublicationEssai : public TNetXiTransType<TypePublicationRef, TypeNetPublicationEssai> {
    TAV_CLASSE(TNetPublicationEssai, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // A publication's parent is kept as an identifier in memory too, so it is copied without any
    // look-up and a child may be read before its parent.
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetPublicationEssai &N,
                            TypePublicationRef &A, uint8_t) override {
        A = {N.Ident, N.IdentPere, N.Titre};
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypePublicationRef &A, TypeNetPublicationEssai &N,
                          uint8_t, uint32_t) override {
        N = {A.Ident, A.IdentPere, A.Titre};
    }
};

// A reference by genre: a class or a pupil, through the base's association.
class TNetDocumentEssai : public TNetXiTransType<TypeDocumentRef, TypeNetDocumentEssai> {
    TAV_CLASSE(TNetDocumentEssai, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // The association gives the table for a genre. On reading, the genre is checked before this is
    // called; on writing, the genre already in the row is used as it is.
    TXiClientServeur_ *TableDe(TypeGenreRessourceRef G) const {
        return Table()->Association()->Table(G);
    }
    TXiClientServeur_ *Publications() const {
        return static_cast<TBaseXiEssai *>(BaseXi())->XiPublication;
    }
    // A genre that is not allowed adds an error and leaves NumeroRessource as it was, and the
    // publication and the comment are still converted. The row is thus kept with what could be
    // understood.
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetDocumentEssai &N, TypeDocumentRef &A,
                            uint8_t) override {
        A.Ident = N.Ident;
        A.Genre = N.Genre;
        // The genres this table allows: a class or a pupil.
        if (N.Genre != TypeGenreRessourceRef::grClasse && N.Genre != TypeGenreRessourceRef::grEleve)
            AjouterErreurDeserialisation(
                this, E, QStringLiteral("Article Ressource inexistant pour le genre"));
        else
            A.NumeroRessource =
                TraduireIdentEnNumero(TableDe(N.Genre), N.IdentRessource, true, this, E);
        A.Lien.NumeroPublication =
            TraduireIdentEnNumero(Publications(), N.IdentPublication, false, this, E);
        A.Lien.Commentaire = N.Commentaire;
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeDocumentRef &A, TypeNetDocumentEssai &N,
                          uint8_t, uint32_t) override {
        N.Ident = A.Ident;
        N.Genre = A.Genre;
        N.IdentRessource =
            TraduireNumeroEnIdent(TableDe(A.Genre), A.NumeroRessource, true, this, E);
        N.IdentPublication =
            TraduireNumeroEnIdent(Publications(), A.Lien.NumeroPublication, false, this, E);
        N.Commentaire = A.Lien.Commentaire;
    }
};

// Gets one entry each time a base builds its class or pupil table, which lets a test see whether a
// version change rebuilt them.
QStringList &JournalNet() {
    static QStringList j;
    return j;
}

// The test base's instantiators, in their fixed order.
struct TInstanciateurClasseEssai {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
        const TypeVersion &v = ABase.VersionBase();
        // The lowest bound is tested first. Version 25.9 takes the first layout, 26 fails that
        // test but is below 2017 and takes the second, and 2017.0.2.10 takes the current one.
        TClasseNetXi classe = v < TypeVersion{26}     ? ClasseNetXi<TNetClasseAvant26>()
                              : v < TypeVersion{2017} ? ClasseNetXi<TNetClasseAvant2017>()
                                                      : ClasseNetXi<TNetClasseEssai>();
        JournalNet().append(QStringLiteral("CLASSE"));
        // The empty version list sets no minimum, so classes exist in a file of any version tried
        // here. Bit 1 of the base's options asks for enciphered records.
        return ABase.CreerNetTable(classe, TXiClasseEssai::ClassType(), QStringLiteral("CLASSE"),
                                   {}, ATaille, AOption, ABase.Options() & 1);
    }
};

// The pupils' initial row, in a class of its own, when the table is empty.
class TGestionnaireElevesEssai : public TGestionnaireArticlesInitiaux {
public:
    explicit TGestionnaireElevesEssai(TBaseXiEssai *ABase) : FBase(ABase) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override {
        if (AVerificationSeule || FBase->XiEleve->NombreArticles() > 0) return;
        // The class is created first because the pupil's row needs its number.
        const uint32_t c = FBase->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Initiale")});
        FBase->XiEleve->Creer(TypeEleveRef{0, c, 0, QStringLiteral("Initial")});
    }

private:
    TBaseXiEssai *FBase;
};

class TNetBaseEssai : public TNetBase {
public:
    uint32_t VersionMinEleve[1] = {26};
    TNetXi *Classes = nullptr, *Eleves = nullptr, *Publications = nullptr, *Documents = nullptr;
    // Runs when the base is given a version, and again when a new version calls for other layouts,
    // so the four pointers are replaced and old copies of them must not be kept.
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Classes = TInstanciateurClasseEssai::Instancier(*this, 40, 0);
        JournalNet().append(QStringLiteral("ELEVE"));
        // The {26} is the minimum version: below it the call returns null, and the pupils are
        // neither read nor written.
        Eleves = CreerNetTable(ClasseNetXi<TNetEleveEssai>(), TXiEleveRef::ClassType(),
                               QStringLiteral("ELEVE"), {26}, 60, 1, false);
        // Declared on the base and not on the stored table, so it takes effect even when Eleves is
        // null.
        BaseXi()->DeclarerGestionnaireArticlesInitiaux(
            TXiEleveRef::ClassType(),
            Creer<TGestionnaireElevesEssai>(static_cast<TBaseXiEssai *>(BaseXi())));
        Publications =
            CreerNetTable(ClasseNetXi<TNetPublicationEssai>(), TXiPublicationRef::ClassType(),
                          QStringLiteral("PUBLICATION"), {}, 30, 0, false);
        Documents = CreerNetTable(ClasseNetXi<TNetDocumentEssai>(), TXiDocumentRef::ClassType(),
                                  QStringLiteral("DOCUMENT"), {}, 30, 0, false);
    }
};

struct TBases {
    TPtr<TBaseXiEssai> Base = Creer<TBaseXiEssai>();
    TPtr<TNetBaseEssai> Net = Creer<TNetBaseEssai>();
    explicit TBases(TypeVersion AVersion = TNetBase::VersionProgramme(), uint32_t AOptions = 0) {
        Net->AffecterBaseXi(Base.get());
        Net->SetOptions(AOptions);
        // Last on purpose: setting the version builds the tables, and they read the base and the
        // options set just above.
        Net->SetVersionBase(AVersion);
    }
    // Net is freed explicitly while Base, declared before it, is still alive.
    ~TBases() { Net->Free(); }
};

// Returns whatever was written even when some articles failed. Pass AErreurs to learn about those
// failures, as otherwise they are lost.
QByteArray EcrireTable(TNetXi *ANet, TPtr<IErreur> *AErreurs = nullptr) {
    return Ecrire([&](TBinaryFormatter *f) {
        const TPtr<IErreur> e = ANet->EcrireTable(f);
        if (AErreurs) *AErreurs = e;
    });
}

TPtr<IErreur> LireTable(TNetXi *ANet, const QByteArray &AOctets) {
    // The temporary reader lives until the end of the full expression, so it covers the whole
    // reading.
    return ANet->LireTable(Lecteur(AOctets).get());
}

QString Texte(const TPtr<IErreur> &AErreur) { return TexteErreur(AErreur); }

// An identifier of 0 asks the table to assign the next one: on a fresh base the first class gets
// 1, the second 2.
void Classe(TBaseXiEssai &B, const QString &ANom) { B.XiClasse->Creer(TypeClasseRef{0, ANom}); }

} // namespace

class NetXi : public ::testing::Test {
protected:
    void SetUp() override {
        Consignes() = {};
        Armement() = {};
    }
    // Runs even when a failed assertion has left the test early, so a pointer to an action of a
    // destroyed base never stays in Armement().
    void TearDown() override {
        Consignes() = {};
        Armement() = {};
    }
};

TEST_F(NetXi, CadrageDeLaTable) {
    TBases b;
    Classe(*b.Base, QStringLiteral("A"));
    Classe(*b.Base, QStringLiteral("B"));
    // Raises the last identifier above the highest row, which is 2. The header's first field is
    // then 9, which shows that it stores the last identifier and not the highest one present.
    b.Base->XiClasse->AjusterDernierIdent(9);
    const QByteArray ecrit = EcrireTable(b.Net->Classes);
    EXPECT_EQ(ecrit, Hex("09000000"
                         "02000000"
                         "41725469"
                         "01000000"
                         "0100000041"
                         "41725469"
                         "02000000"
                         "0100000042"));

    // Partial: one identifier still has an article.
    b.Net->Classes->DefinirIdentsAEcrire({2, 5});
    EXPECT_EQ(EcrireTable(b.Net->Classes), Hex("09000000"
                                               "01000000"
                                               "41725469"
                                               "02000000"
                                               "0100000042"));
    // Gone between the header and the articles.
    const QByteArray partiel = Ecrire([&](TBinaryFormatter *f) {
        b.Net->Classes->EcrireEntete(f);
        // The header has already announced one article. The writer fills the gap with the marker
        // 416E4563, "AnEc", so that the count stays true for a reader, and reports an error.
        b.Base->XiClasse->Supprimer({2});
        EXPECT_EQ(Texte(b.Net->Classes->EcrireDonnee(f)),
                  QStringLiteral("Erreur écriture données de la table CLASSE\r\n"
                                 "Demande écriture article inexistant"));
    });
    EXPECT_EQ(partiel, Hex("09000000"
                           "01000000"
                           "416E4563"));
    b.Net->Classes->ViderIdentsAEcrire();

    // Row 2 was deleted above, so "A" is the one article left. Its conversion raises, and the
    // marker takes its place without any half-written record before it.
    Consignes().LeverEcriture = QStringLiteral("A");
    TPtr<IErreur> erreurs;
    EXPECT_EQ(EcrireTable(b.Net->Classes, &erreurs), Hex("09000000"
                                                         "01000000"
                                                         "416E4563"));
    EXPECT_EQ(Texte(erreurs), QStringLiteral("Erreur écriture données de la table CLASSE\r\n"
                                             "Exception = refus"));
    Consignes() = {};

    // More articles than the header counted.
    try {
        Ecrire([&](TBinaryFormatter *f) {
            b.Net->Classes->EcrireEntete(f);
            // The header counted one article and there are now two. A missing article can be
            // replaced by a marker, but an extra one cannot be announced any more, so the writing
            // raises.
            Classe(*b.Base, QStringLiteral("C"));
            b.Net->Classes->EcrireDonnee(f);
        });
        FAIL();
    } catch (const EExceptionEcritureFichier &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur nombre articles écrits"));
    }
}

// Three related tables read into a fresh base: same rows and identifiers, every reference
// to the row of the same identifier.
TEST_F(NetXi, AllerRetour) {
    TBases a;
    Classe(*a.Base, QStringLiteral("A"));
    Classe(*a.Base, QStringLiteral("B"));
    a.Base->XiClasse->Supprimer({1});
    Classe(*a.Base, QStringLiteral("C")); // number 1 again, identifier 3
    // Class number 2 is "B", identifier 2, and number 1 is now "C", identifier 3. Numbers and
    // identifiers differ here, so a file that stored numbers by mistake would be caught.
    a.Base->XiEleve->Creer(TypeEleveRef{0, 2, 1, QStringLiteral("Zoé")});
    a.Base->XiPublication->Creer(TypePublicationRef{0, 0, QStringLiteral("racine")});
    a.Base->XiPublication->Creer(TypePublicationRef{0, 1, QStringLiteral("fille")});
    a.Base->XiDocument->Creer(
        TypeDocumentRef{0, TypeGenreRessourceRef::grEleve, 1, {2, QStringLiteral("c")}});
    QList<QByteArray> fichiers;
    for (TNetXi *n : {a.Net->Classes, a.Net->Eleves, a.Net->Publications, a.Net->Documents}) {
        TPtr<IErreur> e;
        fichiers.append(EcrireTable(n, &e));
        EXPECT_FALSE(e) << Texte(e).toStdString();
    }
    TBases b;
    int i = 0;
    // Classes come before pupils, and pupils and publications before documents: a reference is
    // translated while its record is read, so the row it points to must already exist.
    for (TNetXi *n : {b.Net->Classes, b.Net->Eleves, b.Net->Publications, b.Net->Documents}) {
        const TPtr<IErreur> e = LireTable(n, fichiers[i++]);
        EXPECT_FALSE(e) << Texte(e).toStdString();
    }
    auto &c = *b.Base->XiClasse;
    EXPECT_EQ(c.NombreArticles(), 2);
    // The last identifier comes from the header, so one already used is not handed out again.
    EXPECT_GE(c.DernierIdent(), 3u);
    const TypeEleveRef &e = *b.Base->XiEleve->GetArticleExistant(b.Base->XiEleve->NumeroDeIdent(1));
    // Compared through identifiers, since the rows may have other numbers in the new base.
    EXPECT_EQ(c.IdentDeNumero(e.NumeroClasse), 2u);
    EXPECT_EQ(c.IdentDeNumero(e.NumeroClassePrecedente), 3u);
    EXPECT_EQ(c.GetArticleExistant(e.NumeroClasse)->Nom, QStringLiteral("B"));
    const auto &p = *b.Base->XiPublication;
    EXPECT_EQ(p.GetArticleExistant(p.NumeroDeIdent(2))->IdentPere, 1u);
    const auto &d = *b.Base->XiDocument->GetArticleExistant(1);
    EXPECT_EQ(b.Base->XiEleve->IdentDeNumero(d.NumeroRessource), 1u);
    EXPECT_EQ(p.IdentDeNumero(d.Lien.NumeroPublication), 2u);
}

namespace {
// "ArTi" and a class record.
QByteArray ArticleClasse(uint32_t AIdent, const char *ANom) {
    return Ecrire([&](TBinaryFormatter *f) {
        f->WriteBuffer("ArTi", 4);
        f->WriteCardinal(AIdent);
        f->WriteString(QString::fromUtf8(ANom));
    });
}
// The eight bytes in front of the articles. The count is free and need not match what follows.
QByteArray Entete(uint32_t ADernier, uint32_t ANombre) {
    return Ecrire([&](TBinaryFormatter *f) {
        f->WriteCardinal(ADernier);
        f->WriteCardinal(ANombre);
    });
}
} // namespace

TEST_F(NetXi, LectureCasDErreur) {
    // nombre is the count announced in the header, markers included, and crees the number of rows
    // expected after the reading. An error does not always cost the row, hence the two separate
    // expectations.
    struct Cas {
        const char *nom;
        QByteArray articles;
        uint32_t nombre;
        TConsignes consignes;
        QString erreur;
        int crees;
    };
    // Common beginning of the texts for errors found while a record is converted; the detail is
    // added case by case.
    const QString conv = QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\n"
                                        "LireArticle CLASSE : Erreur de convertion\r\n");
    const Cas cas[] = {
        {"AnEc",
         QByteArray("AnEc") + ArticleClasse(1, "A"),
         2,
         {},
         QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\nCLASSE - Article non écrit"),
         1},
        {"Ident 0",
         ArticleClasse(0, "A"),
         1,
         {},
         QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\nLireArticle CLASSE : Ident = 0"),
         0},
        {"référence inconnue",
         ArticleClasse(1, "A"),
         1,
         {QString(), false, false, 42},
         conv + QStringLiteral("Erreur conversion déserialisation TXiClasseRef\r\n"
                               "Article inexistant TXiClasseRef - IDENT = 42"),
         1},
        {"abandon", ArticleClasse(1, "A"), 1, {QString(), true, false, 0}, QString(), 0},
        {"doublon",
         ArticleClasse(1, "A") + ArticleClasse(1, "B") + ArticleClasse(2, "C"),
         3,
         {},
         QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\n"
                        "LireArticle CLASSE : Erreur de création - [Ident]"),
         2},
        {"exception de lecture",
         ArticleClasse(1, "A"),
         1,
         {QString(), false, true, 0},
         conv + QStringLiteral("illisible"),
         0},
    };
    // A fresh base for each case, so that rows of the previous case cannot make an identifier a
    // duplicate. In the "doublon" case the second article is refused, yet the third is still read,
    // which gives two rows.
    for (const Cas &c : cas) {
        TBases b;
        Consignes() = c.consignes;
        const TPtr<IErreur> e = LireTable(b.Net->Classes, Entete(0, c.nombre) + c.articles);
        EXPECT_EQ(Texte(e), c.erreur) << c.nom;
        EXPECT_EQ(b.Base->XiClasse->NombreArticles(), c.crees) << c.nom;
    }
    TBases b;
    // An unknown marker is not filed as an error like the cases above: the reader no longer knows
    // where an article starts, so it raises and stops.
    EXPECT_THROW(LireTable(b.Net->Classes, Entete(0, 1) + QByteArray("ArTx")),
                 EExceptionLectureFichier);
}

TEST_F(NetXi, MilleErreursAuPlus) {
    TBases b;
    QByteArray articles;
    // Each "AnEc" gives one error and no row. With 1001 of them the last error is not kept, which
    // bounds the size of the report for a badly damaged table.
    for (int i = 0; i < 1001; ++i) articles += QByteArray("AnEc");
    const TPtr<IErreur> e = LireTable(b.Net->Classes, Entete(0, 1001) + articles);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->NombreResultatsFils(), 1000);
}

TEST_F(NetXi, ReferenceVersTableAbsente) {
    TPtr<IErreur> e;
    // With no table, an identifier other than 0 cannot be resolved: the number is 0 and the error
    // names the identifier.
    EXPECT_EQ(TraduireIdentEnNumero(nullptr, 5, false, nullptr, e), 0u);
    EXPECT_EQ(Texte(e),
              QStringLiteral("Erreur conversion déserialisation Table obsolète et supprimée\r\n"
                             "Table inexistante - IDENT = 5"));
    TPtr<IErreur> rien;
    // An identifier of 0 refers to nothing, so there is nothing to report even without a table. In
    // the next call the last two arguments supply a substitute number, and 8 comes back with no
    // error.
    EXPECT_EQ(TraduireIdentEnNumero(nullptr, 0, false, nullptr, rien), 0u);
    EXPECT_EQ(TraduireIdentEnNumero(nullptr, 5, true, nullptr, rien, true, 8), 8u);
    EXPECT_FALSE(rien);
}

TEST_F(NetXi, Versions) {
    struct Cas {
        TypeVersion version;
        const char *classe;
        bool eleve;
    };
    // {26} and {26, 0, 0, 0} must select the same layout. The minimum for pupils is met at 26
    // itself, not just above it.
    const Cas cas[] = {{{25, 9, 0, 0}, "TNetClasseAvant26", false},
                       {{26}, "TNetClasseAvant2017", true},
                       {{26, 0, 0, 0}, "TNetClasseAvant2017", true},
                       {{2017, 0, 2, 10}, "TNetClasseEssai", true}};
    for (const Cas &c : cas) {
        TBases b(c.version);
        EXPECT_EQ(b.Net->Classes->ClassName(), QString::fromUtf8(c.classe));
        EXPECT_EQ(b.Net->Eleves != nullptr, c.eleve);
        if (!c.eleve) {
            // Not stored: the table still hands out identifiers.
            Classe(*b.Base, QStringLiteral("A"));
            EXPECT_EQ(b.Base->XiEleve->Creer(TypeEleveRef{0, 1, 0, QStringLiteral("x")}), 1u);
            EXPECT_EQ(b.Base->XiEleve->DernierIdent(), 1u);
            EXPECT_NE(b.Base->XiEleve->Persistance(), nullptr);
        }
    }
    TBases b({2017, 0, 2, 10});
    JournalNet().clear();
    TCustomNetDonnee *avant = b.Net->NetDonnees().first().get();
    // A change in the fifth number alone keeps the tables: the first one is still the same object
    // and the journal stays empty.
    b.Net->SetVersionBase({2017, 0, 2, 10, 7});
    EXPECT_EQ(b.Net->NetDonnees().first().get(), avant);
    EXPECT_TRUE(JournalNet().isEmpty());
    // A change in the third number rebuilds them once each. The new ones replace the old, so there
    // are still four and not eight.
    b.Net->SetVersionBase({2017, 0, 3, 10});
    EXPECT_EQ(JournalNet(), (QStringList{QStringLiteral("CLASSE"), QStringLiteral("ELEVE")}));
    EXPECT_EQ(b.Net->NetDonnees().size(), 4);
}

TEST_F(NetXi, TableChiffree) {
    QByteArray fichier;
    {
        TBases a(TNetBase::VersionProgramme(), 1);
        Classe(*a.Base, QStringLiteral("Élève"));
        fichier = EcrireTable(a.Net->Classes);
    }
    // Header, marker, then a block of a multiple of 16 bytes.
    ASSERT_GE(fichier.size(), 16);
    uint32_t taille;
    std::memcpy(&taille, fichier.constData() + 12, 4);
    EXPECT_EQ(taille % 16, 0u);
    // There is a single article, so its block must reach exactly to the end of the file.
    EXPECT_EQ(qsizetype(16 + taille), fichier.size());
    {
        TBases b(TNetBase::VersionProgramme(), 1);
        EXPECT_FALSE(LireTable(b.Net->Classes, fichier));
        EXPECT_EQ(b.Base->XiClasse->GetArticleExistant(1)->Nom, QStringLiteral("Élève"));
    }
    TBases autreCle;
    autreCle.Net->SetChiffrement(QStringLiteral("{11111111-2222-3333-4444-555555555555}"),
                                 TNetBase::VecteurChiffrementParDefaut());
    autreCle.Net->SetOptions(1);
    // A new version makes the base build its tables again, so it is set last, once the key and the
    // option are in place.
    autreCle.Net->SetVersionBase({2017, 0, 9});
    try {
        LireTable(autreCle.Net->Classes, fichier);
        FAIL();
    } catch (const EExceptionLectureFichier &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("CLASSE - ")))
            << e.Message().toStdString();
    }
    // A block length that the file cannot hold, and one that is not whole blocks.
    for (const char *longueur : {"FFFFFF7F", "11000000"}) {
        QByteArray o = fichier;
        std::memcpy(o.data() + 12, Hex(longueur).constData(), 4);
        TBases b(TNetBase::VersionProgramme(), 1);
        EXPECT_ANY_THROW(LireTable(b.Net->Classes, o)) << longueur;
        EXPECT_EQ(b.Base->XiClasse->NombreArticles(), 0);
    }
}

// Every row of an enciphered table goes through one record stream and one cipher: a row
// shorter than the one before reads none of its bytes, an empty one reads empty.
TEST_F(NetXi, TableChiffreeLignesDeTaillesDiverses) {
    // The first name takes 600 bytes in UTF-8 and the next just one, so bytes left over from the
    // long row would show. The two empty names follow the same idea, with nothing of their own to
    // cover a remnant.
    const QStringList noms{QString(300, u'é'), QStringLiteral("A"), QString(), QString(47, u'x'),
                           QStringLiteral("Élève")};
    QByteArray fichier;
    {
        TBases a(TNetBase::VersionProgramme(), 1);
        for (const QString &nom : noms) Classe(*a.Base, nom);
        fichier = EcrireTable(a.Net->Classes);
    }
    TBases b(TNetBase::VersionProgramme(), 1);
    EXPECT_FALSE(LireTable(b.Net->Classes, fichier));
    ASSERT_EQ(b.Base->XiClasse->NombreArticles(), noms.size());
    for (qsizetype i = 0; i < noms.size(); ++i)
        EXPECT_EQ(b.Base->XiClasse->GetArticleExistant(uint32_t(i + 1))->Nom, noms[i]) << i;
    // Written again, the rows give the same bytes.
    EXPECT_EQ(EcrireTable(b.Net->Classes), fichier);
}

// The key and the vector come from the machine settings, the built-in values by default.
TEST_F(NetXi, ReglagesDeChiffrement) {
    const QString cle = QStringLiteral("CleChiffrementTables");
    const QString vecteur = QStringLiteral("VecteurChiffrementTables");
    QByteArray fichier;
    {
        TBases a(TNetBase::VersionProgramme(), 1);
        EXPECT_EQ(a.Net->CleChiffrement(), TNetBase::CleChiffrementParDefaut());
        EXPECT_EQ(a.Net->VecteurChiffrement(), TNetBase::VecteurChiffrementParDefaut());
        Classe(*a.Base, QStringLiteral("Élève"));
        fichier = EcrireTable(a.Net->Classes);
    }
    const QString autre = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    // A machine setting outlives the base and the test. It is read when a base is built, so b sees
    // it while a, built before, used the default.
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), cle, autre);
    {
        TBases b(TNetBase::VersionProgramme(), 1);
        EXPECT_EQ(b.Net->CleChiffrement(), autre);
        EXPECT_THROW(LireTable(b.Net->Classes, fichier), EExceptionLectureFichier);
    }
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), vecteur, QStringLiteral("pas un GUID"));
    // The vector is not a GUID, and the failure comes as soon as the base is built, not at the
    // first table read.
    EXPECT_THROW(TBases(TNetBase::VersionProgramme(), 1), EExceptionChiffrement);
    // Both settings are removed here, or later tests would build their bases with them. The checks
    // above are of the EXPECT kind, which do not leave the test, so a failed one still gets to
    // this line.
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), cle);
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), vecteur);
    TBases c(TNetBase::VersionProgramme(), 1);
    EXPECT_FALSE(LireTable(c.Net->Classes, fichier));
}

// Every cut of a written table, and an article count the file cannot hold, are refused.
TEST_F(NetXi, TableTronquee) {
    QByteArray fichier;
    {
        TBases a;
        Classe(*a.Base, QStringLiteral("A"));
        Classe(*a.Base, QStringLiteral("B"));
        fichier = EcrireTable(a.Net->Classes);
    }
    // The file is 8 bytes of header and two articles of 13, or 34 bytes. Even a cut at 21, right
    // after the first whole article, is refused, because the header announces two.
    for (qsizetype n = 0; n < fichier.size(); ++n) {
        TBases b;
        EXPECT_ANY_THROW(LireTable(b.Net->Classes, fichier.left(n))) << n;
    }
    QByteArray compte = fichier;
    // The count is at offset 4, after the last identifier. It becomes 2147483647, and the reading
    // stops before creating a row.
    std::memcpy(compte.data() + 4, "\xFF\xFF\xFF\x7F", 4);
    TBases b;
    EXPECT_THROW(LireTable(b.Net->Classes, compte), EReadError);
    EXPECT_EQ(b.Base->XiClasse->NombreArticles(), 0);
}

namespace {
class TConvertisseurEssai : public TObjetInterfacable, public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurEssai, TObjetInterfacable, IConvertisseurPostLecture)
public:
    TConvertisseurEssai(QString ANom, bool ALever)
        : TObjetInterfacable(true), FNom(ANom), FLever(ALever) {}
    // The two ways a converter can report trouble: an exception or an error handed back. The
    // dictionary has to turn both into lines of the same report.
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override {
        if (FLever) throw Exception(FNom + QStringLiteral(" a échoué"));
        AErreurs = NouvelleErreur(FNom);
    }
    QString FNom;
    bool FLever;
};

class TActionEssai : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    QList<uint32_t> Executes;

protected:
    void Executer(TPtr<IErreur> &, uint32_t ANumero) override { Executes.append(ANumero); }
};
} // namespace

TEST_F(NetXi, ConvertisseursEtActions) {
    const TPtr<TDictionnaireConvertisseurs> garde = Creer<TDictionnaireConvertisseurs>();
    TDictionnaireConvertisseurs &d = *garde;
    d.AjouterConvertisseur(
        QStringLiteral("C_Cvt_B"),
        TPtr<IInterface>(Creer<TConvertisseurEssai>(QStringLiteral("B"), false)->CommeInterface()));
    d.AjouterConvertisseur(
        QStringLiteral("C_Cvt_A"),
        TPtr<IInterface>(Creer<TConvertisseurEssai>(QStringLiteral("A"), true)->CommeInterface()));
    // The key is already there, so this call is ignored: the report below still holds a line from
    // the first "B" converter, not a null one in its place.
    d.AjouterConvertisseur(QStringLiteral("C_Cvt_B"), TPtr<IInterface>());
    EXPECT_TRUE(d.ContainsKey(QStringLiteral("C_Cvt_B")));
    TPtr<IErreur> e;
    // The converters run in the order they were added, "B" then "A", not by key. The exception
    // from "A" is caught and its message becomes the last line.
    d.TraiterPostLecture(e);
    EXPECT_EQ(Texte(e), QStringLiteral("---------------------------------------\r\n"
                                       "CONVERTISSEURS TraiterPostLecture\r\nB\r\nA a échoué"));

    TBases b;
    auto action = std::make_unique<TActionEssai>(b.Base.get());
    // The table takes ownership in the next line; the plain pointer stays valid for the checks as
    // long as the table does.
    TActionEssai *a = action.get();
    b.Net->Classes->AjouterActionPostLecture(std::move(action));
    // Armed only for the article whose conversion arms it: here none, then by hand.
    EXPECT_FALSE(LireTable(b.Net->Classes, Entete(0, 1) + ArticleClasse(1, "A")));
    EXPECT_TRUE(a->Executes.isEmpty());
    // DoExecuter runs the action just when it is armed, so the hand-made call needs this first.
    a->Armer();
    TPtr<IErreur> r;
    a->DoExecuter(r, 4);
    EXPECT_EQ(a->Executes, QList<uint32_t>{4});
}

namespace {
// Executer records the numbers it ran for, and fails for the numbers listed.
class TActionComptee : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    int Inits = 0;
    QList<uint32_t> Executes;
    QList<uint32_t> Echecs;
    // Counts the resets and still calls the base class, since that call clears the arming left by
    // the article before.
    void Init() override {
        ++Inits;
        TActionPostLectureArticle::Init();
    }

protected:
    void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) override {
        Executes.append(ANumero);
        if (Echecs.contains(ANumero))
            AErreurs = NouvelleErreur(QStringLiteral("échec %1").arg(ANumero));
    }
};
} // namespace

// The reader resets every action before each article, runs those the conversion armed once
// the article exists, and files their errors with the article's.
TEST_F(NetXi, ActionsPostLectureSurLaLecture) {
    TBases b;
    auto action = std::make_unique<TActionComptee>(b.Base.get());
    TActionComptee *a = action.get();
    a->Echecs = {3};
    b.Net->Classes->AjouterActionPostLecture(std::move(action));
    // The names are those of the second and third articles, so the first one passes without
    // running the action.
    Armement() = {a, {QStringLiteral("B"), QStringLiteral("C")}};
    const TPtr<IErreur> e =
        LireTable(b.Net->Classes, Entete(0, 3) + ArticleClasse(1, "A") + ArticleClasse(2, "B") +
                                      ArticleClasse(3, "C"));
    // One reset for each article, whether the action is then armed or not.
    EXPECT_EQ(a->Inits, 3);
    EXPECT_EQ(a->Executes, (QList<uint32_t>{2, 3}));
    EXPECT_EQ(Texte(e), QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\n"
                                       "LireArticle CLASSE : Erreur de convertion\r\néchec 3"));
    // The action failed for article 3 after its row was created, so the error is reported and the
    // row stays.
    EXPECT_EQ(b.Base->XiClasse->NombreArticles(), 3);
}

// A refused key that the table repairs is created on the second try.
TEST_F(NetXi, DoublonResolu) {
    // Both switches are needed. The reader must be allowed to ask for a repair and the table must
    // be able to do it; with one of them off, the second article is refused.
    struct Cas {
        bool reparation; // the reader's option
        bool table;      // the table's repair
        int crees;
        QString erreur;
    };
    const Cas cas[] = {
        {true, true, 2, QString()},
        {false, true, 1,
         QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\n"
                        "LireArticle CLASSE : Erreur de création - [Ident]")},
        {true, false, 1,
         QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\n"
                        "LireArticle CLASSE : Erreur de création - [Ident]")},
    };
    for (const Cas &c : cas) {
        TBases b;
        b.Net->SetReparationAutorisee(c.reparation);
        b.Base->XiClasse->ReparerDoublons = c.table;
        const TPtr<IErreur> e =
            LireTable(b.Net->Classes, Entete(1, 2) + ArticleClasse(1, "A") + ArticleClasse(1, "B"));
        EXPECT_EQ(Texte(e), c.erreur) << c.reparation << c.table;
        ASSERT_EQ(b.Base->XiClasse->NombreArticles(), c.crees);
        if (c.crees == 2) {
            const auto &t = *b.Base->XiClasse;
            // "B" came in with identifier 1, already taken by "A". The repair gave it 2, the next
            // after the header's last identifier, and the last identifier moved up with it.
            EXPECT_EQ(t.GetArticleExistant(t.NumeroDeIdent(2))->Nom, QStringLiteral("B"));
            EXPECT_EQ(t.DernierIdent(), 2u);
        }
    }
}

// A genre outside those the table allows: no translation, the article kept with no resource.
TEST_F(NetXi, GenreHorsDesGenresAdmis) {
    TBases b;
    const QByteArray o = Entete(1, 1) + Ecrire([&](TBinaryFormatter *f) {
                             f->WriteBuffer("ArTi", 4);
                             f->WriteCardinal(1);
                             // The genre takes one byte in the record, so it is written as a raw
                             // byte and not as a four-byte number.
                             const uint8_t genre = uint8_t(TypeGenreRessourceRef::grSalle);
                             f->WriteBuffer(&genre, 1);
                             f->WriteCardinal(5);
                             f->WriteCardinal(0);
                             f->WriteString(QStringLiteral("salle"));
                         });
    const TPtr<IErreur> e = LireTable(b.Net->Documents, o);
    EXPECT_EQ(Texte(e),
              QStringLiteral("LireDonnee DOCUMENT : Erreur chargement\r\n"
                             "LireArticle DOCUMENT : Erreur de convertion\r\n"
                             "Erreur conversion déserialisation DOCUMENT (TNetDocumentEssai)\r\n"
                             "Article Ressource inexistant pour le genre"));
    ASSERT_EQ(b.Base->XiDocument->NombreArticles(), 1);
    // The 5 stored as resource identifier is not looked up in any table.
    EXPECT_EQ(b.Base->XiDocument->GetArticleExistant(1)->NumeroRessource, 0u);
}

namespace {
// What the observer is told about one article: where it starts and ends in the stream, its
// identifier, its rank counted from 1, the count in the header and the direction. The defaulted
// comparison lets whole lists be checked at once.
struct TArticleObserve {
    int64_t Avant, Apres;
    uint32_t Ident;
    int32_t Rang;
    uint32_t Nombre;
    bool Ecriture;
    int Comparaisons; // of the pupils' extra index, when told
    bool operator==(const TArticleObserve &) const = default;
};
class TObservateurEssai : public IObservateurArticlesNet {
public:
    QList<TArticleObserve> Vus;
    // Optional. When set, each article also records how many comparisons had been made by then,
    // which dates the sorting relative to the reading.
    const int *Comparaisons = nullptr;
    void ArticleNet(TNetXi &, int64_t AAvant, int64_t AApres, uint32_t AIdent, int32_t ARang,
                    uint32_t ANombre, bool AEcriture) override {
        Vus.append(
            {AAvant, AApres, AIdent, ARang, ANombre, AEcriture, Comparaisons ? *Comparaisons : 0});
    }
};
} // namespace

TEST_F(NetXi, ObservateurDesArticles) {
    TBases a;
    Classe(*a.Base, QStringLiteral("A"));
    Classe(*a.Base, QStringLiteral("BC"));
    TObservateurEssai o;
    a.Net->Classes->SetObservateur(&o);
    const QByteArray fichier = EcrireTable(a.Net->Classes);
    // Header 8 bytes, then marker 4, ident 4, string 4 + its bytes.
    EXPECT_EQ(o.Vus,
              (QList<TArticleObserve>{{8, 21, 1, 1, 2, true, 0}, {21, 35, 2, 2, 2, true, 0}}));

    TBases b;
    b.Net->Classes->SetObservateur(&o);
    o.Vus.clear();
    // The old eight-byte header is replaced by one that announces three articles, and a marker is
    // put in front. The marker is reported too, from 8 to 12 with identifier 0, and the two real
    // articles move four bytes on.
    EXPECT_EQ(
        Texte(LireTable(b.Net->Classes, Entete(2, 3) + QByteArray("AnEc") + fichier.mid(8))),
        QStringLiteral("LireDonnee CLASSE : Erreur chargement\r\nCLASSE - Article non écrit"));
    EXPECT_EQ(o.Vus, (QList<TArticleObserve>{{8, 12, 0, 1, 3, false, 0},
                                             {12, 25, 1, 2, 3, false, 0},
                                             {25, 39, 2, 3, 3, false, 0}}));
}

// Rows read from a file wait in the non-unique indexes' pending lists: nothing sorts them
// while the table is read, they are merged once when the index is read.
TEST_F(NetXi, LectureSansFusionParLigne) {
    QByteArray fichier;
    constexpr int KNombre = 50;
    {
        TBases a;
        Classe(*a.Base, QStringLiteral("A"));
        // 17 and 50 have no common factor, so i * 17 % 50 runs through each value once: 0, 17, 34,
        // 1 and so on. The names are thus distinct and out of order.
        for (int i = 0; i < KNombre; ++i)
            a.Base->XiEleve->Creer(
                TypeEleveRef{0, 1, 0, QStringLiteral("E%1").arg((i * 17) % KNombre)});
        fichier = EcrireTable(a.Net->Eleves);
    }
    TBases b;
    // The pupils refer to the class with identifier 1, which must exist in this base before they
    // are read.
    Classe(*b.Base, QStringLiteral("A"));
    int comparaisons = 0;
    TIndexComparaison_ *parNom = TIndexComparaison_::Create(
        *b.Base->XiEleve, TAuxDeclIndex::Unique(false), [&](const void *A, const void *B, int32_t) {
            ++comparaisons;
            return static_cast<const TypeEleveRef *>(A)->Nom.compare(
                static_cast<const TypeEleveRef *>(B)->Nom);
        });
    TObservateurEssai o;
    o.Comparaisons = &comparaisons;
    b.Net->Eleves->SetObservateur(&o);
    EXPECT_FALSE(LireTable(b.Net->Eleves, fichier));
    ASSERT_EQ(o.Vus.size(), KNombre);
    // Still no comparison when each article was announced, the last one included.
    for (const TArticleObserve &v : o.Vus) EXPECT_EQ(v.Comparaisons, 0) << v.Rang;
    EXPECT_EQ(comparaisons, 0);
    EXPECT_EQ(parNom->Nombre(), KNombre);
    const TCardinalDynArray ordre = parNom->Numeros();
    // Asking for the ordered numbers is what forces the merge, so the comparisons appear only
    // after the reading.
    EXPECT_GT(comparaisons, 0);
    ASSERT_EQ(ordre.size(), KNombre);
    // Strictly increasing, which holds because no two names are equal. The order is that of text,
    // so "E10" comes before "E2".
    for (int i = 1; i < ordre.size(); ++i)
        EXPECT_LT(b.Base->XiEleve->GetArticleExistant(ordre[i - 1])->Nom,
                  b.Base->XiEleve->GetArticleExistant(ordre[i])->Nom);
}

// Below its minimum version a table is neither read nor written, and the base's pass over
// every table still gives it its initial rows.
TEST_F(NetXi, ArticlesInitiauxSousLaVersionMinimum) {
    TBases b({25, 9, 0, 0});
    // The table has no stored layout in this version, yet XiEleve itself exists and can take rows.
    ASSERT_EQ(b.Net->Eleves, nullptr);
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    ASSERT_EQ(b.Base->XiEleve->NombreArticles(), 1);
    EXPECT_EQ(b.Base->XiEleve->GetArticleExistant(1)->Nom, QStringLiteral("Initial"));
    EXPECT_EQ(b.Base->XiEleve->IdentDeNumero(1), 1u);
    // Check only: nothing more.
    b.Base->XiEleve->Supprimer({1});
    // The table is empty again, so a real pass would create a row; the check-only flag is what
    // prevents it.
    b.Base->TraiterArticlesInitiaux(nullptr, true);
    EXPECT_EQ(b.Base->XiEleve->NombreArticles(), 0);
}

// One stored record of a table, whole through TFSTout: taken from an article, its
// references as identifiers, and still readable once the stored parts were dropped.
TEST_F(NetXi, ArticleNetXiSerialise) {
    TBases b;
    Classe(*b.Base, QStringLiteral("A"));
    Classe(*b.Base, QStringLiteral("B"));
    b.Base->XiClasse->Supprimer({1});
    b.Base->XiEleve->Creer(TypeEleveRef{0, 2, 0, QStringLiteral("Zoé")});
    const TPtr<TArticleNetXiSerialise> article = Creer<TArticleNetXiSerialise>(b.Net->Eleves);
    EXPECT_FALSE(article->DepuisArticle(1));
    const auto &net = article->ArticleNet<TypeNetEleveEssai>();
    // Row numbers were translated into identifiers when the article was taken.
    EXPECT_EQ(net.IdentClasse, 2u);
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        TCustomFormatSerialisation::Serialiser(TFSTout::ClassType(), article->CommeInterface(), f);
    });
    // There is no marker here, unlike in a table: identifier, two class identifiers, then a length
    // of 4, since "é" takes two bytes.
    EXPECT_EQ(octets, Hex("01000000"
                          "02000000"
                          "00000000"
                          "04000000"
                          "5A6FC3A9"));
    // There is no row 7, and this raises where a failed conversion would be returned as an error.
    EXPECT_THROW(article->DepuisArticle(7), Exception);

    const TPtr<TArticleNetXiSerialise> relu = Creer<TArticleNetXiSerialise>(b.Net->Eleves);
    // The new version replaces the base's tables, including the one relu was made from; the
    // article must be able to read without it.
    b.Net->SetVersionBase({2017, 0, 3});
    TCustomFormatSerialisation::Deserialiser(TFSTout::ClassType(), relu->CommeInterface(),
                                             Lecteur(octets).get());
    const auto &r = relu->ArticleNet<TypeNetEleveEssai>();
    EXPECT_EQ(r.Ident, 1u);
    EXPECT_EQ(r.IdentClasse, 2u);
    EXPECT_EQ(r.Nom, QStringLiteral("Zoé"));
    // The record is 20 bytes long and its name length occupies bytes 12 to 15, so a cut at 15
    // leaves that length incomplete.
    EXPECT_THROW(TCustomFormatSerialisation::Deserialiser(
                     TFSTout::ClassType(), relu->CommeInterface(), Lecteur(octets.left(15)).get()),
                 EReadError);
}

namespace {
// The previous class is always written as 0, meaning none, so that just one reference has to
// resolve.
QByteArray ArticleEleve(uint32_t AIdent, uint32_t AIdentClasse, const char *ANom) {
    return Ecrire([&](TBinaryFormatter *f) {
        f->WriteBuffer("ArTi", 4);
        f->WriteCardinal(AIdent);
        f->WriteCardinal(AIdentClasse);
        f->WriteCardinal(0);
        f->WriteString(QString::fromUtf8(ANom));
    });
}

// Run after every pupil read: notes what the (class, name) index holds at that point, and
// deletes the pupil "Suppr" or renames the pupil "Renomme" to "Zoe".
class TActionEleves : public TActionPostLectureArticle {
public:
    TActionEleves(TBaseXiEssai *ABase) : TActionPostLectureArticle(ABase), FBase(ABase) {}
    QList<int32_t> Vus;
    // Arms itself after the base class's reset, not before, so it runs for each pupil read without
    // any order from the conversion.
    void Init() override {
        TActionPostLectureArticle::Init();
        Armer();
    }

protected:
    void Executer(TPtr<IErreur> &, uint32_t ANumero) override {
        TXiEleveRef &t = *FBase->XiEleve;
        Vus.append(t.IndexClasseNom()->Nombre());
        // A copy, since the row may be deleted or changed just below and the name is tested again
        // afterwards.
        TypeEleveRef e = *t.GetArticleExistant(ANumero);
        if (e.Nom == QStringLiteral("Suppr")) t.Supprimer(TCardinalDynArray{ANumero});
        if (e.Nom == QStringLiteral("Renomme")) {
            e.Nom = QStringLiteral("Zoe");
            t.Modifier(ANumero, e);
        }
    }

private:
    TBaseXiEssai *FBase;
};

// The (class, name) index in its order, as it must be: the live rows by class, name and
// number; and what it finds of each class.
void VerifierIndexClasseNom(const TXiEleveRef &ATable, const char *ACas) {
    TCardinalDynArray attendu = ATable.TousLesNumeros();
    // The expected order is worked out from the rows alone, without the index. The sort is stable,
    // so pupils with the same class and name keep the order in which the table lists their
    // numbers.
    std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
        const TypeEleveRef &x = *ATable.GetArticleExistant(a), &y = *ATable.GetArticleExistant(b);
        return std::tie(x.NumeroClasse, x.Nom) < std::tie(y.NumeroClasse, y.Nom);
    });
    const TIndexComparaison<TypeEleveRef> &index = *ATable.IndexClasseNom();
    EXPECT_EQ(index.Nombre(), ATable.NombreArticles()) << ACas;
    EXPECT_EQ(index.Numeros(), attendu) << ACas;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        TypeEleveRef cle = *ATable.GetArticleExistant(n);
        EXPECT_TRUE(index.NumerosDeCle(&cle, 1).contains(n)) << ACas;
        EXPECT_TRUE(index.Contient(n)) << ACas;
    }
}
} // namespace

// The non-unique indexes take a table's rows once it is read: whatever the reading did
// meanwhile (a refused row, rows deleted, changed or taking a freed slot), they end
// holding the live rows in order, and a look-up during the reading sees every row read.
TEST_F(NetXi, IndexNonUniquesApresLecture) {
    struct Cas {
        const char *nom;
        QByteArray articles;
        uint32_t nombre;
        int crees;
        // The size of the index seen at each run of the action, before it changes anything. A
        // refused row runs no action and so has no entry here.
        QList<int32_t> vus;
        bool erreur;
    };
    // In the second case the first pupil is counted and deleted, so the next still sees 1. The
    // third sees 2 and is deleted, and the last sees 2 again. In the third case the renamed pupil
    // moves behind "Bob" in the same class.
    const Cas cas[] = {
        {"doublon",
         ArticleEleve(1, 1, "Paul") + ArticleEleve(1, 2, "Jean") + ArticleEleve(2, 1, "Luc"),
         3,
         2,
         {1, 2},
         true},
        {"supprimée, place reprise",
         ArticleEleve(1, 1, "Suppr") + ArticleEleve(2, 2, "Marc") + ArticleEleve(3, 1, "Suppr") +
             ArticleEleve(4, 1, "Anne"),
         4,
         2,
         {1, 1, 2, 2},
         false},
        {"renommée",
         ArticleEleve(1, 2, "Renomme") + ArticleEleve(2, 2, "Bob") + ArticleEleve(3, 1, "Eve"),
         3,
         3,
         {1, 2, 3},
         false},
    };
    for (const Cas &c : cas) {
        TBases b;
        Classe(*b.Base, QStringLiteral("A"));
        Classe(*b.Base, QStringLiteral("B"));
        auto action = std::make_unique<TActionEleves>(b.Base.get());
        TActionEleves *a = action.get();
        b.Net->Eleves->AjouterActionPostLecture(std::move(action));
        // The classes created above have numbers and identifiers 1 and 2, which is what the
        // hand-made articles refer to.
        const TPtr<IErreur> e = LireTable(b.Net->Eleves, Entete(4, c.nombre) + c.articles);
        EXPECT_EQ(bool(e), c.erreur) << c.nom << Texte(e).toStdString();
        EXPECT_EQ(b.Base->XiEleve->NombreArticles(), c.crees) << c.nom;
        EXPECT_EQ(a->Vus, c.vus) << c.nom;
        VerifierIndexClasseNom(*b.Base->XiEleve, c.nom);
    }
}

// A reading that fails within the table, rolled back, leaves the indexes as empty as the
// table; the same table then reads whole.
TEST_F(NetXi, LectureEchoueeAnnulee) {
    TBases b;
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>(b.Base.get());
    TSetupBaseXi(*b.Base, TPtr<IBaseTrans>(stockage.get()));
    // Created before the transaction opens, so the rollback leaves this class in place and the
    // second reading can still resolve it.
    Classe(*b.Base, QStringLiteral("A"));
    const QByteArray lignes = ArticleEleve(2, 1, "Paul") + ArticleEleve(1, 1, "Anne");
    {
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        // The header announces three articles. Two are read correctly, then the bad marker raises,
        // so there are rows to take back.
        EXPECT_THROW(LireTable(b.Net->Eleves, Entete(3, 3) + lignes + QByteArray("ArTx")),
                     EExceptionLectureFichier);
        t->Rollback();
    }
    EXPECT_EQ(b.Base->XiEleve->NombreArticles(), 0);
    // With no rows the expected order is empty, so an entry left in the index by the failed
    // reading would be caught.
    VerifierIndexClasseNom(*b.Base->XiEleve, "annulée");
    // The same two articles again, this time with a matching count. An identifier left over from
    // the first try would make them duplicates and return an error.
    EXPECT_FALSE(LireTable(b.Net->Eleves, Entete(3, 2) + lignes));
    EXPECT_EQ(b.Base->XiEleve->NombreArticles(), 2);
    VerifierIndexClasseNom(*b.Base->XiEleve, "relue");
}
