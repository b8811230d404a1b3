#include "data/outils/XiExportXML.h"

#include "data/base/BaseEssai.h"

#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::Literals::StringLiterals;

// Subjects with a unique key on (Code, Libelle), and courses that reference them.
struct TypeMatiereExport {
    uint32_t Ident;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiereExport, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelle))

class TXiMatiereExport : public TXiClientServeur<TypeMatiereExport> {
    TAV_CLASSE_XI(TXiMatiereExport, TXiClientServeur_)
public:
    TXiMatiereExport() : TXiClientServeur(u"TXiMatiereExport"_s) {
        CreerIndex(true, {u"Code"_s, u"Libelle"_s});
    }
};

struct TypeCoursExport {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t Duree;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursExport, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(Duree))

class TXiCoursExport : public TXiClientServeur<TypeCoursExport> {
    TAV_CLASSE_XI(TXiCoursExport, TXiClientServeur_)
public:
    explicit TXiCoursExport(TXiMatiereExport &AMatieres)
        : TXiClientServeur(u"TXiCoursExport"_s), FMatieres(AMatieres) {}
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    }

private:
    TXiMatiereExport &FMatieres;
};

namespace {

// A table whose class name would lead out of the folder.
class TXiPiege : public TXiClientServeur<TypeClasseRef> {
    TAV_CLASSE_XI(TXiPiege, TXiClientServeur_)
public:
    TXiPiege() : TXiClientServeur(u"../Piege"_s) {}
};

std::map<QString, QStringList> EnTable(const QList<TypeIgnoreImport> &AIgnores) {
    std::map<QString, QStringList> r;
    for (const TypeIgnoreImport &i : AIgnores) r[i.Table] = i.NomChamps;
    return r;
}

struct TExportXML : ::testing::Test {
    TPtr<TBaseXiEssai> Base = Creer<TBaseXiEssai>();
    QTemporaryDir Racine;
    QString Dossier;
    uint32_t Classe = 0;

