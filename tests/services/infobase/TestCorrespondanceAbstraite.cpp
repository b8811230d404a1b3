#include "services/infobase/CorrespondanceAbstraite.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The records the test containers write and read instead of tables: number n is entry n-1.
struct TEnregistrementEssai {
    QString Type;
    QString Nom;
    uint32_t Reference = 0; // base number of the record referenced
    bool Refuse = false;    // EstRessourceCorrecte refuses it
};
std::vector<TEnregistrementEssai> Enregistrements;
int Ecritures = 0;

// A resource with a name and one reference to a resource of AAutre's type.
template <const char16_t *ANom, const char16_t *AReference>
class TConteneurEssai : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QString::fromUtf16(ANom); }
    static bool EstRessourceCorrecte(TBaseXi &, uint32_t ANumero, uint32_t) {
        return !Enregistrements[ANumero - 1].Refuse;
    }
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override {
        uint32_t id = FNum;
        LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
        LectureEcritureString(AEcriture, u"nom"_s, AElement, Nom, QString(), false);
        uint32_t ref = Reference;
        LectureEcritureCardinal(AEcriture, u"ref"_s, AElement, ref, 0, false);
        if (!AEcriture) Reference = NumeroEquivalentXML(QString::fromUtf16(AReference), ref);
        return id;
    }
    void LectureBase(TBaseXi &, uint32_t ANumero) override {
        const TEnregistrementEssai &e = Enregistrements[ANumero - 1];
        Nom = e.Nom;
        Reference = NumeroEquivalentBase(QString::fromUtf16(AReference), e.Reference, 0);
    }
    uint32_t EcritureBase(TBaseXi &, uint32_t, const QString &APrefixe) override {
        const uint32_t ref = NumeroEcritDansBase(QString::fromUtf16(AReference), Reference, 0);
        ++Ecritures;
        if (Nom == u"rien") return 0;
        Enregistrements.push_back({NomNoeudXML(), APrefixe + Nom, ref, false});
        return uint32_t(Enregistrements.size());
    }
    bool CompareInfo(TConteneur &AAutre) override {
        auto &o = static_cast<TConteneurEssai &>(AAutre);
        if (o.Nom != Nom) FCorrespondant->AjouterErreur(NomNoeudXML(), FNum, u"Nom différent"_s);
        return TConteneur::CompareInfo(AAutre);
    }
    QString Nom;
    uint32_t Reference = 0;
};
constexpr char16_t NomClasse[] = u"Classe";
constexpr char16_t NomPartition[] = u"Partition";
using TClasseEssai = TConteneurEssai<NomClasse, NomPartition>;
using TPartitionEssai = TConteneurEssai<NomPartition, NomClasse>;

std::unique_ptr<TCorrespondanceBaseXML> Correspondance() {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TClasseEssai>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TPartitionEssai>()));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
}

QString Ecrire(TCorrespondanceBaseXML &ACorrespondance) {
    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    ACorrespondance.EcrireXML(d->documentElement());
    return d->documentElement()->xml();
}

struct TCorrespondanceEssai : ::testing::Test {
    void SetUp() override {
        Enregistrements.clear();
        Ecritures = 0;
    }
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
};

} // namespace

// A partition that references a later class reads both and links them; writing renumbers the
// ids 1, 2, 3 ... per type in first-pass order, each father's sons right after it.
TEST_F(TCorrespondanceEssai, DeuxPassesEtRenumerotation) {
    auto c = Correspondance();
    c->LireXML(DocumentEssai(
                   u"<InfoTAV><InfoBase/>"
                   u"<Partition id=\"40\" nom=\"P\" ref=\"9\"/>"
                   u"<Classe id=\"9\" nom=\"A\" ref=\"40\"><Classe id=\"3\" nom=\"A1\"/></Classe>"
                   u"<Classe id=\"5\" nom=\"B\" ref=\"77\"/></InfoTAV>"_s)
                   ->documentElement());
    ASSERT_EQ(c->NombreConteneurs(u"Classe"_s), 3u);
    auto *p = static_cast<TPartitionEssai *>(c->GetConteneur(u"Partition"_s, 1));
    EXPECT_EQ(p->Reference, 1u);
    EXPECT_EQ(static_cast<TClasseEssai *>(c->GetConteneur(u"Classe"_s, 3))->Reference, 0u)
        << "an id absent from the document translates to 0";
    EXPECT_EQ(c->ListeFils(u"Classe"_s, 1).GetItems(), (QList<uint32_t>{2}));
    EXPECT_EQ(
        Ecrire(*c),
        u"<InfoTAV><Classe id=\"1\" nom=\"A\" ref=\"1\"><Classe id=\"2\" nom=\"A1\"/>"
        u"</Classe><Classe id=\"3\" nom=\"B\"/><Partition id=\"1\" nom=\"P\" ref=\"1\"/></InfoTAV>"_s);
}

