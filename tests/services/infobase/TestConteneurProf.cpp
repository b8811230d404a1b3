/*
 * Checks how teachers, their discipline and their working limits pass through XML documents and
 * bases. The first tests read short strings with LuProfs, then inspect the containers, write them
 * out again or compare two readings. The last one takes a teacher from a filled base to a document
 * and on into a new base, then compares that base with the document. A teacher's names and
 * discipline sit in one container and the limits in a secondary one attached to it, which is why
 * there are two access helpers.
 */
#include "services/infobase/ConteneurProf.h"

#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"

#include "calc/resolution/EcoleTrenteCoursEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Shared by the reading, writing and comparing steps, so that each works on the same set of
// containers.
constexpr TypeOptionsCorrespondanceTav OptionsProfs = InfoProfesseurs | InfoInfoProf;

// AInfos is passed on by address and has to outlive the result; the tests declare it first for
// that reason. AOptions is replaced only by the test of rotated names.
std::unique_ptr<TCorrespondanceBaseXMLTav>
LuProfs(TInfoBaseXML &AInfos, const QString &AElements,
        TypeOptionsCorrespondanceTav AOptions = OptionsProfs) {
    auto c = std::make_unique<TCorrespondanceBaseXMLTav>(AOptions);
    c->SetInfoBase(&AInfos);
    LireElementsEssai(*c, AElements);
    return c;
}

TConteneurProf &ProfLu(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<TConteneurProf &>(*ACorrespondance.GetConteneur(u"Professeur"_s, AId));
}
// Takes the first secondary container, so there must be one; the callers all read with
// OptionsProfs. A first container of another type would throw std::bad_cast.
TConteneurInfoProf &InfoProfLu(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<TConteneurInfoProf &>(*ProfLu(ACorrespondance, AId).Secondaires().front());
}

} // namespace

// Defaults of a hand-made document, a discipline the document lacks read as 0, and the
// children written only for limits off their neutral values.
TEST(ConteneurProf, LectureDocumentsFaitsMain) {
    TInfoBaseXML infos;
    // Teachers 7, 8 and 9 become 1, 2 and 3, and discipline 2 becomes 1. The first teacher has no
    // name, so his default one is made from the id 7.
    auto c = LuProfs(infos, u"<Discipline id=\"2\" nom=\"L1300\"/>"
                            u"<Professeur id=\"7\" travailendemijournee=\"true\"/>"
                            u"<Professeur id=\"8\" nom=\"MARTIN\" prenom=\"Anne\" discipline=\"2\">"
                            u"<ContraintesDemisJournees jourslibresgarantis=\"2\"/>"
                            u"<EcourtesAuPlusTot joursecourtes=\"1\" nbrheuresecourtees=\"2\"/>"
                            u"</Professeur>"
                            u"<Professeur id=\"9\" discipline=\"5\" joursdemipension=\"0,2\"/>"_s);
    EXPECT_EQ(ProfLu(*c, 1).FNom, u"Prof 7"_s);
    EXPECT_TRUE(InfoProfLu(*c, 1).FTravailEnDemiJournee);
    EXPECT_EQ(ProfLu(*c, 2).FPrenom, u"Anne"_s);
    EXPECT_EQ(ProfLu(*c, 2).FNumeroDiscipline, 1u);
    EXPECT_EQ(ProfLu(*c, 3).FNumeroDiscipline, 0u) << "a discipline the document lacks";
    const TConteneurInfoProf &k = InfoProfLu(*c, 2);
    EXPECT_EQ(k.FJoursLibresGarantis, 2u);
    // The half-day element is present for this teacher but gives only the free days, so the
    // default applies to each absent attribute and not just to an absent element.
    EXPECT_EQ(k.FMaxMatinsTravailles, 8u) << "absent half-day maxima read 8";
    EXPECT_EQ(k.FNombreHeuresEcourteesAuPlusTot, 2u);
    EXPECT_FALSE(k.FSetDemiPension);
    // The flag records that the teacher has half-board days of his own, and it is set by the
    // presence of "joursdemipension". Teacher 2 has no such attribute and keeps it false.
    EXPECT_TRUE(InfoProfLu(*c, 3).FSetDemiPension);
    EXPECT_EQ(InfoProfLu(*c, 3).FJoursConcernesDemiPension, (QList<int32_t>{0, 2}));

    // Writing uses the new numbers, so the discipline read as 2 goes out as 1. The first expected
    // element closes at once: a teacher with no limit off its neutral value gets no child, and an
    // absent discipline gives no attribute.
    const QString ecrit = EcritCorrespondanceEssai(*c);
    for (const QString &attendu :
         {u"<Professeur id=\"1\" nom=\"Prof 7\" travailendemijournee=\"true\"/>"_s,
          u"<ContraintesDemisJournees jourslibresgarantis=\"2\"/>"_s, u"discipline=\"1\""_s,
          u"joursdemipension=\"0,2\""_s})
        EXPECT_TRUE(ecrit.contains(attendu)) << attendu.toStdString() << "\n"
                                             << ecrit.toStdString();
    // None of the three teachers has an hourly limit, so that child must not appear at all.
    EXPECT_EQ(ecrit.count(u"ContraintesHoraires"_s), 0);
}