    TExportXML() {
        Dossier = Racine.filePath(u"export"_s);
        QDir().mkpath(Dossier);
        Classe = Base->XiClasse->Creer(TypeClasseRef{0, u"6e A & B"_s});
        Base->XiEleve->Creer(TypeEleveRef{0, Classe, 0, u"<Lina>"_s});
        const uint32_t p = Base->XiPublication->Creer(TypePublicationRef{0, 0, u"bulletin"_s});
        Base->XiDocument->Creer(
            TypeDocumentRef{0, TypeGenreRessourceRef::grClasse, Classe, {p, u"note"_s}});
    }
    QByteArray Lire(const QString &ATable) const {
        QFile f(QDir(Dossier).filePath(ATable + u".xml"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Fichiers() const { return QDir(Dossier).entryList(QDir::Files, QDir::Name); }
};

} // namespace

// Items split at ",", parts at "."; "*" and blanks dropped, keys upper-cased; only the first
// two parts of an item count.
TEST(LireChampsAIgnorer, Items) {
    struct Cas {
        const char *Texte;
        std::map<QString, QStringList> Attendu;
    };
    const Cas cas[] = {
        {"TXiCours", {{u"TXICOURS"_s, {}}}},
        {"TXiCours.Place", {{u"TXICOURS"_s, {u"PLACE"_s}}}},
        {"*.Place, .duree ", {{QString(), {u"PLACE"_s, u"DUREE"_s}}}},
        {"TXiDocumentRef.Lien.Commentaire", {{u"TXIDOCUMENTREF"_s, {u"LIEN"_s}}}},
        {"TXiA,txia.nom,TXiA.NOM", {{u"TXIA"_s, {u"NOM"_s}}}},
        {",,", {}},
        {"", {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(EnTable(LireChampsAIgnorer(QString::fromUtf8(c.Texte))), c.Attendu);
    }
}

// Every table gets its file: the count, one record per row with its escaped values, a nested
// record as a nested element, an empty table closed at once.
TEST_F(TExportXML, ToutesLesTables) {
    Base->XiDocument->Supprimer(TCardinalDynArray{Base->XiDocument->TousLesNumeros()});
    Base->XiPublication->Supprimer(TCardinalDynArray{Base->XiPublication->TousLesNumeros()});
    ExporterBaseXML(*Base, Dossier, QString(), QString());
    EXPECT_EQ(Fichiers(), (QStringList{u"TXiClasseRef.xml"_s, u"TXiDocumentRef.xml"_s,
                                       u"TXiEleveRef.xml"_s, u"TXiPublicationRef.xml"_s}));
    EXPECT_EQ(Lire(u"TXiPublicationRef"_s),
              "\xEF\xBB\xBF<Table Name=\"TXiPublicationRef\" RecordCount=\"0\"/>");

    const QString eleves = QString::fromUtf8(Lire(u"TXiEleveRef"_s).mid(3));
    EXPECT_TRUE(
        eleves.startsWith(u"<Table Name=\"TXiEleveRef\" RecordCount=\"1\">\r\n\t<Record>"_s))
        << eleves.toStdString();
    EXPECT_TRUE(eleves.endsWith(u"\r\n\t</Record>\r\n</Table>"_s));
    EXPECT_TRUE(eleves.contains(u"\r\n\t\t<Numero Type=\"tkInteger\">%1</Numero>\r\n"_s.arg(
        Base->XiEleve->TousLesNumeros().first())));
    EXPECT_TRUE(eleves.contains(u">&lt;Lina&gt;</Nom>"_s));
    // No unique key on the classes: the reference keeps its number.
    EXPECT_TRUE(eleves.contains(u">%1</NumeroClasse>"_s.arg(Classe)));
    EXPECT_TRUE(QString::fromUtf8(Lire(u"TXiClasseRef"_s)).contains(u">6e A &amp; B</Nom>"_s));
}

// A nested record's fields sit in its element, each leaf's closing tag on its value's line.
TEST_F(TExportXML, EnregistrementImbrique) {
    ExporterTablesXML(*Base, Dossier, {}, u"txidocumentref"_s, false);
    EXPECT_EQ(Fichiers(), QStringList{u"TXiDocumentRef.xml"_s});
    const QString d = QString::fromUtf8(Lire(u"TXiDocumentRef"_s));
    const QString lien =
        u"\r\n\t\t<Lien>\r\n\t\t\t<NumeroPublication Type=\"tkInteger\">%1"
        u"</NumeroPublication>\r\n\t\t\t<Commentaire Type=\"%2\">note</Commentaire>"
        u"\r\n\t\t</Lien>\r\n\t</Record>\r\n</Table>"_s;
    const qsizetype k = d.indexOf(u"<Commentaire Type=\""_s) + 19;
    EXPECT_TRUE(d.endsWith(lien.arg(Base->XiPublication->TousLesNumeros().first())
                               .arg(d.mid(k, d.indexOf(u'"', k) - k))))
        << d.toStdString();
}

// What the ignore text and the tables text select.
TEST_F(TExportXML, Selection) {
    struct Cas {
        const char *Ignores;
        const char *Tables;
        QStringList Fichiers;
        const char *Present;
        const char *Absent;
    };
    const Cas cas[] = {
        {"TXiEleveRef",
         "",
         {u"TXiClasseRef.xml"_s, u"TXiDocumentRef.xml"_s, u"TXiPublicationRef.xml"_s},
         "",
         ""},
        {"", " txielEVEref ,TXiClasseRef", {u"TXiClasseRef.xml"_s, u"TXiEleveRef.xml"_s}, "", ""},
        // The number goes, the fields stay.
        {".Numero", "TXiEleveRef", {u"TXiEleveRef.xml"_s}, "<Nom Type=", "<Numero "},
        {"TXiEleveRef.Nom", "TXiEleveRef", {u"TXiEleveRef.xml"_s}, "<NumeroClasse ", "<Nom "},
        // The table is not ignored as a whole once a field of it is named.
        {"TXiEleveRef,TXiEleveRef.Nom", "TXiEleveRef", {u"TXiEleveRef.xml"_s}, "<Numero ", "<Nom "},
        // A nested field cannot be named by its path: it stays.
        {"TXiDocumentRef.Lien.Commentaire",
         "TXiDocumentRef",
         {u"TXiDocumentRef.xml"_s},
         "<Commentaire ",
         ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.Ignores) + " / " + c.Tables);
        QDir(Dossier).removeRecursively();
        QDir().mkpath(Dossier);
        ExporterBaseXML(*Base, Dossier, QString::fromUtf8(c.Ignores), QString::fromUtf8(c.Tables));
        EXPECT_EQ(Fichiers(), c.Fichiers);
        const QString texte = QString::fromUtf8(Lire(c.Fichiers.first().chopped(4)));
        if (*c.Present) {
            EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Present)));
        }
        if (*c.Absent) {
            EXPECT_FALSE(texte.contains(QString::fromUtf8(c.Absent)));
        }
    }
}

// A missing folder and a class name that is no plain identifier are refused before anything
// is written.
TEST_F(TExportXML, Refus) {
    try {
        ExporterBaseXML(*Base, Racine.filePath(u"absent"_s), QString(), QString());
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Dossier introuvable : "_s + Racine.filePath(u"absent"_s));
    }
    EXPECT_FALSE(QFileInfo::exists(Racine.filePath(u"absent"_s)));

    Base->AjouterTable(std::make_unique<TXiPiege>());
    EXPECT_THROW(ExporterBaseXML(*Base, Dossier, QString(), QString()), Exception);
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Racine.filePath(u"Piege.xml"_s)));
    // Left out of the selection, it does not stop the others.
    ExporterBaseXML(*Base, Dossier, QString(), u"TXiEleveRef"_s);
    EXPECT_EQ(Fichiers(), QStringList{u"TXiEleveRef.xml"_s});
}

// With references, a top-level integer that references a table with a unique key shows that
// key; a plain integer and the option off keep the number.
TEST_F(TExportXML, References) {
    auto *matieres = Base->AjouterTable(std::make_unique<TXiMatiereExport>());
    auto *cours = Base->AjouterTable(std::make_unique<TXiCoursExport>(*matieres));
    cours->DeclarerReferencements();
    const uint32_t m = matieres->Creer(TypeMatiereExport{0, u"MATH"_s, u"Mathématiques"_s});
    cours->Creer(TypeCoursExport{0, m, 2});
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        ExporterTablesXML(*Base, Dossier, {}, u"TXiCoursExport"_s, avec);
        const QString texte = QString::fromUtf8(Lire(u"TXiCoursExport"_s));
        EXPECT_TRUE(texte.contains(avec ? u">Ref:MATHMathématiques</NumeroMatiere>"_s
                                        : u">%1</NumeroMatiere>"_s.arg(m)))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(u">2</Duree>"_s));
    }
}