// Elements a document cannot carry are refused before anything is read.
TEST_F(TCorrespondanceEssai, DocumentsRefuses) {
    struct Cas {
        QString Document;
        QString Message;
    };
    const Cas cas[] = {
        {u"<InfoTAV>\n<Classe nom=\"A\"/></InfoTAV>"_s,
         u"Document InfoBase invalide : élément Classe ligne 2 : attribut id absent"_s},
        {u"<InfoTAV><Classe id=\"0\"/></InfoTAV>"_s,
         u"Document InfoBase invalide : élément Classe ligne 1 : attribut id = 0 hors de des identifiants (1..4294967295)"_s},
        {u"<InfoTAV>\n<Classe id=\"2\"/>\n\n<Classe id=\"2\"/></InfoTAV>"_s,
         u"Document InfoBase invalide : élément Classe : id 2 aux lignes 2 et 4"_s},
        {u"<InfoTAV><Classe id=\"4294967296\"/></InfoTAV>"_s,
         u"Document InfoBase invalide : élément Classe ligne 1 : attribut id « 4294967296 » n'est pas un nombre"_s},
    };
    for (const Cas &k : cas) {
        auto c = Correspondance();
        try {
            c->LireXML(DocumentEssai(k.Document)->documentElement());
            ADD_FAILURE() << k.Document.toStdString();
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_EQ(e.Message(), k.Message);
        }
    }
}

// Each container is written once, on first demand, a referenced one first; one that wrote
// nothing answers 0 without a second try; a chain back to a container being written is
// refused instead of looping.
TEST_F(TCorrespondanceEssai, EcritureDansLaBase) {
    auto c = Correspondance();
    c->LireXML(DocumentEssai(
                   u"<InfoTAV><Classe id=\"1\" nom=\"A\" ref=\"1\"/><Classe id=\"2\" nom=\"rien\"/>"
                   u"<Partition id=\"1\" nom=\"P\"/></InfoTAV>"_s)
                   ->documentElement());
    EXPECT_TRUE(c->EcrireBase(*Base, u"_"_s).isEmpty());
    ASSERT_EQ(Enregistrements.size(), 2u);
    EXPECT_EQ(Enregistrements[0].Nom, u"_P"_s);
    EXPECT_EQ(Enregistrements[1].Reference, 1u);
    const int ecritures = Ecritures;
    EXPECT_EQ(c->NumeroEcritDansBaseRessource(u"Classe"_s, 1, 0), 2u);
    EXPECT_EQ(c->NumeroEcritDansBaseRessource(u"Classe"_s, 2, 0), 0u);
    EXPECT_EQ(Ecritures, ecritures);
    EXPECT_TRUE(c->EstDejaUtiliseParConteneur(u"Partition"_s, 1));

    auto cycle = Correspondance();
    cycle->LireXML(DocumentEssai(u"<InfoTAV><Classe id=\"1\" nom=\"A\" ref=\"1\"/>"
                                 u"<Partition id=\"1\" nom=\"P\" ref=\"1\"/></InfoTAV>"_s)
                       ->documentElement());
    try {
        cycle->EcrireBase(*Base, QString());
        ADD_FAILURE();
    } catch (const EInfoBaseInvalide &e) {
        EXPECT_EQ(
            e.Message(),
            u"Document InfoBase invalide : Référence circulaire : Classe 1 → Partition 1 → Classe 1"_s);
    }
}