// With the rotation, the names written are rotated each time and the container keeps its
// own: writing the correspondence twice gives the same document.
TEST(ConteneurProf, NomsTournes) {
    TInfoBaseXML infos;
    auto c = LuProfs(infos, u"<Professeur id=\"1\" nom=\"Martin\" prenom=\"Anne\"/>"_s,
                     InfoProfesseurs | InfoAnonymiser);
    const QString une = EcritCorrespondanceEssai(*c);
    // Each letter moves 13 places and keeps its case: M gives Z, a gives n, r gives e. A second
    // turn would bring "Martin" back, so if writing changed the container, the second document
    // would show the real name and differ from the first.
    EXPECT_TRUE(une.contains(u"nom=\"Znegva\" prenom=\"Naar\""_s)) << une.toStdString();
    EXPECT_EQ(EcritCorrespondanceEssai(*c), une);
    EXPECT_EQ(ProfLu(*c, 1).FNom, u"Martin"_s);
    // Without the option the same teacher is written under his own name.
    auto sans = LuProfs(infos, u"<Professeur id=\"1\" nom=\"Martin\" prenom=\"Anne\"/>"_s);
    EXPECT_TRUE(EcritCorrespondanceEssai(*sans).contains(u"nom=\"Martin\""_s));
}

// Names and first names compare, not disciplines; the limits one by one, the shortened days
// only where the compared teacher has some.
TEST(ConteneurProf, Comparaison) {
    struct Cas {
        const char *Nom;
        // Attribute text placed after the id; it may also go on to close the tag, add children and
        // end with "</Professeur" without its bracket.
        QString Propre, Autre;
        QStringList Lignes;
    };
    // The third and fourth cases are mirror images. Two shortened days on the other side alone
    // give no line, but the same two days on the comparing side do. In the first case only
    // "propre" has a discipline, and no line mentions it.
    const Cas cas[] = {
        {"noms",
         u"nom=\"A\" prenom=\"X\" discipline=\"1\""_s,
         u"nom=\"B\" prenom=\"Y\""_s,
         {u"Erreur Nom : B <> A"_s, u"Erreur Prenom : Y <> X"_s}},
        {"maximum du jour",
         u"nom=\"A\"><ContraintesHoraires maxheuresjour=\"5\"/></Professeur"_s,
         u"nom=\"A\""_s,
         {u"MaxHeuresParJour"_s}},
        {"matins écourtés sans jours propres",
         u"nom=\"A\""_s,
         u"nom=\"A\"><EcourtesAuPlusTot joursecourtes=\"2\" "
         u"nbrheuresecourtees=\"1\"/></Professeur"_s,
         {}},
        {"matins écourtés",
         u"nom=\"A\"><EcourtesAuPlusTot joursecourtes=\"2\"/></Professeur"_s,
         u"nom=\"A\""_s,
         {u"JoursEcourtesAuPlusTotGarantis"_s}},
    };
    // The ending decides how the element is closed. A plain nom="A" becomes an empty element with
    // "/>", while text ending in "Professeur" only lacks its ">". Discipline 1 is always put in
    // front, so that a reference to it resolves.
    const auto element = [](const QString &AAttributs) {
        return u"<Discipline id=\"1\" nom=\"D\"/><Professeur id=\"1\" "_s + AAttributs +
               (AAttributs.endsWith(u"Professeur") ? u">"_s : u"/>"_s);
    };
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        auto propre = LuProfs(infos, element(c.Propre));
        auto autre = LuProfs(infos, element(c.Autre));
        // The result is true even in the cases that report lines, so the differences are read from
        // the lines of "propre". The lists are compared whole: an extra line or another order
        // fails.
        EXPECT_TRUE(ProfLu(*propre, 1).CompareInfoCont(ProfLu(*autre, 1))) << c.Nom;
        QStringList lignes;
        for (const TypeErreurAbs &e : propre->Erreurs()) lignes.append(e.Erreur);
        EXPECT_EQ(lignes, c.Lignes) << c.Nom;
    }
}