// A correspondence compared with the one that wrote into the base finds nothing when nothing
// was lost; a record the reading side refuses is a missing object, and the counts differ.
TEST_F(TCorrespondanceEssai, Comparaison) {
    const QString document =
        u"<InfoTAV><Classe id=\"1\" nom=\"A\" ref=\"1\"/><Classe id=\"2\" nom=\"B\"/>"
        u"<Partition id=\"1\" nom=\"P\"/></InfoTAV>"_s;
    auto ecrite = Correspondance();
    ecrite->LireXML(DocumentEssai(document)->documentElement());
    ecrite->EcrireBase(*Base, QString());
    auto relue = Correspondance();
    EXPECT_TRUE(relue->ComparerCorrespondance(*ecrite, *Base).isEmpty());

    Enregistrements[1].Nom = u"Z"_s;  // class 1, written second
    Enregistrements[2].Refuse = true; // class 2
    auto autre = Correspondance();
    const TDynErreurAbs erreurs = autre->ComparerCorrespondance(*ecrite, *Base);
    ASSERT_EQ(erreurs.size(), 3);
    EXPECT_EQ(erreurs[0].Erreur, u"Nombre de conteneur différents"_s);
    EXPECT_EQ(erreurs[0].Numero, 0u);
    // Numbered as the writing side knows them: its id and the base number it wrote.
    EXPECT_EQ(erreurs[1].Erreur, u"Nom différent"_s);
    EXPECT_EQ(erreurs[1].Numero, 1u);
    EXPECT_EQ(erreurs[1].NumeroEcrit, 2u);
    EXPECT_EQ(erreurs[2].Erreur, u"Objet manquant"_s);
    EXPECT_EQ(erreurs[2].Numero, 2u);
    EXPECT_EQ(erreurs[2].NumeroEcrit, 3u);
}

// The failure document holds the failing resource and what it references; shuffled, the
// failing type's order follows the seed, the other types stay in id order.
TEST_F(TCorrespondanceEssai, DocumentDEchec) {
    auto c = Correspondance();
    QString document = u"<InfoTAV>"_s;
    for (int i = 1; i <= 6; ++i) document += u"<Classe id=\"%1\" nom=\"C%1\"/>"_s.arg(i);
    document += u"<Classe id=\"7\" nom=\"C7\" ref=\"2\"/><Partition id=\"1\" nom=\"P1\"/>"
                u"<Partition id=\"2\" nom=\"P2\"/></InfoTAV>"_s;
    c->LireXML(DocumentEssai(document)->documentElement());
    // The failure as a container would report it: class 7 with classes 2 and 5.
    auto echec = [&](bool AMelanger, uint32_t ASemence) {
        TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
        c->EcrireEchecXML(d->documentElement(), AMelanger, ASemence);
        QStringList noms;
        for (const auto &e : ElementsFils(d->documentElement())) noms << e->getAttribute(u"nom"_s);
        return noms;
    };
    EXPECT_TRUE(echec(false, 1).isEmpty()) << "no failure captured";
    // EcrireBase captures EConteneurBase; here the failure is set as it would leave it.
    Enregistrements.clear();
    struct TLienEchec : TLienRessource {
        void EcrireBase(TCorrespondanceBaseXML &, TBaseXi &) override {
            throw EConteneurBase(u"échec"_s, u"Classe"_s, 7, TypeEnsembleCardinal{2, 5});
        }
    };
    TLiensRessources liens;
    liens.push_back(std::make_unique<TLienEchec>());
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TClasseEssai>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TPartitionEssai>()));
    c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), std::move(liens));
    c->LireXML(DocumentEssai(document)->documentElement());
    c->EcrireBase(*Base, QString());
    ASSERT_TRUE(c->HasException());
    EXPECT_EQ(echec(false, 1), (QStringList{u"C2"_s, u"C5"_s, u"C7"_s, u"P2"_s}));
    const QStringList melange = echec(true, 12345);
    EXPECT_EQ(melange.size(), 4);
    EXPECT_EQ(melange.last(), u"P2"_s);
    EXPECT_EQ(echec(true, 12345), melange) << "the same seed gives the same order";
    EXPECT_TRUE(c->IsSelected(u"Classe"_s, 1)) << "the selection is cleared afterwards";
}