namespace {

// A teacher of three disciplines with limits and his own half-board days, in a base of a
// year and five cycle days (half board on the first three).
struct TProfsVersNouvelleBase : TDocumentVersNouvelleBase {
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    uint32_t Professeur = 0;
    QList<uint32_t> Disciplines;

    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        TEcoleTrenteCours(b).Semaines(46265, 36);
        TypeProfesseur p = b.NouveauProfesseur(u"MARTIN"_s, u"Anne"_s);
        // Only some limits are changed. The maximum of mornings keeps its default, so the test can
        // check that an unwritten limit also comes back right, as 8.
        TypeContraintesProfesseur k = b.XiContraintesProfesseur->Defaut();
        k.MaxHeuresParJour = 6;
        k.MaxApresMidisTravailles = 3;
        k.DemiJoursLibresGarantis = 1;
        k.JoursEcourtesAuPlusTardGarantis = 2;
        k.NombreHeuresEcourteesAuPlusTard = 1;
        k.TravailEnDemiJournee = true;
        // The limits are stored first because the teacher record holds their row number.
        p.NumeroContraintes = b.XiContraintesProfesseur->Creer(k);
        Professeur = b.XiProfesseur->Creer(p);
        // The relations are created in the order of the names, which makes L0100 the first
        // discipline, the one expected to survive the trip.
        for (const QString &nom : {u"L0100"_s, u"L0200"_s, u"L0300"_s}) {
            TypeDiscipline d = b.XiDiscipline->Defaut();
            d.Nom = d.Libelle = nom;
            Disciplines.append(b.XiDiscipline->Creer(d));
            TypeRelationProfesseurDiscipline r = b.XiRelationProfesseurDiscipline->Defaut();
            r.NumeroProfesseur = Professeur;
            r.NumeroDiscipline = Disciplines.last();
            b.XiRelationProfesseurDiscipline->Creer(r);
        }
    }
};

} // namespace

// Written and built into a new base, the teacher has his first discipline only and his
// limits, and the new base compares equal with the document.
TEST_F(TProfsVersNouvelleBase, AllerRetour) {
    // Only the teacher is asked for; his discipline enters the document because he refers to it.
    const QByteArray document =
        DocumentDeBaseEssai(*Source, OptionsProfs, u"Professeur"_s, {Professeur});
    // The space after the tag name keeps longer names that begin the same way out of the count.
    EXPECT_EQ(QString::fromUtf8(document).count(u"<Discipline "_s), 1) << document.toStdString();
    auto lu = LireTav(document, OptionsProfs, true);
    ASSERT_TRUE(lu->Base);
    TBaseViVur &b = *lu->Base;
    // FRes is the teacher's row in the new base, which need not equal the source row in
    // Professeur.
    const uint32_t p = ProfLu(*lu->Correspondance, 1).FRes;
    EXPECT_EQ(b.XiProfesseur->GetExistant(p).Nom, u"MARTIN"_s);
    const TCardinalDynArray disciplines =
        b.XiRelationProfesseurDiscipline->DisciplinesDuProfesseur(p);
    ASSERT_EQ(disciplines.size(), 1);
    EXPECT_EQ(b.XiDiscipline->GetExistant(disciplines.first()).Nom, u"L0100"_s);
    // Goes through the teacher's record to reach the limits, so it also checks that the two rows
    // were linked in the new base.
    const TypeContraintesProfesseur k =
        b.XiContraintesProfesseur->GetExistant(b.XiProfesseur->GetExistant(p).NumeroContraintes);
    EXPECT_EQ(k.MaxHeuresParJour, 6u);
    EXPECT_EQ(k.MaxApresMidisTravailles, 3u);
    EXPECT_EQ(k.MaxMatinsTravailles, 8u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, 1u);
    EXPECT_TRUE(k.TravailEnDemiJournee);

    // A fresh correspondence with the same options does the comparison, so nothing left from
    // reading can hide a difference. Each line it returns is a failure.
    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    TCorrespondanceBaseXMLTav relu(OptionsProfs);
    relu.SetInfoBase(&infos);
    for (const TypeErreurAbs &e : relu.ComparerCorrespondance(*lu->Correspondance, b))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();
}
